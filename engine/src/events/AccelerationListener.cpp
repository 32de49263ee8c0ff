/*
 * Creates an autoreleased listener with its callback already set; if the allocation fails, the
 * result is null.
 */
#include "engine/events/AccelerationListener.h"

#include <new>

namespace engine {

AccelerationListener* AccelerationListener::create(std::function<void(const Acceleration&, Event*)> callback) {
    auto* listener = createAutoreleased(new (std::nothrow) AccelerationListener());
    if (listener) listener->onAcceleration = std::move(callback);
    return listener;
}

}  // namespace engine
