#include "android/PlatformGlue.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "android/JavaVirtualMachine.h"
#include "android/NativeStart.h"
#include "android/StandInApp.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/events/Device.h"
#include "engine/events/PlatformInput.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "resources/ResourceCheck.h"
#include "resources/ResourceManifest.h"

namespace android {

namespace {

bool s_nativeSideStarted = false;

// Without a Java side, what the start entry gets for the Java object that starts the game.
_jobject s_javaObjectStandIn;

}  // namespace

PlatformGlue::PlatformGlue(GlueConfig config) : _config(std::move(config)) {}

PlatformGlue::~PlatformGlue() {
    if (_config.clockFollowsFrames) engine::WallClock::setSource({});
}

bool PlatformGlue::startNativeSide(JNIEnv* env, jobject javaObject) {
    if (s_nativeSideStarted) return false;
    s_nativeSideStarted = true;
    iceTreatsNativeStart(env, javaObject ? javaObject : &s_javaObjectStandIn);
    return true;
}

bool PlatformGlue::startJavaSide() {
    JavaVirtualMachine* vm = JavaVirtualMachine::start(_javaProblem);
    if (vm) _javaApp = StandInApp::create(*vm, _javaProblem);
    if (!_javaApp) _javaProblem = "the Java side did not start: " + _javaProblem;
    return _javaApp != nullptr;
}

bool PlatformGlue::isNativeSideStarted() { return s_nativeSideStarted; }

bool PlatformGlue::setUpStorage() {
    _storagePath = _config.storagePath;
    if (_storagePath.empty()) {
        _storagePath = engine::FileUtils::getInstance()->getWritablePath() + "external-storage";
        std::error_code failure;
        std::filesystem::create_directories(_storagePath, failure);
        if (failure) {
            _javaProblem = "cannot make the external storage folder " + _storagePath + ": " + failure.message();
            return false;
        }
    }
    if (!_javaApp->setStoragePath(_storagePath)) {
        _javaProblem = "the Java side took no external storage path";
        return false;
    }
    return true;
}

bool PlatformGlue::launch() {
    ENGINE_ASSERT(!_launched, "The game is launched once");
    if (_launched) return false;
    _launched = true;

    engine::GLView::setDefaultFrameSize(_config.frameSizeInPixels);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!_config.resourceRoot.empty()) files->setResourceRoot(_config.resourceRoot);
    if (!_config.writablePath.empty()) files->setWritablePath(_config.writablePath);
    // A game started on a broken set fails only later, where a scene loads the file, or not at all.
    if (!_config.resourceManifest.empty() && !checkResources()) return false;

    if (_config.clockFollowsFrames) {
        engine::WallClock::setSource([this] { return engine::WallClock::fromSeconds(kClockStartSeconds + _clockSeconds); });
    }

    // As an activity starts: the VM, the start entry with its environment, then the services.
    if (_config.javaSide && !startJavaSide()) return false;
    if (_javaApp) {
        startNativeSide(JavaVirtualMachine::get()->getEnv(), _javaApp->getObject());
    } else {
        startNativeSide();
    }
    engine::Application* application = engine::Application::getInstance();
    ENGINE_ASSERT(application != nullptr, "The native start entry made no application");
    if (!application) return false;
    if (_javaApp && !_javaApp->createServices()) {
        _javaProblem = "the Java side's service objects could not be made";
        return false;
    }
    if (_javaApp && !setUpStorage()) return false;

    if (_config.preinstalledViewTitle) {
        engine::SceneManager::getInstance()->setGLView(
            engine::GLView::createWithFrameSize(*_config.preinstalledViewTitle, _config.frameSizeInPixels));
    }
    return application->onLaunchFinished();
}

bool PlatformGlue::checkResources() {
    resources::ResourceManifest manifest;
    std::string error;
    if (!manifest.load(_config.resourceManifest, error)) {
        _resourceProblems.push_back(error);
        return false;
    }
    const std::string& root = engine::FileUtils::getInstance()->getResourceRoot();
    for (const resources::ResourceProblem& problem : resources::checkResourceRoot(manifest, root)) {
        _resourceProblems.push_back(problem.toString());
    }
    return _resourceProblems.empty();
}

void PlatformGlue::frame(float dt) {
    // The Java side's events reach the game here, on the engine's thread, also while its frame
    // loop stands still under an ad.
    if (_javaApp) _javaApp->runEvents(_clockSeconds);
    deliverTiltSample(dt);
    engine::SceneManager* sceneManager = engine::SceneManager::getInstance();
    sceneManager->tick(dt);
    // A device ends every frame with its buffer swap, which hands the frame over to the GL; a
    // driver that is never told so keeps every frame queued, and memory grows with each one.
    sceneManager->getRenderer()->render();
    _clockSeconds += dt;
    if (_frameObserver) _frameObserver();
}

void PlatformGlue::frame() { frame(engine::SceneManager::getInstance()->getAnimationInterval()); }

std::int64_t PlatformGlue::run(double seconds, FramePacing pacing, const BetweenFrames& betweenFrames) {
    const float interval = engine::SceneManager::getInstance()->getAnimationInterval();
    std::int64_t frames = 0;
    if (pacing == FramePacing::FixedStep) {
        // Whole frames until the time is reached, within a hair of float rounding.
        for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += interval, ++frames) {
            if (betweenFrames) betweenFrames(elapsed);
            frame(interval);
        }
        return frames;
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    auto last = start - step;
    auto next = start;
    while (next < end) {
        std::this_thread::sleep_until(next);
        if (betweenFrames) betweenFrames(std::chrono::duration<double>(Clock::now() - start).count());
        const auto now = Clock::now();
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
        last = now;
        frame(dt);
        ++frames;
        // After a slow frame the next one comes at once rather than trying to catch up.
        next = std::max(next + step, Clock::now());
    }
    return frames;
}

void PlatformGlue::holdTilt(double x, double y, double z) {
    _heldTilt = engine::Acceleration{x, y, z, 0.0};
    // The first sample comes with the next frame.
    _secondsSinceTiltSample = engine::Device::getAccelerometerInterval();
}

void PlatformGlue::deliverTiltSample(float dt) {
    if (!_heldTilt || _inBackground) return;
    if (_secondsSinceTiltSample + 1e-9 >= engine::Device::getAccelerometerInterval()) {
        engine::PlatformInput::accelerate(_heldTilt->x, _heldTilt->y, _heldTilt->z, _clockSeconds);
        _secondsSinceTiltSample = 0.0;
    }
    _secondsSinceTiltSample += dt;
}

void PlatformGlue::enterBackground() {
    if (_inBackground) return;
    _inBackground = true;
    if (engine::Application* application = engine::Application::getInstance()) application->onEnterBackground();
}

void PlatformGlue::enterForeground() {
    if (!_inBackground) return;
    _inBackground = false;
    if (engine::Application* application = engine::Application::getInstance()) application->onEnterForeground();
}

}  // namespace android
