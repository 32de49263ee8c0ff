#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// The scene manager's clock read from a start of its own: the time line of a test.
class SceneClock {
public:
    // Starts now.
    SceneClock() { restart(); }
    // Starts again now.
    void restart();
    // Seconds since the start.
    double now() const;
    // Runs whole frames until `seconds` after the start (none when that moment has passed).
    void advanceTo(double seconds) const;
    // The scene manager's total time at the start, as expectTimeline takes it.
    double startSeconds() const { return _startSeconds; }

private:
    double _startSeconds = 0.0;
};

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
