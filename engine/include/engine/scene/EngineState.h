#pragma once

#include <functional>

namespace engine {

// The engine's process-wide state as one thing: what a test resets between cases so that each
// starts as in a fresh process.
class EngineState {
public:
    // Empties the scene stack, the actions, schedules, listeners and fingers down, the view, the
    // accelerometer switch, the time of day's source, the audio recorder, the search paths, the
    // texture, particle-list and program caches and the captured log, runs every hook added
    // below, and drains the deferred-release pool.
    static void reset();
    // Adds something to clear on every reset (a cache of a module that builds on the core).
    static void addResetHook(std::function<void()> hook);
};

}  // namespace engine
