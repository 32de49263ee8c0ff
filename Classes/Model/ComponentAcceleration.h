#pragma once

#include <functional>

#include "Model/ComponentBase.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Acceleration.h"
#include "engine/events/AccelerationListener.h"

// Switches the device's accelerometer on and hands its samples to a callback for as long as the
// owner wants them; what a tilt does is all the callback's. The listener belongs to the owner's
// place in the scene graph: it waits while the owner's scene is covered and goes with the owner.
// The caller names it "acceleration" before attaching it.
class ComponentAcceleration : public ComponentBase {
public:
    using Callback = std::function<void(const engine::Acceleration&, engine::Event*)>;

    ~ComponentAcceleration() override;

    // Switches the accelerometer on at one sample every 0.1 s and passes every sample to the
    // callback. Nothing without an owner or with an empty callback. A second begin without a stop
    // adds a second listener and only the newest is remembered, for the next stop.
    void beginAcceleration(const Callback& callback);
    // Removes the remembered listener and switches the accelerometer off, whoever switched it on.
    // Harmless without a begin; safe from inside the callback.
    void stopAcceleration();
    // True between beginAcceleration and stopAcceleration. False at first.
    bool isAccelering() const { return _isAccelerating; }

private:
    friend class ComponentBase;
    ComponentAcceleration() = default;

    bool _isAccelerating = false;
    engine::RefPtr<engine::AccelerationListener> _accelerationListener;
};
