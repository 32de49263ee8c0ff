/*
 * Plays one row of the scene table in a launched game and opens the meter only around the windows
 * to be measured. `launch` must succeed first, because it makes the glue and the shot folder that
 * the other steps use. All movement in time goes through `play`, which runs written steps, or
 * `runUntil`, which lets frames pass up to a clock time. Failures come back as false with the
 * reason in `error`.
 */
#include "SceneRun.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "FrameMeter.h"
#include "RoadParser.h"
#include "RoadPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/MainTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GLView.h"
#include "engine/scene/SceneManager.h"

// The row and the meter are held by reference and must outlive this object.
SceneRun::SceneRun(const SceneRow& row, const engine::Size& screenInPixels, FrameMeter& meter)
    : _row(row), _screenInPixels(screenInPixels), _meter(meter) {}

// Members are destroyed in reverse order, so the glue goes before the shot folder and the
// temporary folders.
SceneRun::~SceneRun() = default;

std::string SceneRun::steadyWindowName(double seconds) {
    char name[32];
    // %g drops trailing zeros, so 5.0 gives "steady at 5 s".
    std::snprintf(name, sizeof name, "steady at %g s", seconds);
    return name;
}

bool SceneRun::launch(std::string& error) {
    engine::LogSink::setEcho(false);
    setDrawing(false);
    android::GlueConfig config;
    config.frameSizeInPixels = _screenInPixels;
    config.resourceRoot = ICETREATS_RESOURCE_DIR;
    config.writablePath = _writable.path();
    // As the runner plays a fixed-step road: the app's Java side answers the game's ad requests
    // (no ad, at once), and the time of day goes with the frames.
    config.javaSide = true;
    config.clockFollowsFrames = true;
    _glue = std::make_unique<android::PlatformGlue>(config);
    if (!_glue->launch()) {
        error = "the game did not launch" + (_glue->getJavaProblem().empty() ? "" : ": " + _glue->getJavaProblem());
        return false;
    }
    _shots = std::make_unique<ShotFolder>(_shotsParent.path() + "/shots");
    if (!_shots->open(error)) return false;
    // Set after the launch, so the meter hears of frames only from here on; it ignores them until
    // a window begins.
    _glue->setFrameObserver([this] { _meter.frame(); });
    // The road begins on the game's first frame, as the runner's does.
    _glue->frame();
    return true;
}

bool SceneRun::measureSteadyState(std::string& error) {
    if (!play(_row.wayThere, "the way there", error)) return false;
    // Both windows count from this one moment. The first is drawn from 4.8 s and measured from 5
    // to 6 s, the second drawn from 59.8 s and measured from 60 to 61 s, with drawing off in
    // between.
    const double arrived = clockSeconds();
    for (double at : {kEarlySteadySeconds, kLateSteadySeconds}) {
        runUntil(arrived + at - kWarmUpSeconds);
        setDrawing(true);
        runUntil(arrived + at);
        _meter.begin(steadyWindowName(at));
        runUntil(arrived + at + kWindowSeconds);
        _meter.end();
        setDrawing(false);
    }
    return true;
}

bool SceneRun::measureBusyMoment(std::string& error) {
    if (_row.moment.empty()) {
        error = "the row " + _row.name + " has no busy moment";
        return false;
    }
    if (!play(_row.wayThere, "the way there", error)) return false;
    setDrawing(true);
    runUntil(clockSeconds() + kWarmUpSeconds);
    // The lead-in is drawn but not measured, as the window opens after it.
    if (!play(_row.leadIn, "the lead-in", error)) return false;
    _meter.begin(_row.moment);
    // The result is kept rather than returned at once, so that the window is closed even when a
    // step fails.
    const bool played = play(_row.measured, "the measured steps", error);
    _meter.end();
    return played;
}

double SceneRun::clearOnlyFrameMilliseconds(int frames) {
    setDrawing(true);
    engine::Renderer* renderer = engine::SceneManager::getInstance()->getRenderer();
    engine::MainTarget* screen = engine::SceneManager::getInstance()->getGLView()->getMainTarget();
    // A clock of its own keeps these frames out of the windows of the run's meter.
    WallClockMeter clock;
    clock.begin("clear only");
    for (int i = 0; i < frames; ++i) {
        renderer->beginFrame(screen);
        renderer->endFrame();
        clock.frame();
    }
    clock.end();
    // There is a window even for 0 frames, as `end` stores it regardless; its mean is then 0.
    return clock.windows().front().meanMilliseconds;
}

bool SceneRun::play(const std::string& steps, const std::string& what, std::string& error) {
    const std::string label = _row.name + " (" + what + ")";
    ParsedRoad road = parseRoad(steps, label);
    if (!road.ok()) {
        error = road.errors.front().toString();
        return false;
    }
    RoadPlayer player(*_glue, android::FramePacing::FixedStep, *_shots);
    // The steps are all checked before the first is played, and only the first problem is
    // reported.
    std::vector<RoadError> problems = player.check(road.steps, label);
    if (problems.empty()) {
        if (std::optional<RoadError> failure = player.play(road.steps, label)) problems.push_back(*failure);
    }
    if (!problems.empty()) {
        error = problems.front().toString();
        return false;
    }
    // Quitting counts as a failure even when the steps themselves reported none.
    if (player.getQuit()) {
        error = label + ": the game quit on the way";
        return false;
    }
    return true;
}

void SceneRun::runUntil(double seconds) {
    // `run` takes a duration, so the clock is subtracted; a time already past runs no frames.
    const double left = seconds - clockSeconds();
    if (left > 0) _glue->run(left);
}

double SceneRun::clockSeconds() const { return engine::SceneManager::getInstance()->getTotalTimeSeconds(); }

void SceneRun::setDrawing(bool drawing) { engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(drawing); }
