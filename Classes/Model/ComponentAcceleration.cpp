/*
 * Turns the device's accelerometer on and off and ties a listener for its samples to the owner
 * node, keeping a reference to that listener so that a later stop can remove it.
 */
#include "Model/ComponentAcceleration.h"

#include "engine/events/AccelerationListener.h"
#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr float kSampleIntervalSeconds = 0.1f;

}  // namespace

ComponentAcceleration::~ComponentAcceleration() = default;

void ComponentAcceleration::beginAcceleration(const Callback& callback) {
    engine::Node* owner = getOwner();
    if (!owner || !callback) return;
    engine::Device::setAccelerometerEnabled(true);
    engine::Device::setAccelerometerInterval(kSampleIntervalSeconds);
    _isAccelerating = true;
    _accelerationListener.reset(engine::AccelerationListener::create(callback));
    owner->getEventDispatcher()->addSceneGraphListener(_accelerationListener.get(), owner);
}

void ComponentAcceleration::stopAcceleration() {
    if (_accelerationListener) {
        // Goes through the scene manager's dispatcher, not the owner's, so stopping needs no
        // owner. The listener is unregistered before the reference to it is dropped.
        engine::SceneManager::getInstance()->getEventDispatcher()->removeListener(_accelerationListener.get());
        _accelerationListener.reset();
    }
    _isAccelerating = false;
    engine::Device::setAccelerometerEnabled(false);
}
