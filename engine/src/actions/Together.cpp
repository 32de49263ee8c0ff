/*
 * Runs several actions on the same target at once, so its duration is that of the longest. advance
 * hands each unfinished part the full time step and finishes once all are done, while update turns
 * overall progress into each part's own. After each part, both check whether it stopped or
 * restarted the group.
 */
#include "engine/actions/Together.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "ActionList.h"

namespace engine {

namespace {

float longestDuration(const std::vector<Action*>& parts) {
    float longest = 0.0f;
    for (const Action* part : parts) {
        if (part) longest = std::max(longest, part->getDuration());
    }
    return longest;
}

}  // namespace

Together* Together::create(std::initializer_list<Action*> parts) { return create(std::vector<Action*>(parts)); }

Together* Together::create(const std::vector<Action*>& parts) {
    return createAutoreleased(new (std::nothrow) Together(parts));
}

Together::Together(const std::vector<Action*>& parts) : Action(longestDuration(parts)), _parts(retainActions(parts)) {}

Together* Together::clone() const { return create(cloneActions(_parts)); }

void Together::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsedSeconds = 0.0;
    _finished = false;
    // All parts start together, before any of them has been advanced.
    for (auto& part : _parts) part->startWithTarget(target);
}

double Together::advance(double deltaSeconds) {
    const unsigned startCount = getStartCount();
    _elapsedSeconds += deltaSeconds;
    bool allDone = true;
    for (auto& part : _parts) {
        if (part->isDone()) continue;
        part->advance(deltaSeconds);
        // A run that was cut short must not go on to mark the group as finished.
        if (getTarget() == nullptr || getStartCount() != startCount) return 0.0;
        allDone = allDone && part->isDone();
    }
    if (!allDone) return 0.0;
    _finished = true;
    // At 2.3 s into a 2 s group, 0.3 s goes back to the caller; with an infinite duration the
    // result is 0.
    return std::max(0.0, _elapsedSeconds - _durationSeconds);
}

void Together::update(float t) {
    if (!std::isfinite(_durationSeconds)) return;
    const unsigned startCount = getStartCount();
    for (auto& part : _parts) {
        const float duration = part->getDuration();
        // In a 4 s group at t = 0.25, a 2 s part is at 0.5; a part without duration is at its end
        // at once.
        float local = duration > 0.0f ? t * _durationSeconds / duration : 1.0f;
        // Shorter parts hold their end; the longest one follows any overshoot of an easing curve.
        if (duration < _durationSeconds) local = std::min(local, 1.0f);
        part->update(local);
        if (getTarget() == nullptr || getStartCount() != startCount) return;
    }
}

void Together::stop() {
    // Finished parts are stopped here too, since advance only skips them.
    for (auto& part : _parts) part->stop();
    Action::stop();
}

}  // namespace engine
