#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action again and again, carrying the time left over at the end of one round into the
// next. It never ends by itself; a round of zero length runs once per frame.
class RepeatForever : public Action {
public:
    // A null action asserts and gives null.
    static RepeatForever* create(Action* action);

    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    double advance(double deltaSeconds) override;
    // Applies progress within the current round.
    void update(float t) override;
    void stop() override;
    bool isDone() const override { return false; }

    Action* getInnerAction() const { return _inner.get(); }

protected:
    explicit RepeatForever(Action* action);

private:
    RefPtr<Action> _inner;
};

}  // namespace engine
