/*
 * Moves a node in a straight line from its position at start to a fixed end.
 */
#include "engine/actions/MoveTo.h"

#include <new>

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float durationSeconds, const Vec2& position) {
    return createAutoreleased(new (std::nothrow) MoveTo(durationSeconds, position));
}

MoveTo* MoveTo::clone() const { return create(getDuration(), _end); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    // At t = 1 the end is used as it stands, since start + (end - start) may round to a value
    // beside it.
    if (Node* target = getTarget()) target->setPosition(t == 1.0f ? _end : _start + (_end - _start) * t);
}

}  // namespace engine
