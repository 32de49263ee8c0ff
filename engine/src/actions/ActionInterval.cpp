/*
 * Turns elapsed time into a progress fraction for update, with exactly 1 as the last value.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

ActionInterval::ActionInterval(float durationSeconds) : Action(std::max(0.0f, durationSeconds)) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsedSeconds = 0.0;
    _done = false;
}

double ActionInterval::advance(double deltaSeconds) {
    _elapsedSeconds += deltaSeconds;
    if (_elapsedSeconds >= _durationSeconds - kActionDueToleranceSeconds) {
        _done = true;
        update(1.0f);
        // With a 1.0 s duration, 0.75 s elapsed and a delta of 0.5 s, this returns the unused 0.25
        // s.
        return std::max(0.0, _elapsedSeconds - _durationSeconds);
    }
    update(static_cast<float>(_elapsedSeconds / _durationSeconds));
    return 0.0;
}

}  // namespace engine
