#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// One moment of an animated timeline: what shows, and when, in seconds from the timeline's start.
struct Moment {
    std::string what;
    double seconds;
    std::function<bool()> shows;
};

// Runs frames until each moment shows, in order, and expects it within `toleranceSeconds` of its
// time; `startSeconds` is the scene manager's total time when the timeline began. `whileWaiting`
// runs before every frame spent waiting (the checks that hold until the timeline is over). A
// moment that has not shown a second after the last one's time fails.
void expectTimeline(const std::vector<Moment>& moments, double startSeconds, double toleranceSeconds,
                    const std::function<void()>& whileWaiting = {});

}  // namespace testsupport
