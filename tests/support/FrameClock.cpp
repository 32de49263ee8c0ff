/*
 * Drives the engine by hand, frame by frame, and ties the time of day to the frames played.
 */
#include "support/FrameClock.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/WallClock.h"

namespace testsupport {

void step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::SceneManager::getInstance()->tick(dt);
}

int advance(double seconds, float dt) {
    // A small allowance keeps 0.5 / (1/60 as a float) at 30 frames, not 31.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
    // A part of a frame counts as a whole one: advance(0.02) runs 2 frames of 1/60 s, and
    // advance(0) runs none.
    step(frames, dt);
    return frames;
}

void drainPool() { engine::AutoreleasePool::getInstance().drain(); }

void clockFollowsFrames(double startSecondsSince1970) {
    // Time played before this call is subtracted, so the clock starts exactly at the given second
    // even in mid-game.
    const double framesBefore = engine::SceneManager::getInstance()->getTotalTimeSeconds();
    engine::WallClock::setSource([startSecondsSince1970, framesBefore] {
        const double played = engine::SceneManager::getInstance()->getTotalTimeSeconds() - framesBefore;
        return engine::WallClock::fromSeconds(startSecondsSince1970 + played);
    });
}

}  // namespace testsupport
