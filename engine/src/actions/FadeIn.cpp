/*
 * Builds the action from a duration alone, so a clone needs nothing else carried over.
 */
#include "engine/actions/FadeIn.h"

#include <new>

namespace engine {

FadeIn* FadeIn::create(float durationSeconds) { return createAutoreleased(new (std::nothrow) FadeIn(durationSeconds)); }

FadeIn* FadeIn::clone() const { return create(getDuration()); }

}  // namespace engine
