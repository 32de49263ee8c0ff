#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Acceleration.h"
#include "engine/math/Size.h"
#include "engine/scene/GLView.h"

namespace android {

class StandInApp;

// What the glue knows of the device before the game starts.
struct GlueConfig {
    // The screen in pixels. The default is a common phone, 720 x 1280.
    engine::Size frameSizeInPixels = engine::GLView::kStandardFrameSize;
    // The folder the game's search paths are relative to. Empty keeps the engine's (the current directory).
    std::string resourceRoot;
    // The folder the game may write to. Empty keeps the engine's (a fresh temporary folder).
    std::string writablePath;
    // The resource manifest (a manifest.tsv) that the resource root is checked against before the
    // game starts. Empty (the default): no check.
    std::string resourceManifest;
    // When set, a GL view of that title and the frame size is installed before the launch hook,
    // as a platform that makes its own window does. Unset by default: the game makes its view.
    std::optional<std::string> preinstalledViewTitle;
    // The app's Java side: the process's Java VM, started on this (the engine's) thread, and the
    // stand-in app, whose service objects bind the game's bridges before the launch hook; its
    // events reach the game between frames. Off by default: the start entry gets a null
    // environment and nothing reaches Java.
    bool javaSide = false;
    // With the Java side: the folder it reports as the device's external storage, where the game
    // saves and shares its pictures. Empty (the default): a folder "external-storage" made in the
    // writable folder, so that a game played here never writes at the file system's root.
    std::string storagePath;
    // The time of day starts at a fixed moment and goes on with the frames this glue runs, also
    // while the game's frame loop stands still: the same run every time. Off by default: the
    // system's clock.
    bool clockFollowsFrames = false;
};

// How `run` spaces frames.
enum class FramePacing {
    // Frames of exactly the animation interval, back to back: the same result on every run.
    FixedStep,
    // Frames paced by the wall clock, each with the time measured since the last one (clamped),
    // as a person would see them.
    RealTime,
};

// Stands in for the engine's Android glue: starts the game's native side, launches it, drives
// its frames and passes the activity's background and foreground moments on.
class PlatformGlue {
public:
    // A frame may take at most this long in game time, however long it really took (a real-time
    // loop must not jump after a stall).
    static constexpr float kMaxFrameSeconds = 0.1f;

    // Where a clock that follows the frames starts: a whole second of the time of day.
    static constexpr double kClockStartSeconds = 1700000000.0;

    explicit PlatformGlue(GlueConfig config);
    // Gives the time of day back to the system's clock when this glue had it follow its frames.
    ~PlatformGlue();
    PlatformGlue(const PlatformGlue&) = delete;
    PlatformGlue& operator=(const PlatformGlue&) = delete;

    // Applies the frame size, resource root and writable path; with a resource manifest, checks
    // the root against it and returns false, starting nothing, when a file is missing or could not
    // be loaded (see getResourceProblems). Then calls the native start entry if no glue has done so
    // in this process yet (no Java VM: a null JNIEnv and a stand-in object); installs the
    // configured view; calls the launch hook and returns what it returned. False without calling
    // the hook when the native side made no application. Call it once.
    bool launch();
    bool isLaunched() const { return _launched; }
    // Why launch() refused the resource root: one line for each file missing or that could not be
    // loaded ("path below the root: what is wrong"), or for a manifest that cannot be read. Empty
    // when the root passed or was not checked.
    const std::vector<std::string>& getResourceProblems() const { return _resourceProblems; }

    // Called between frames with the seconds of the run gone so far, to hand input to the game.
    using BetweenFrames = std::function<void(double elapsedSeconds)>;

    // One frame of `dt` seconds, after the device's tilt sample when one is due, ended as a
    // device's buffer swap ends it: what was drawn goes to the GL at once. The default is the
    // animation interval.
    void frame(float dt);
    void frame();
    // Frames for `seconds` of game time (fixed step) or wall-clock time (real time); returns how
    // many ran. `betweenFrames`, when set, runs before each frame. The first frame of a real-time
    // run carries one interval, not the time since the last call.
    std::int64_t run(double seconds, FramePacing pacing = FramePacing::FixedStep, const BetweenFrames& betweenFrames = {});

    // Called at the end of every frame the glue runs, for tools that time or count frames as
    // they go. None by default; an empty function removes it.
    void setFrameObserver(std::function<void()> observer) { _frameObserver = std::move(observer); }

    // Holds the device at an acceleration in g: from the next frame on, a sample reaches the game
    // every accelerometer interval while its accelerometer is on and the game is in front. The
    // default is no sample at all.
    void holdTilt(double x, double y, double z);

    // The activity went to the background / came back; each calls the game's hook only when the
    // state changes.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _inBackground; }

    const GlueConfig& getConfig() const { return _config; }
    // The app's Java object once launch() started the Java side; null without it.
    StandInApp* getJavaApp() const { return _javaApp.get(); }
    // With the Java side, the external storage folder it reports (see GlueConfig::storagePath);
    // empty without it.
    const std::string& getStoragePath() const { return _storagePath; }
    // Why launch() could not start the Java side; empty when it did or was not asked to.
    const std::string& getJavaProblem() const { return _javaProblem; }

    // Calls the game's native start entry unless it ran already in this process, as a device
    // does once when the library is loaded, with the Java environment and the app's object (null
    // ones: no Java VM, a null environment and a stand-in object); true when it ran now. launch()
    // calls it.
    static bool startNativeSide(JNIEnv* env = nullptr, jobject javaObject = nullptr);
    // True once the native start entry has run in this process.
    static bool isNativeSideStarted();

private:
    // Fills _resourceProblems; true when there are none.
    bool checkResources();
    void deliverTiltSample(float dt);
    // Starts the VM and the app; false, with _javaProblem said, when either cannot start.
    bool startJavaSide();
    // Tells the Java side its external storage folder, made when it is the default one; false,
    // with _javaProblem said, when that cannot be done.
    bool setUpStorage();

    GlueConfig _config;
    bool _launched = false;
    std::vector<std::string> _resourceProblems;
    bool _inBackground = false;
    std::function<void()> _frameObserver;
    std::optional<engine::Acceleration> _heldTilt;
    double _secondsSinceTiltSample = 0.0;
    double _clockSeconds = 0.0;
    std::unique_ptr<StandInApp> _javaApp;
    std::string _javaProblem;
    std::string _storagePath;
};

}  // namespace android
