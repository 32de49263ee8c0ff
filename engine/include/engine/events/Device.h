#pragma once

namespace engine {

// The device's accelerometer switch. Samples reach the listeners only while it is on.
class Device {
public:
    // Switches sampling on or off. The default is off.
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    // Seconds between samples that the platform is asked for. The default is 1/60 s.
    static void setAccelerometerInterval(float intervalSeconds);
    static float getAccelerometerInterval();

    // Back to the defaults.
    static void reset();
};

}  // namespace engine
