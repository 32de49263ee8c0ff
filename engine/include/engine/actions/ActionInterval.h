#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action that lasts a given number of seconds. Its clock accumulates in double; it finishes
// when the elapsed time reaches the duration within 1e-6 s, with a last `update(1)`. A zero
// duration finishes at its first update. Subclasses implement `update(t)` and `clone`, and
// capture their start values in `startWithTarget` (calling the base first).
class ActionInterval : public Action {
public:
    void startWithTarget(Node* target) override;
    double advance(double deltaSeconds) override;
    bool isDone() const override { return _done; }

    // Seconds since the start.
    double getElapsed() const { return _elapsedSeconds; }

protected:
    explicit ActionInterval(float durationSeconds);

private:
    double _elapsedSeconds = 0.0;
    bool _done = false;
};

// Time within which a step counts as due, against float rounding of the frame time.
inline constexpr double kActionDueToleranceSeconds = 1e-6;

}  // namespace engine
