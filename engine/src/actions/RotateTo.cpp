/*
 * Turns a node to a fixed angle by the shorter way, worked out at start from the rotation the node
 * then has.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>
#include <new>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float durationSeconds, float degrees) {
    return createAutoreleased(new (std::nothrow) RotateTo(durationSeconds, degrees));
}

RotateTo* RotateTo::clone() const { return create(getDuration(), _end); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    // The shorter way: bring the turn into [-180, 180].
    _turn = std::fmod(_end - _start, 360.0f);
    // From 10 to 350, the difference 340 becomes -20; from 350 to 10, -340 becomes 20.
    if (_turn > 180.0f) _turn -= 360.0f;
    if (_turn < -180.0f) _turn += 360.0f;
}

void RotateTo::update(float t) {
    // From 350, a turn of 20 would end at 370; the last update sets the requested 10 instead.
    if (Node* target = getTarget()) target->setRotation(t == 1.0f ? _end : _start + _turn * t);
}

}  // namespace engine
