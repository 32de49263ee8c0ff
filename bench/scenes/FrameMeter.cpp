/*
 * Measures frames in two ways behind the same begin, frame, end order: by asking callgrind for a
 * dump per frame, or by reading a steady clock once the drawing is finished. Both ignore `frame`
 * while no window is open, so a caller may report every frame of the game.
 */
#include "FrameMeter.h"

#include <GLES2/gl2.h>

#include <algorithm>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SCENE_COSTS_HAVE_CALLGRIND 1
#else
#define SCENE_COSTS_HAVE_CALLGRIND 0
#endif

bool InstructionMeter::isAvailable() { return SCENE_COSTS_HAVE_CALLGRIND != 0; }

bool InstructionMeter::isRunningUnderValgrind() {
#if SCENE_COSTS_HAVE_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

void InstructionMeter::begin(const std::string& window) {
    _window = window;
    _open = true;
#if SCENE_COSTS_HAVE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
    // Zeroed after counting starts, so the first dump begins from nothing.
    CALLGRIND_ZERO_STATS;
#endif
}

void InstructionMeter::frame() {
    if (!_open) return;
#if SCENE_COSTS_HAVE_CALLGRIND
    // Writing a dump also resets the counters, so each one holds the cost since the previous dump.
    CALLGRIND_DUMP_STATS_AT(_window.c_str());
#endif
}

void InstructionMeter::end() {
    _open = false;
#if SCENE_COSTS_HAVE_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

void WallClockMeter::begin(const std::string& window) {
    // Finishes drawing still pending, which would otherwise be charged to the first frame.
    glFinish();
    _current = Window{window, 0, 0, 0};
    _totalMilliseconds = 0;
    _last = Clock::now();
    _open = true;
}

void WallClockMeter::frame() {
    if (!_open) return;
    // A frame counts until the renderer has drawn it, as the screen would wait for it.
    glFinish();
    const Clock::time_point now = Clock::now();
    const double milliseconds = std::chrono::duration<double, std::milli>(now - _last).count();
    _totalMilliseconds += milliseconds;
    _current.dearestMilliseconds = std::max(_current.dearestMilliseconds, milliseconds);
    _last = now;
    ++_current.frames;
}

void WallClockMeter::end() {
    // A second `end` adds no second window.
    if (!_open) return;
    _open = false;
    if (_current.frames > 0) _current.meanMilliseconds = _totalMilliseconds / _current.frames;
    _windows.push_back(_current);
}
