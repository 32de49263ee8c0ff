#pragma once

#include "engine/actions/Action.h"

namespace engine {

// A single step with no duration: it acts once, at its first update, and hands the whole frame
// time on to the step after it.
class ActionInstant : public Action {
public:
    void startWithTarget(Node* target) override;
    double advance(double deltaSeconds) override;
    void update(float t) override;
    bool isDone() const override { return _done; }

protected:
    ActionInstant() : Action(0.0f) {}
    // What the step does to its target.
    virtual void execute() = 0;

private:
    bool _done = false;
};

}  // namespace engine
