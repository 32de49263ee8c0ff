/*
 * Shifts a node by a fixed delta from the position it has at start. Each update computes from that
 * stored start, so rounding errors do not add up from frame to frame.
 */
#include "engine/actions/MoveBy.h"

#include <new>

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float durationSeconds, const Vec2& delta) {
    return createAutoreleased(new (std::nothrow) MoveBy(durationSeconds, delta));
}

MoveBy* MoveBy::clone() const { return create(getDuration(), _delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveBy::update(float t) {
    if (Node* target = getTarget()) target->setPosition(_start + _delta * t);
}

}  // namespace engine
