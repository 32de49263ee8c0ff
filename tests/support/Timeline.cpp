/*
 * Measures test time as the scene manager's total time minus a stored start, and steps frames
 * until expected moments show.
 */
#include "support/Timeline.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "support/FrameClock.h"

namespace testsupport {

void SceneClock::restart() { _startSeconds = engine::SceneManager::getInstance()->getTotalTimeSeconds(); }

double SceneClock::now() const { return engine::SceneManager::getInstance()->getTotalTimeSeconds() - _startSeconds; }

void SceneClock::advanceTo(double seconds) const { advance(seconds - now()); }

void expectTimeline(const std::vector<Moment>& moments, double startSeconds, double toleranceSeconds,
                    const std::function<void()>& whileWaiting) {
    if (moments.empty()) return;
    auto now = [startSeconds] { return engine::SceneManager::getInstance()->getTotalTimeSeconds() - startSeconds; };
    // One deadline serves the whole list: with the last moment at 2.0, waiting for any of them
    // stops at 3.0.
    const double giveUpSeconds = moments.back().seconds + 1.0;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        // A moment that already shows runs no frame, so consecutive moments can be met at the same
        // clock reading.
        while (!moment.shows() && now() < giveUpSeconds) {
            if (whileWaiting) whileWaiting();
            step();
        }
        // Non-fatal, so later moments are still checked after a miss.
        EXPECT_NEAR(now(), moment.seconds, toleranceSeconds);
    }
}

}  // namespace testsupport
