/*
 * Gives behaviour components their shared plumbing: touch listeners at a fixed priority, hit tests
 * around the owner's origin and a guarded way to run stored callbacks. Fixed-priority listeners
 * are not tied to a node, so a subclass that adds one must remove it itself.
 */
#include "Model/ComponentBase.h"

#include <utility>

#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace {

// Components listen ahead of everything tied to the scene graph.
constexpr int kTouchPriority = -1;

engine::EventDispatcher* dispatcher() { return engine::SceneManager::getInstance()->getEventDispatcher(); }

}  // namespace

ComponentBase::~ComponentBase() = default;

bool ComponentBase::init() { return engine::Component::init(); }

engine::TouchListener* ComponentBase::addTouchListener(TouchBegan began, TouchHandler moved, TouchHandler ended,
                                                       TouchHandler cancelled) {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    listener->onTouchEnded = std::move(ended);
    listener->onTouchCancelled = std::move(cancelled);
    // This reference belongs to the caller and is given back by the release in
    // removeTouchListener, so each add needs exactly one remove.
    listener->retain();
    dispatcher()->addFixedPriorityListener(listener, kTouchPriority);
    return listener;
}

void ComponentBase::removeTouchListener(engine::TouchListener* listener) {
    if (!listener) return;
    dispatcher()->removeListener(listener);
    listener->release();
}

bool ComponentBase::acceptsTouches() const { return getOwner() != nullptr && isEnabled(); }

bool ComponentBase::isTouchInCentredBox(const engine::Touch* touch, const engine::Size& size) const {
    const engine::Node* owner = getOwner();
    return owner && centredBox(size).containsPoint(owner->convertTouchToNodeSpace(touch));
}

engine::Rect ComponentBase::centredBox(const engine::Size& size) {
    // A size of 100 by 60 gives the box (-50, -30, 100, 60).
    return engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height);
}

bool ComponentBase::isOwnersChild(const engine::Node* node) const {
    return node && getOwner() && node->getParent() == getOwner();
}

void ComponentBase::runCallback(const std::function<void()>& callback) {
    if (!callback) return;
    const engine::RefPtr<ComponentBase> keepComponent(this);
    const engine::RefPtr<engine::Node> keepOwner(getOwner());
    // The copy is what runs: replacing the stored callback during the call would otherwise destroy
    // the function while it is still executing.
    const std::function<void()> call = callback;
    call();
}
