#pragma once

#include "engine/scene/SceneManager.h"

namespace testsupport {

// The frame length every helper uses unless told otherwise (1/60 s, as a float).
inline constexpr float kFrameSeconds = engine::SceneManager::kDefaultFrameSeconds;

// Runs `frames` frames of `dt` seconds each.
void step(int frames = 1, float dt = kFrameSeconds);
// Runs whole frames of `dt` until `seconds` have passed: advance(0.5) runs 30 frames of 1/60 s.
// Returns the number of frames run.
int advance(double seconds, float dt = kFrameSeconds);
// Releases the objects made outside any frame that nobody retained.
void drainPool();
// A whole second of the time of day, where the fixtures start the clock of every test.
inline constexpr double kTestEpochSeconds = 1700000000.0;
// From now on the time of day (engine::WallClock) reads `startSecondsSince1970` plus the game time
// of the frames run since this call, until the engine is reset.
void clockFollowsFrames(double startSecondsSince1970);

}  // namespace testsupport
