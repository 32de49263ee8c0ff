#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Easing.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs any action (a Together or Sequence too) through an easing curve. Where an elastic curve
// overshoots, the inner action extrapolates past its ends.
class Ease : public ActionInterval {
public:
    // A null action asserts and gives null.
    static Ease* create(Action* action, const Easing& easing);

    Ease* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Action* getInnerAction() const { return _inner.get(); }
    const Easing& getEasing() const { return _easing; }

protected:
    Ease(Action* action, const Easing& easing);

private:
    RefPtr<Action> _inner;
    Easing _easing;
};

}  // namespace engine
