#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A timed change applied to a node. The action manager starts it on its target at the first
// action update after `runAction` and then moves its clock on once per frame.
//
// Two ways drive an action: `advance` (the frame clock, seconds) and `update` (progress 0..1,
// used by wrappers such as Ease and by the composite steps). Subclasses normally derive from
// ActionInterval (timed) or ActionInstant (a single step).
class Action : public Ref {
public:
    // The tag of an action that was never given one.
    static constexpr int INVALID_TAG = -1;

    // A fresh copy, not running, handed out autoreleased.
    virtual Action* clone() const = 0;

    // Binds the action to its target and sets its clock to the start. Called again when a finished
    // action is run once more, which starts it afresh.
    virtual void startWithTarget(Node* target);
    // Moves the clock on by `deltaSeconds` and applies the result. Returns the time left over past
    // the end (0 while the action still runs).
    virtual double advance(double deltaSeconds) = 0;
    // Applies progress t: 0 at the start, 1 at the end; easing curves may overshoot either way.
    virtual void update(float t) = 0;
    // Detaches the action from its target; the manager calls it when the action ends or is stopped.
    virtual void stop();
    virtual bool isDone() const = 0;

    // Length in seconds; endless actions answer infinity.
    float getDuration() const { return _durationSeconds; }
    // The node it runs on; null before it starts and after it stops.
    Node* getTarget() const { return _target; }
    // The default tag is INVALID_TAG.
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    explicit Action(float durationSeconds) : _durationSeconds(durationSeconds) {}
    // Counts starts, so a composite can tell that one of its own steps restarted or stopped it.
    unsigned getStartCount() const { return _startCount; }

    float _durationSeconds;

private:
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
    unsigned _startCount = 0;
};

}  // namespace engine
