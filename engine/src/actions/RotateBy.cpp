/*
 * Turns a node by a fixed number of degrees from the rotation it has at start. The turn is not
 * reduced, so 720 makes two full rounds.
 */
#include "engine/actions/RotateBy.h"

#include <new>

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float durationSeconds, float degrees) {
    return createAutoreleased(new (std::nothrow) RotateBy(durationSeconds, degrees));
}

RotateBy* RotateBy::clone() const { return create(getDuration(), _turn); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (Node* target = getTarget()) target->setRotation(_start + _turn * t);
}

}  // namespace engine
