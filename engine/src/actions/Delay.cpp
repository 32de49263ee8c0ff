/*
 * Adds nothing to the interval but creation and cloning with the same duration.
 */
#include "engine/actions/Delay.h"

#include <new>

namespace engine {

Delay* Delay::create(float durationSeconds) { return createAutoreleased(new (std::nothrow) Delay(durationSeconds)); }

Delay* Delay::clone() const { return create(getDuration()); }

}  // namespace engine
