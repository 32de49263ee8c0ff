/*
 * Runs its steps one after another on the same target. It can be driven by elapsed time through
 * advance, where each step gets the time the one before left over, or by progress through update,
 * as when an outer action eases it. Both use the cursor that startWithTarget resets: the current
 * index, whether that step was started and the time at which it began.
 */
#include "engine/actions/Sequence.h"

#include <cmath>
#include <new>

#include "engine/actions/ActionInterval.h"
#include "ActionList.h"

namespace engine {

namespace {

float totalDuration(const std::vector<Action*>& steps) {
    float total = 0.0f;
    for (const Action* step : steps) {
        // This sums the caller's raw list, which may hold null entries.
        if (step) total += step->getDuration();
    }
    return total;
}

}  // namespace

Sequence* Sequence::create(std::initializer_list<Action*> steps) { return create(std::vector<Action*>(steps)); }

Sequence* Sequence::create(const std::vector<Action*>& steps) {
    return createAutoreleased(new (std::nothrow) Sequence(steps));
}

Sequence::Sequence(const std::vector<Action*>& steps) : Action(totalDuration(steps)), _steps(retainActions(steps)) {}

Sequence* Sequence::clone() const { return create(cloneActions(_steps)); }

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
    _currentStartSeconds = 0.0;
    _finished = false;
}

// Starts a step on first use and not with the sequence, so that a move, for example, reads its
// start position after the earlier steps have run. _current must be below the step count.
Action* Sequence::currentStep() {
    Action* step = _steps[_current].get();
    if (!_currentStarted) {
        _currentStarted = true;
        step->startWithTarget(getTarget());
    }
    return step;
}

void Sequence::finishCurrentStep() {
    _currentStartSeconds += _steps[_current]->getDuration();
    _steps[_current]->stop();
    ++_current;
    _currentStarted = false;
}

// The target is null after a stop, and the start count differs after a restart, even one on the
// same target.
bool Sequence::stoppedSince(unsigned startCount) const {
    return getTarget() == nullptr || getStartCount() != startCount;
}

double Sequence::advance(double deltaSeconds) {
    const unsigned startCount = getStartCount();
    double left = deltaSeconds;
    while (_current < _steps.size()) {
        Action* step = currentStep();
        // With steps of 1 s and 2 s, advancing by 1.5 s ends the first and gives 0.5 s to the
        // second.
        left = step->advance(left);
        // A step may stop or restart the very sequence it belongs to.
        if (stoppedSince(startCount) || !step->isDone()) return 0.0;
        finishCurrentStep();
    }
    _finished = true;
    return left;
}

void Sequence::update(float t) {
    // Progress cannot be turned into a time when the total is infinite.
    if (_steps.empty() || !std::isfinite(_durationSeconds)) return;
    const unsigned startCount = getStartCount();
    const double time = static_cast<double>(t) * _durationSeconds;
    while (_current < _steps.size()) {
        Action* step = currentStep();
        const double duration = step->getDuration();
        const bool last = _current + 1 == _steps.size();
        // With steps of 1 s and 3 s, t = 0.5 means 2 s: the first step is brought to its end, and
        // the second gets (2 - 1) / 3.
        if (!last && time >= _currentStartSeconds + duration - kActionDueToleranceSeconds) {
            step->update(1.0f);
            if (stoppedSince(startCount)) return;
            finishCurrentStep();
            continue;
        }
        // The last step takes any overshoot of an easing curve.
        step->update(duration > 0.0 ? static_cast<float>((time - _currentStartSeconds) / duration) : 1.0f);
        return;
    }
}

void Sequence::stop() {
    // Earlier steps were stopped by finishCurrentStep and later ones have not started, so only the
    // current one is left to stop.
    if (_current < _steps.size() && _currentStarted) _steps[_current]->stop();
    Action::stop();
}

}  // namespace engine
