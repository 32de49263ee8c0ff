#pragma once

namespace engine {

// One accelerometer sample in g. x is positive when the device tilts to the right.
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestampSeconds = 0.0;
};

}  // namespace engine
