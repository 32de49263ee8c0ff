/*
 * The duration is all that create takes and all that clone hands on.
 */
#include "engine/actions/FadeOut.h"

#include <new>

namespace engine {

FadeOut* FadeOut::create(float durationSeconds) {
    return createAutoreleased(new (std::nothrow) FadeOut(durationSeconds));
}

FadeOut* FadeOut::clone() const { return create(getDuration()); }

}  // namespace engine
