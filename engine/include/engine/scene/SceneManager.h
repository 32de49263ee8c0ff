#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Mat4.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Transition.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

// The scene stack and the frame loop.
//
// A frame (`tick`) runs, in order: the actions, the schedules, the scene switch, the drawing and
// the deferred-release drain; input arrives between frames. Every stack operation waits for the
// scene-switch phase of the current frame; operations asked for in one go are applied together,
// so `popToRootScene()` then `replaceScene(s, fade)` fades from the scene on screen to s and drops
// the root without entering it again.
//
// During a fade the incoming scene is entered at the start (its actions and schedules run during
// the fade) and counts as the running scene; the outgoing one keeps running until the end, when
// it exits. No input is delivered from the start to the end of a fade, and a scene change asked
// for meanwhile asserts and waits until the fade is over.
class SceneManager {
public:
    // The frame length that `tick` uses unless told otherwise.
    static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;

    static SceneManager* getInstance();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The view; null until one is set. Setting retains the new view and releases the old one.
    GLView* getGLView() const { return _glView.get(); }
    void setGLView(GLView* view);

    // The first scene, with no transition: at the first frame it gets `onEnter`, then
    // `onEntryTransitionFinished`. With a scene already there it asserts and is ignored.
    void runWithScene(Scene* scene);
    // The scene replaces the top of the stack; the old one exits and is cleaned up and released.
    void replaceScene(Scene* scene, const Transition& transition = Transition::none());
    // The scene goes on top; the covered one exits (without clean-up) and waits on the stack.
    void pushScene(Scene* scene, const Transition& transition = Transition::none());
    // The top scene exits, is cleaned up and released; the one under it enters and at once gets
    // `onEntryTransitionFinished`. Popping the last scene ends the loop.
    void popScene();
    // Every scene above the root is dropped and the root shows again.
    void popToRootScene();
    // At the next frame the running scene exits, the stack is cleaned up and the loop stops.
    void end();

    // The scene on top of the stack; during a fade, the incoming one. Null before the first frame.
    Scene* getRunningScene() const { return _runningScene; }
    // The stack from root to top.
    std::vector<Scene*> getSceneStack() const;
    bool isTransitionRunning() const { return _fade.has_value(); }
    // The scene drawn this frame: during the first half of a fade the outgoing one.
    Scene* getSceneOnScreen() const;
    // The black overlay of a running fade, 0 to 255 (0 when none runs).
    std::uint8_t getTransitionOverlayOpacity() const;
    bool isEnded() const { return _ended; }

    // The window in points: the GL view's design size (a view's default frame size while no view is set).
    Size getWindowSize() const;
    // The window in pixels: points x 1.
    Size getWindowSizeInPixels() const;
    // The part of the window that shows: all of it.
    Size getVisibleSize() const { return getWindowSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // The 2D projection: orthographic over the window in points, origin at the lower left.
    Mat4 getProjection() const;

    // Actions, schedules and transitions stand still; drawing and input go on. Calling twice is harmless.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // While stopped a frame does nothing at all: no update, no scene switch, no drawing, no drain;
    // and the platform's input is not delivered.
    void stopAnimation();
    void startAnimation();
    bool isAnimationStopped() const { return _animationStopped; }
    // Seconds between frames when a real-time loop drives the engine: 1/60.
    float getAnimationInterval() const { return kDefaultFrameSeconds; }

    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }
    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    Renderer* getRenderer() const { return _renderer.get(); }

    // Runs one frame of `dt` seconds.
    void tick(float dt = kDefaultFrameSeconds);
    // Frames run so far, the current one included.
    std::uint64_t getFrameCount() const { return _frameCount; }
    // Sum of the dt of the frames run so far, the current one included.
    double getTotalTimeSeconds() const { return _totalTimeSeconds; }

    // Drops every scene (the running one exits), every action, schedule and listener, and the
    // view, and returns to the state of a fresh process.
    void reset();

private:
    enum class RequestKind { RunWith, Replace, Push, Pop, PopToRoot, End };
    struct Request {
        RequestKind kind;
        RefPtr<Scene> scene;
        Transition transition;
    };
    struct Fade {
        RefPtr<Scene> outgoing;
        RefPtr<Scene> incoming;
        double durationSeconds;
        double elapsedSeconds;
        bool outgoingStaysOnStack;
    };

    SceneManager();
    void request(RequestKind kind, Scene* scene, const Transition& transition);
    void switchScenes();
    void finishFade();
    void applyRequests(const std::vector<Request>& requests);
    void endNow();
    void drawFrame();

    RefPtr<GLView> _glView;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<Renderer> _renderer;

    std::vector<RefPtr<Scene>> _stack;
    Scene* _runningScene = nullptr;
    std::vector<Request> _requests;
    std::optional<Fade> _fade;

    bool _paused = false;
    bool _animationStopped = false;
    bool _ended = false;
    std::uint64_t _frameCount = 0;
    double _totalTimeSeconds = 0.0;
};

}  // namespace engine
