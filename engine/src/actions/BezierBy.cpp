/*
 * Moves a node along a cubic Bezier curve whose points are offsets from the position the node has
 * when the action starts. startWithTarget captures that position and update adds the curve's
 * offset to it, so start must come before update.
 */
#include "engine/actions/BezierBy.h"

#include <new>

#include "engine/scene/Node.h"

namespace engine {

BezierBy* BezierBy::create(float durationSeconds, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    return createAutoreleased(new (std::nothrow) BezierBy(durationSeconds, control1, control2, end));
}

BezierBy* BezierBy::clone() const { return create(getDuration(), _control1, _control2, _end); }

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void BezierBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    float u = 1.0f - t;
    // The curve's first point is the zero offset, so its term is left out; at t = 0.5 the three
    // weights are 0.375, 0.375 and 0.125.
    Vec2 offset = _control1 * (3.0f * u * u * t) + _control2 * (3.0f * u * t * t) + _end * (t * t * t);
    target->setPosition(_start + offset);
}

}  // namespace engine
