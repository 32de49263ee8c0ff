/*
 * Reads the time of day as seconds and microseconds, from a replaceable source if one is set and
 * from the system clock otherwise. Passing an empty function to setSource brings the system clock
 * back.
 */
#include "engine/base/WallClock.h"

#include <sys/time.h>

#include <cmath>
#include <utility>

namespace engine {

namespace {

std::function<WallClock::Reading()>& source() {
    static std::function<WallClock::Reading()> current;
    return current;
}

}  // namespace

WallClock::Reading WallClock::now() {
    if (const auto& read = source()) return read();
    timeval time{};
    gettimeofday(&time, nullptr);
    return {static_cast<std::int64_t>(time.tv_sec), static_cast<std::int64_t>(time.tv_usec)};
}

void WallClock::setSource(std::function<Reading()> newSource) { source() = std::move(newSource); }

WallClock::Reading WallClock::fromSeconds(double secondsSince1970) {
    // Rounding down keeps the microseconds from being negative before 1970: -0.25 gives -1 s and
    // 750000 microseconds.
    const double whole = std::floor(secondsSince1970);
    auto microseconds = static_cast<std::int64_t>(std::llround((secondsSince1970 - whole) * 1e6));
    auto seconds = static_cast<std::int64_t>(whole);
    // Rounding may reach the next second.
    if (microseconds >= 1000000) {
        ++seconds;
        microseconds -= 1000000;
    }
    return {seconds, microseconds};
}

}  // namespace engine
