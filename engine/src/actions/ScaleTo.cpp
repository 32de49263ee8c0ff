/*
 * Scales a node from the factors it has at start to fixed end factors, with x and y handled apart.
 * The form of create with one scale uses it for both axes.
 */
#include "engine/actions/ScaleTo.h"

#include <new>

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float durationSeconds, float scale) { return create(durationSeconds, scale, scale); }

ScaleTo* ScaleTo::create(float durationSeconds, float scaleX, float scaleY) {
    return createAutoreleased(new (std::nothrow) ScaleTo(durationSeconds, scaleX, scaleY));
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), _endX, _endY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Only t = 1 sets the end factors directly; a value past 1, as an easing curve may give, goes
    // on along the same line.
    if (t == 1.0f) {
        target->setScale(_endX, _endY);
    } else {
        target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
    }
}

}  // namespace engine
