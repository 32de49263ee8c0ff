#pragma once

#include <functional>

#include "engine/events/Acceleration.h"
#include "engine/events/EventListener.h"

namespace engine {

class Event;

// Gets every accelerometer sample while it is live (samples come only while the device's
// accelerometer is switched on). Removing it from inside its own callback is safe.
class AccelerationListener : public EventListener {
public:
    // A listener calling `callback` with each sample; an empty callback is allowed and set later.
    static AccelerationListener* create(std::function<void(const Acceleration&, Event*)> callback = nullptr);

    std::function<void(const Acceleration&, Event*)> onAcceleration;

private:
    AccelerationListener() : EventListener(Type::Acceleration) {}
};

}  // namespace engine
