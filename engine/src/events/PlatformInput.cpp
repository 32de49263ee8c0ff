#include "engine/events/PlatformInput.h"

#include <map>

#include "engine/base/RefPtr.h"
#include "engine/events/Acceleration.h"
#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

std::map<int, RefPtr<Touch>>& activeTouches() {
    static std::map<int, RefPtr<Touch>> touches;
    return touches;
}

// A frame loop that stands still is covered (a full-screen ad) or away (the background): the
// player's input goes elsewhere, and touches made meanwhile would wait in the autorelease pool for
// a frame that may never come.
bool inputIsDelivered() {
    SceneManager* manager = SceneManager::getInstance();
    return !manager->isEnded() && !manager->isTransitionRunning() && !manager->isAnimationStopped();
}

EventDispatcher* dispatcher() { return SceneManager::getInstance()->getEventDispatcher(); }

// Takes the finger with that id out of the table at its last point and hands it to `deliver`;
// during a transition its claims are dropped without a word.
void finishTouch(int id, const Vec2& worldPoint, void (EventDispatcher::*deliver)(Touch*)) {
    auto found = activeTouches().find(id);
    if (found == activeTouches().end()) return;
    RefPtr<Touch> touch = found->second;
    activeTouches().erase(found);
    touch->moveTo(worldPoint);
    if (inputIsDelivered()) {
        (dispatcher()->*deliver)(touch.get());
    } else {
        dispatcher()->forgetTouch(id);
    }
}

}  // namespace

void PlatformInput::touchBegan(int id, const Vec2& worldPoint) {
    if (activeTouches().count(id)) touchCancelled(id, activeTouches()[id]->getLocation());
    if (!inputIsDelivered()) return;
    RefPtr<Touch> touch(Touch::create(id, worldPoint));
    activeTouches()[id] = touch;
    dispatcher()->dispatchTouchBegan(touch.get());
}

void PlatformInput::touchMoved(int id, const Vec2& worldPoint) {
    auto found = activeTouches().find(id);
    if (found == activeTouches().end()) return;
    RefPtr<Touch> touch = found->second;
    touch->moveTo(worldPoint);
    if (inputIsDelivered()) dispatcher()->dispatchTouchMoved(touch.get());
}

void PlatformInput::touchEnded(int id, const Vec2& worldPoint) {
    finishTouch(id, worldPoint, &EventDispatcher::dispatchTouchEnded);
}

void PlatformInput::touchCancelled(int id, const Vec2& worldPoint) {
    finishTouch(id, worldPoint, &EventDispatcher::dispatchTouchCancelled);
}

std::size_t PlatformInput::getActiveTouchCount() { return activeTouches().size(); }

void PlatformInput::keyPressed(KeyCode keyCode) {
    if (inputIsDelivered()) dispatcher()->dispatchKey(keyCode, true);
}

void PlatformInput::keyReleased(KeyCode keyCode) {
    if (inputIsDelivered()) dispatcher()->dispatchKey(keyCode, false);
}

void PlatformInput::accelerate(double x, double y, double z, double timestampSeconds) {
    if (!Device::isAccelerometerEnabled() || !inputIsDelivered()) return;
    dispatcher()->dispatchAcceleration(Acceleration{x, y, z, timestampSeconds});
}

void PlatformInput::reset() { activeTouches().clear(); }

}  // namespace engine
