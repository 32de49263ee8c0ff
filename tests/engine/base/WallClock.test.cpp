/*
 * Reads the time of day from the system or from a source set by the test, and splits fractional
 * seconds into whole seconds and microseconds.
 */
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

#include <sys/time.h>

#include "engine/scene/EngineState.h"

namespace {

using engine::WallClock;

TEST(WallClock, ReadsTheSystemsTimeOfDayUnlessASourceIsSet) {
    timeval before{};
    gettimeofday(&before, nullptr);
    const WallClock::Reading system = WallClock::now();
    EXPECT_GE(system.seconds, before.tv_sec);
    // The second may turn over between the two readings, hence the margin of one.
    EXPECT_LE(system.seconds, before.tv_sec + 1);

    WallClock::setSource([] { return WallClock::Reading{1000, 250}; });
    EXPECT_EQ(WallClock::now().seconds, 1000);
    EXPECT_EQ(WallClock::now().microseconds, 250);

    // Resetting the engine's state also removes the source set above.
    engine::EngineState::reset();
    EXPECT_GE(WallClock::now().seconds, before.tv_sec);
}

TEST(WallClock, SplitsSecondsIntoWholeSecondsAndMicroseconds) {
    struct Case {
        double seconds;
        std::int64_t whole;
        std::int64_t micro;
    };
    // The value is rounded to the nearest microsecond and the carry goes into the seconds:
    // 1.9999999 s becomes 2 s and 0, not 1 s and 1000000.
    for (const Case c : {Case{0.0, 0, 0}, Case{1000.5, 1000, 500000}, Case{1.9999999, 2, 0}, Case{7.000001, 7, 1}}) {
        SCOPED_TRACE(c.seconds);
        const WallClock::Reading reading = WallClock::fromSeconds(c.seconds);
        EXPECT_EQ(reading.seconds, c.whole);
        EXPECT_EQ(reading.microseconds, c.micro);
    }
}

}  // namespace
