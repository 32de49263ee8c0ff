/*
 * Drives a progress timer's percentage linearly between two fixed values, so each run begins at
 * the same value whatever the timer shows. A target of another type is left alone, and t = 1 sets
 * the end value exactly.
 */
#include "engine/actions/ProgressFromTo.h"

#include <new>

#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float durationSeconds, float fromPercentage, float toPercentage) {
    return createAutoreleased(new (std::nothrow) ProgressFromTo(durationSeconds, fromPercentage, toPercentage));
}

ProgressFromTo* ProgressFromTo::clone() const { return create(getDuration(), _from, _to); }

void ProgressFromTo::update(float t) {
    auto* timer = dynamic_cast<ProgressTimer*>(getTarget());
    if (!timer) return;
    timer->setPercentage(t == 1.0f ? _to : _from + (_to - _from) * t);
}

}  // namespace engine
