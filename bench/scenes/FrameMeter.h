#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// What measures the frames of one window of a scene's life: begin, then `frame` after each
// frame, then end.
class FrameMeter {
public:
    virtual ~FrameMeter() = default;
    virtual void begin(const std::string& window) = 0;
    virtual void frame() = 0;
    virtual void end() = 0;
};

// Counts the instructions of each frame with callgrind: the window's frames become one dump
// each, labelled with the window; between windows nothing is counted. Under no valgrind it
// does nothing (isAvailable says whether the build can speak to callgrind at all).
class InstructionMeter : public FrameMeter {
public:
    static bool isAvailable();
    static bool isRunningUnderValgrind();

    void begin(const std::string& window) override;
    void frame() override;
    void end() override;

private:
    std::string _window;
    bool _open = false;
};

// Times each frame on the wall clock, the software renderer's work included (it waits until
// the frame is drawn), and keeps the window's mean and its dearest frame.
class WallClockMeter : public FrameMeter {
public:
    struct Window {
        std::string name;
        int frames = 0;
        double meanMilliseconds = 0;
        double dearestMilliseconds = 0;
    };

    void begin(const std::string& window) override;
    void frame() override;
    void end() override;

    const std::vector<Window>& windows() const { return _windows; }

private:
    using Clock = std::chrono::steady_clock;
    Window _current;
    double _totalMilliseconds = 0;
    Clock::time_point _last;
    bool _open = false;
    std::vector<Window> _windows;
};
