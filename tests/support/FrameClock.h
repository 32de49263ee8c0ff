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

}  // namespace testsupport
