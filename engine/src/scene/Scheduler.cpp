/*
 * Calls callbacks on behalf of nodes, each frame or at an interval. An entry is identified by its
 * key and target, and schedule and markRemoved keep the target's count of live entries in step.
 * update walks the list once a frame; removal during the walk only marks an entry, since erasing
 * it would shift the list and destroy a callback that may be running, and compact erases the
 * marked ones afterwards.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr double kDueToleranceSeconds = 1e-6;
}

void Scheduler::schedule(std::function<void(float)> callback, Node* target, const std::string& key,
                         float intervalSeconds) {
    ENGINE_ASSERT(target != nullptr, "Schedule target must not be null");
    ENGINE_ASSERT(callback != nullptr, "Schedule callback must not be empty");
    if (!target || !callback) return;
    // Zero or a negative interval means a call in every frame.
    double interval = intervalSeconds > 0.0f ? intervalSeconds : 0.0;
    // Scheduling a known key again changes only the interval: the old callback and the time
    // already elapsed stay, and the new callback is dropped.
    if (Entry* existing = find(key, target)) {
        existing->intervalSeconds = interval;
        return;
    }
    auto entry = std::make_unique<Entry>(Entry{target, key, std::move(callback), interval});
    entry->waitsForNextFrame = _frameUpdating;
    _entries.push_back(std::move(entry));
    ++target->_scheduleCount;
}

Scheduler::Entry* Scheduler::find(const std::string& key, const Node* target) const {
    for (const auto& entry : _entries) {
        if (!entry->removed && entry->target == target && entry->key == key) return entry.get();
    }
    return nullptr;
}

void Scheduler::markRemoved(Entry& entry) {
    entry.removed = true;
    --entry.target->_scheduleCount;
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    if (Entry* entry = find(key, target)) {
        markRemoved(*entry);
        if (!_updating) compact();
    }
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (auto& entry : _entries) {
        if (!entry->removed && entry->target == target) markRemoved(*entry);
    }
    if (!_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const { return find(key, target) != nullptr; }

void Scheduler::unscheduleAll() {
    for (auto& entry : _entries) {
        if (!entry->removed) markRemoved(*entry);
    }
    if (!_updating) compact();
}

void Scheduler::compact() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->removed; }),
                   _entries.end());
}

void Scheduler::beginFrame() { _frameUpdating = true; }

void Scheduler::update(float dt) {
    _updating = true;
    _frameUpdating = true;
    // Entries the callbacks add go to the back of the list and wait for the next frame.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // The pointer stays valid when a callback schedules more and the vector grows, because the
        // entries are allocated separately.
        Entry* entry = _entries[i].get();
        // Entries of a node that is not running gather no time, so they do not fire in a burst
        // later.
        if (entry->removed || entry->waitsForNextFrame || !entry->target->isRunning()) continue;
        entry->elapsedSeconds += dt;
        if (entry->elapsedSeconds < entry->intervalSeconds - kDueToleranceSeconds) continue;

        auto passed = static_cast<float>(entry->elapsedSeconds);
        // There is one call per frame at most. With an interval of 0.1 s, a frame of 0.25 s passes
        // 0.25 to the callback and carries 0.15 over, enough for another call in the next frame.
        entry->elapsedSeconds = entry->intervalSeconds > 0.0
                                    ? std::max(0.0, entry->elapsedSeconds - entry->intervalSeconds)
                                    : 0.0;
        // The node stays alive through its own callback, even when the callback removes it.
        RefPtr<Node> keep(entry->target);
        entry->callback(passed);
    }
    _updating = false;
    _frameUpdating = false;
    for (auto& entry : _entries) entry->waitsForNextFrame = false;
    compact();
}

}  // namespace engine
