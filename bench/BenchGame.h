#pragma once

#include "engine/math/Size.h"

namespace engine {
class Scene;
}

// Where the game's own benchmarks build what they measure: a fresh engine and AppManager, the
// generated resources through the game's search paths, a view of that screen with drawing off
// (as between frames) and a running empty scene. The log is quiet until endBenchGame.
engine::Scene* startBenchGame(const engine::Size& screenInPixels);
// Back to the state of a fresh process, the log heard again.
void endBenchGame();
