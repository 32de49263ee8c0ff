#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target to `degrees` (clockwise) the shorter way round, ending exactly on it.
class RotateTo : public ActionInterval {
public:
    // A linear turn over `durationSeconds` to `degrees`.
    static RotateTo* create(float durationSeconds, float degrees);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo(float durationSeconds, float degrees) : ActionInterval(durationSeconds), _end(degrees) {}

private:
    float _start = 0.0f;
    float _turn = 0.0f;
    float _end;
};

}  // namespace engine
