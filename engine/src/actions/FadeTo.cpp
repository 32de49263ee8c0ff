/*
 * Changes a node's opacity from the value it has at start to a fixed end value. Reading the start
 * in startWithTarget lets the action run again from whatever opacity the node then has.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float durationSeconds, std::uint8_t opacity) {
    return createAutoreleased(new (std::nothrow) FadeTo(durationSeconds, opacity));
}

FadeTo* FadeTo::clone() const { return create(getDuration(), _end); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // Easing may overshoot: the byte is clamped.
    float value = t == 1.0f ? _end : _start + (static_cast<float>(_end) - _start) * t;
    // The clamp must come before the cast: an overshoot to 265 would otherwise wrap to 9.
    target->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

}  // namespace engine
