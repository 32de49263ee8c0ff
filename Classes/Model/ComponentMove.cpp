/*
 * Moves the owner with the finger and settles each drag in one of two ways: a drop inside the
 * target runs the target callback, anything else starts a timed glide home. The beginning of a
 * touch records home, moves shift the owner by the finger's steps, and a lift or a cancel decides
 * where it ends up.
 */
#include "Model/ComponentMove.h"

#include "engine/actions/CallStep.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kGlideBackSeconds = 0.5f;

}  // namespace

ComponentMove::~ComponentMove() { removeTouchListener(_touchListener); }

bool ComponentMove::init() {
    if (!ComponentBase::init()) return false;
    setName("move");
    using namespace std::placeholders;
    _touchListener = addTouchListener(std::bind(&ComponentMove::onTouchBegan, this, _1, _2),
                                      std::bind(&ComponentMove::onTouchMoved, this, _1, _2),
                                      std::bind(&ComponentMove::onTouchEnded, this, _1, _2),
                                      std::bind(&ComponentMove::onTouchCancelled, this, _1, _2));
    return true;
}

void ComponentMove::setTargetRectCallback(const engine::Rect& targetRect, const Callback& targetCallback) {
    // The drop test reads this only when the finger lifts, so a target set during a drag already
    // counts for that drop.
    _targetRect = targetRect;
    _targetCallback = targetCallback;
}

void ComponentMove::setMovingCallback(const Callback& callback) { _movingCallback = callback; }

void ComponentMove::setReverseCallback(const Callback& callback) { _reverseCallback = callback; }

bool ComponentMove::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!acceptsTouches()) return false;
    // Every touch that begins resets home, even one that misses the owner: the next glide goes there.
    _startPosition = getOwner()->getPosition();
    return isTouchInCentredBox(touch, getOwner()->getContentSize());
}

void ComponentMove::onTouchMoved(engine::Touch* touch, engine::Event*) {
    engine::Node* owner = getOwner();
    if (!owner) return;
    // Adding the finger's step keeps the owner's offset from the finger, so it does not jump to
    // the touch point.
    owner->setPosition(owner->getPosition() + touch->getDelta());
    runCallback(_movingCallback);
}

void ComponentMove::onTouchEnded(engine::Touch*, engine::Event*) {
    engine::Node* owner = getOwner();
    if (!owner) return;
    // The owner's position decides, not the finger's: grabbed at its edge, the owner can miss a
    // target the finger is over.
    if (_targetRect.containsPoint(owner->getPosition())) {
        // The callback may hand this component its next target and callback.
        runCallback(_targetCallback);
        return;
    }
    glideBack();
}

// A cancelled drag goes home even from inside the target.
void ComponentMove::onTouchCancelled(engine::Touch*, engine::Event*) {
    if (getOwner()) glideBack();
}

void ComponentMove::glideBack() {
    // The glide is the owner's action and may outlive this component, so it keeps its own callback.
    getOwner()->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::MoveTo::create(kGlideBackSeconds, _startPosition),
                              engine::Easing::exponentialInOut()),
         engine::CallStep::create([callback = _reverseCallback] {
             // Calling an empty std::function throws, and an unset reverse callback is empty.
             if (callback) callback();
         })}));
}
