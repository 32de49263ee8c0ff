#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by `degrees` (clockwise when positive) from its rotation at the start.
class RotateBy : public ActionInterval {
public:
    // A linear turn over `durationSeconds` by `degrees`.
    static RotateBy* create(float durationSeconds, float degrees);

    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy(float durationSeconds, float degrees) : ActionInterval(durationSeconds), _turn(degrees) {}

private:
    float _start = 0.0f;
    float _turn;
};

}  // namespace engine
