/*
 * Holds the accelerometer's switch and interval in one state for the whole process, which the
 * setters write and the getters read; nothing here talks to hardware.
 */
#include "engine/events/Device.h"

namespace engine {

namespace {

constexpr float kDefaultAccelerometerIntervalSeconds = 1.0f / 60.0f;

struct AccelerometerState {
    bool enabled = false;
    float intervalSeconds = kDefaultAccelerometerIntervalSeconds;
};

AccelerometerState& accelerometer() {
    static AccelerometerState state;
    return state;
}

}  // namespace

void Device::setAccelerometerEnabled(bool enabled) { accelerometer().enabled = enabled; }

bool Device::isAccelerometerEnabled() { return accelerometer().enabled; }

void Device::setAccelerometerInterval(float intervalSeconds) { accelerometer().intervalSeconds = intervalSeconds; }

float Device::getAccelerometerInterval() { return accelerometer().intervalSeconds; }

// Assigning a new state brings back the defaults, off and 1/60 s, for all fields at once.
void Device::reset() { accelerometer() = AccelerometerState(); }

}  // namespace engine
