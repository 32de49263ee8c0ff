#pragma once

#include <memory>
#include <string>

#include "SceneTable.h"
#include "ShotFolder.h"
#include "TemporaryFolder.h"
#include "android/PlatformGlue.h"

class FrameMeter;

// The game launched on a phone with the generated resources, in frames of exactly 1/60 s, walked along one row of the scene table while a meter measures its windows. Drawing
// is off on the way (the way costs nothing that is reported) and on from a little before each
// window, so that the window's frames are drawn as on a phone.
class SceneRun {
public:
    // Frames drawn before a window opens, so that nothing made on the first drawn frame counts.
    static constexpr double kWarmUpSeconds = 0.2;
    // The steady state is measured for this long, this many seconds after the way there ends.
    static constexpr double kWindowSeconds = 1.0;
    static constexpr double kEarlySteadySeconds = 5.0;
    static constexpr double kLateSteadySeconds = 60.0;

    // The phone whose drawn frames are timed.
    static constexpr engine::Size kPhone{720, 1280};
    // A screen of the phone's shape, so the same 640 x 1138 world, with a hundredth of its pixels:
    // the logic is the same, and the driver's work, left out of instruction counts, runs quickly
    // under callgrind.
    static constexpr engine::Size kPhoneShapedThumbnail{72, 128};

    SceneRun(const SceneRow& row, const engine::Size& screenInPixels, FrameMeter& meter);
    ~SceneRun();
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;

    // Launches the game; false with the reason when it did not start.
    bool launch(std::string& error);
    // The way there, then a window at 5 s and one at 60 s of the scene on screen and untouched.
    bool measureSteadyState(std::string& error);
    // The way there, the lead-in, then the measured steps as one window named after the moment.
    bool measureBusyMoment(std::string& error);
    // Frames that only clear the screen, timed as frames are: the mean in milliseconds.
    double clearOnlyFrameMilliseconds(int frames);

    static std::string steadyWindowName(double seconds);

private:
    bool play(const std::string& steps, const std::string& what, std::string& error);
    // Frames until the game's clock reads `seconds`.
    void runUntil(double seconds);
    double clockSeconds() const;
    void setDrawing(bool drawing);

    const SceneRow& _row;
    engine::Size _screenInPixels;
    FrameMeter& _meter;
    TemporaryFolder _writable{"scene-costs-writable-"};
    TemporaryFolder _shotsParent{"scene-costs-shots-"};
    std::unique_ptr<ShotFolder> _shots;
    std::unique_ptr<android::PlatformGlue> _glue;
};
