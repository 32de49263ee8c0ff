/*
 * Runs the frame loop and owns the scene stack. Calls that change the scene only queue a request;
 * tick advances actions, timers and the fade clock, then applies the queue, draws, and drains the
 * autorelease pool. During a fade the incoming scene is already _runningScene while _fade holds
 * the outgoing one, and the queue waits until finishFade has run. A scene that leaves the stack
 * for good is cleaned up, whereas one that is merely covered by a push only exits and can enter
 * again.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

// Slack for rounding in summed frame times: a 0.5 s fade whose frames add up to 0.4999995 s counts
// as finished.
constexpr double kDueToleranceSeconds = 1e-6;

bool contains(const std::vector<RefPtr<Scene>>& stack, const Scene* scene) {
    return std::any_of(stack.begin(), stack.end(), [scene](const RefPtr<Scene>& s) { return s == scene; });
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    // Never destroyed: nodes released during process exit still reach their managers.
    static SceneManager* instance = new SceneManager();
    return instance;
}

SceneManager::SceneManager()
    : _eventDispatcher(std::make_unique<EventDispatcher>()),
      _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _renderer(std::make_unique<Renderer>([this] { return getProjection(); })) {}

void SceneManager::setGLView(GLView* view) { _glView.reset(view); }

// --- Stack operations ---

void SceneManager::request(RequestKind kind, Scene* scene, const Transition& transition) {
    ENGINE_ASSERT(!_fade, "Scene change asked for during a transition; it waits until the fade ends");
    _requests.push_back({kind, scene, transition});
}

void SceneManager::runWithScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr, "Scene must not be null");
    // The queue is checked as well as the stack, because a scene asked for earlier in the same
    // frame is not on the stack yet.
    ENGINE_ASSERT(_stack.empty() && _requests.empty(), "A scene is already running; use replaceScene");
    if (!scene || !_stack.empty() || !_requests.empty()) return;
    request(RequestKind::RunWith, scene, Transition::none());
}

void SceneManager::replaceScene(Scene* scene, const Transition& transition) {
    ENGINE_ASSERT(scene != nullptr, "Scene must not be null");
    if (scene) request(RequestKind::Replace, scene, transition);
}

void SceneManager::pushScene(Scene* scene, const Transition& transition) {
    ENGINE_ASSERT(scene != nullptr, "Scene must not be null");
    if (scene) request(RequestKind::Push, scene, transition);
}

// With one scene or none left, applyRequests treats this as the end of the run.
void SceneManager::popScene() { request(RequestKind::Pop, nullptr, Transition::none()); }

void SceneManager::popToRootScene() { request(RequestKind::PopToRoot, nullptr, Transition::none()); }

void SceneManager::end() { request(RequestKind::End, nullptr, Transition::none()); }

std::vector<Scene*> SceneManager::getSceneStack() const {
    std::vector<Scene*> stack;
    for (const auto& scene : _stack) stack.push_back(scene.get());
    return stack;
}

// --- Frame ---

void SceneManager::tick(float dt) {
    if (_animationStopped || _ended) return;
    ++_frameCount;
    _totalTimeSeconds += dt;
    if (!_paused) {
        // Must come before the actions: a timer scheduled by an action then waits for the next
        // frame, just like one scheduled by another timer.
        _scheduler->beginFrame();
        _actionManager->update(dt);
        _scheduler->update(dt);
        // The fade clock stands still while paused, though scenes are still switched and drawn.
        if (_fade) _fade->elapsedSeconds += dt;
    }
    switchScenes();
    drawFrame();
    // Drained last, so that objects autoreleased during the frame last through the scene switch
    // and the drawing.
    AutoreleasePool::getInstance().drain();
}

void SceneManager::switchScenes() {
    if (_fade) {
        if (_fade->elapsedSeconds < _fade->durationSeconds - kDueToleranceSeconds) return;
        // Falls through to the queue, so requests held back by the fade are applied in the frame
        // that ends it, together with those made by the callbacks in finishFade.
        finishFade();
    }
    if (_requests.empty()) return;
    // Requests made by the scenes entering now wait for the next frame.
    std::vector<Request> requests;
    requests.swap(_requests);
    applyRequests(requests);
}

void SceneManager::finishFade() {
    Fade fade = std::move(*_fade);
    // Cleared before the callbacks run, so a scene that asks for a change from onExit or
    // onEntryTransitionFinished is no longer inside a transition.
    _fade.reset();
    fade.outgoing->onExit();
    if (!fade.outgoingStaysOnStack) fade.outgoing->cleanup();
    // A replaced scene is released before the new one hears that its entry is over.
    fade.outgoing.reset();
    fade.incoming->onEntryTransitionFinished();
}

void SceneManager::applyRequests(const std::vector<Request>& requests) {
    // The whole batch is worked out on a copy before any scene is told. With [A, B], a pop
    // followed by a push of C gives [A, C]: B exits and is cleaned up, C enters, and A is not
    // entered in between.
    std::vector<RefPtr<Scene>> stack = _stack;
    Transition transition;
    for (const Request& r : requests) {
        switch (r.kind) {
            case RequestKind::RunWith:
            case RequestKind::Replace:
                if (stack.empty()) {
                    stack.push_back(r.scene);
                } else {
                    stack.back() = r.scene;
                }
                break;
            case RequestKind::Push:
                stack.push_back(r.scene);
                break;
            case RequestKind::Pop:
                // endNow works on _stack, so changes already made to the copy are discarded along
                // with the rest of the batch.
                if (stack.size() <= 1) return endNow();
                stack.pop_back();
                break;
            case RequestKind::PopToRoot:
                if (stack.size() > 1) stack.resize(1);
                break;
            case RequestKind::End:
                return endNow();
        }
        // The last request decides: a fading push followed by a pop switches without a fade.
        transition = r.transition;
    }

    // Keeps the old scene alive when the stack, which may hold the last other reference, is
    // replaced below.
    RefPtr<Scene> outgoing(_runningScene);
    Scene* incoming = stack.empty() ? nullptr : stack.back().get();
    // Scenes dropped from under the one on screen are already out of the tree: they are only
    // cleaned up, never entered again.
    std::vector<RefPtr<Scene>> dropped;
    for (const auto& scene : _stack) {
        // The outgoing scene is left out because it has to exit before its cleanup, which happens
        // further down or in finishFade.
        if (!contains(stack, scene.get()) && scene != outgoing.get()) dropped.push_back(scene);
    }
    _stack = std::move(stack);
    for (const auto& scene : dropped) scene->cleanup();
    dropped.clear();
    // The same scene is still on top, for instance after a push and a pop in one frame, so nothing
    // exits or enters.
    if (incoming == outgoing.get()) return;

    const bool outgoingStays = outgoing && contains(_stack, outgoing.get());
    _runningScene = incoming;
    if (transition.kind == Transition::Kind::Fade && outgoing && incoming) {
        // The outgoing scene gets no onExit yet: it is still shown for the first half, and
        // finishFade lets it go.
        _fade = Fade{outgoing, incoming, transition.durationSeconds, 0.0, outgoingStays};
        incoming->onEnter();
        return;
    }
    if (outgoing) {
        outgoing->onExit();
        if (!outgoingStays) outgoing->cleanup();
        outgoing.reset();
    }
    if (incoming) {
        incoming->onEnter();
        incoming->onEntryTransitionFinished();
    }
}

// Reached only after switchScenes has finished any fade, so there is no second scene to exit.
// Requests made by the scenes while they exit or clean up are thrown away.
void SceneManager::endNow() {
    RefPtr<Scene> running(_runningScene);
    if (running && running->isRunning()) running->onExit();
    std::vector<RefPtr<Scene>> stack;
    stack.swap(_stack);
    for (const auto& scene : stack) scene->cleanup();
    _runningScene = nullptr;
    _requests.clear();
    _ended = true;
}

void SceneManager::drawFrame() {
    // The main target is made on the first frame that draws, so logic-only runs never need one.
    _renderer->beginFrame(_glView && _renderer->isDrawingEnabled() ? _glView->getMainTarget() : nullptr);
    if (Scene* shown = getSceneOnScreen()) shown->visit(_renderer.get(), AffineTransform::IDENTITY, Node::FLAG_NONE);
    if (_fade) _renderer->drawWindowOverlay(Rgba(0, 0, 0, getTransitionOverlayOpacity()));
    _renderer->endFrame();
}

Scene* SceneManager::getSceneOnScreen() const {
    if (!_fade) return _runningScene;
    // The scenes change places at the midpoint, when the overlay is fully black: a 1 s fade shows
    // the outgoing scene at 0.4 s and the incoming one from 0.5 s.
    return _fade->elapsedSeconds < _fade->durationSeconds / 2.0 ? _fade->outgoing.get() : _fade->incoming.get();
}

std::uint8_t SceneManager::getTransitionOverlayOpacity() const {
    if (!_fade) return 0;
    const double half = _fade->durationSeconds / 2.0;
    const double elapsed = _fade->elapsedSeconds;
    // Rising to black over the first half, falling back over the second.
    double level = elapsed < half ? elapsed / half : 1.0 - (elapsed - half) / half;
    // A 1 s fade is at level 0.5 after both 0.25 s and 0.75 s; 127.5 rounds to an opacity of 128.
    return static_cast<std::uint8_t>(std::lround(255.0 * std::clamp(level, 0.0, 1.0)));
}

// --- Queries ---

Size SceneManager::getWindowSize() const {
    // Works without a view too, so scenes can be created and sized before one is set.
    return _glView ? _glView->getDesignResolutionSize() : GLView::getDefaultFrameSize();
}

Size SceneManager::getWindowSizeInPixels() const { return getWindowSize(); }

Mat4 SceneManager::getProjection() const {
    Size window = getWindowSize();
    return Mat4::orthographic(0.0f, window.width, 0.0f, window.height, -1024.0f, 1024.0f);
}

// --- Loop control ---

void SceneManager::pause() { _paused = true; }

void SceneManager::resume() { _paused = false; }

void SceneManager::stopAnimation() { _animationStopped = true; }

void SceneManager::startAnimation() { _animationStopped = false; }

void SceneManager::reset() {
    _requests.clear();
    std::vector<RefPtr<Scene>> scenes;
    scenes.swap(_stack);
    if (_fade) {
        // A replaced scene is no longer on the stack and is held only by the fade, so it is added
        // here to get its exit and cleanup.
        scenes.push_back(_fade->outgoing);
        _fade.reset();
    }
    for (const auto& scene : scenes) {
        if (scene->isRunning()) scene->onExit();
    }
    for (const auto& scene : scenes) scene->cleanup();
    _runningScene = nullptr;
    scenes.clear();

    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllListeners();
    _renderer->reset();
    _glView.reset();
    _paused = false;
    _animationStopped = false;
    _ended = false;
    _frameCount = 0;
    _totalTimeSeconds = 0.0;
}

}  // namespace engine
