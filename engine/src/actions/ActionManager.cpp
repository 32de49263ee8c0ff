/*
 * Steps actions in the order they were added and drops them once they are done or removed. Removal
 * has two stages: finish marks an entry, and compact erases marked entries only when no update or
 * bulk removal is walking the list. Indexes therefore stay valid while an action's code adds or
 * removes others. Each live entry counts once in its target's _actionCount.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target) {
    ENGINE_ASSERT(action != nullptr && target != nullptr, "Action and target must not be null");
    if (!action || !target) return;
    ENGINE_ASSERT(!isRunning(action), "Action is already running");
    if (isRunning(action)) return;
    // The action is not started here but at its first step, so one removed before that gets no
    // stop call.
    _entries.push_back(Entry{action, target});
    ++target->_actionCount;
}

void ActionManager::finish(Entry& entry) {
    // Marked before stop runs, so a removal made from inside stop skips this entry and the count
    // drops only once.
    entry.removed = true;
    --entry.target->_actionCount;
    // Keep both alive through `stop`, even though the entry lets go of them when it is compacted.
    RefPtr<Action> action = entry.action;
    RefPtr<Node> target = entry.target;
    // Code run by stop may add actions and reallocate _entries, so entry must not be read after
    // this call.
    if (entry.started) action->stop();
    if (!_updating) compact();
}

void ActionManager::removeActionFromTarget(Action* action, Node* target) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (!_entries[i].removed && _entries[i].action == action && _entries[i].target == target) {
            finish(_entries[i]);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) {
            finish(entry);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // Stopping may run code that starts new actions, so walk by index and look again each time.
    bool wasUpdating = _updating;
    _updating = true;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (!_entries[i].removed && _entries[i].target == target) finish(_entries[i]);
    }
    _updating = wasUpdating;
    if (!_updating) compact();
}

void ActionManager::removeAllActions() {
    bool wasUpdating = _updating;
    _updating = true;
    // The size is read again on each pass, so actions added while others stop are removed too.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (!_entries[i].removed) finish(_entries[i]);
    }
    _updating = wasUpdating;
    if (!_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    for (const Entry& entry : _entries) {
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) return entry.action.get();
    }
    return nullptr;
}

bool ActionManager::isRunning(const Action* action) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [action](const Entry& e) { return !e.removed && e.action == action; });
}

void ActionManager::compact() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.removed; }),
                   _entries.end());
}

void ActionManager::update(float dt) {
    bool wasUpdating = _updating;
    _updating = true;
    // Taken once, so actions added during this walk are left for a later update.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A target that is not running keeps its entries; they just gain no time.
        if (_entries[i].removed || !_entries[i].target->isRunning()) continue;
        // Local references: the step may add actions (moving the vector) or stop this one.
        RefPtr<Action> action = _entries[i].action;
        RefPtr<Node> target = _entries[i].target;
        double delta = dt;
        if (!_entries[i].started) {
            _entries[i].started = true;
            action->startWithTarget(target.get());
            // The first step passes zero time whatever dt is, so an interval begins at its start.
            delta = 0.0;
        }
        action->advance(delta);
        // The step may have removed this entry already; finishing it again would lower
        // _actionCount twice.
        if (!_entries[i].removed && action->isDone()) finish(_entries[i]);
    }
    _updating = wasUpdating;
    if (!_updating) compact();
}

}  // namespace engine
