#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The time of day, as the system's clock gives it, or from a source that a run which must come
// out the same every time puts in its place (a fixed-step run or a test follows its frames).
class WallClock {
public:
    // Whole seconds and microseconds since 1970, as the system's time of day reads them.
    struct Reading {
        std::int64_t seconds = 0;
        std::int64_t microseconds = 0;
    };

    // The time of day: the source's when one is set, the system's otherwise.
    static Reading now();
    // Reads the time from `source` from now on; an empty function goes back to the system's clock
    // (the default, and what an engine reset restores).
    static void setSource(std::function<Reading()> source);
    // A reading of `secondsSince1970` (not negative), split into whole seconds and microseconds.
    static Reading fromSeconds(double secondsSince1970);
};

}  // namespace engine
