/*
 * Delivers touches, keys and acceleration to registered listeners in order: negative fixed
 * priorities, then listeners tied to nodes, then positive ones. Each dispatch walks a copy of that
 * order, which is rebuilt only after listeners, the node graph or the running scene changed.
 * Callbacks may add or remove listeners and nodes, so each listener is checked again just before
 * its call. A touch is offered when it begins, and its later phases go only to listeners that
 * claimed it.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <functional>

#include "engine/base/Log.h"
#include "engine/events/AccelerationListener.h"
#include "engine/events/Event.h"
#include "engine/events/KeyboardListener.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

std::size_t typeIndex(EventListener::Type type) { return static_cast<std::size_t>(type); }

}  // namespace

// Unregistering lowers a count on each listener's node, so those nodes must still exist at this
// point.
EventDispatcher::~EventDispatcher() { removeAllListeners(); }

void EventDispatcher::addSceneGraphListener(EventListener* listener, Node* node) {
    ENGINE_ASSERT(listener != nullptr, "Listener must not be null");
    ENGINE_ASSERT(node != nullptr, "Listener node must not be null");
    if (!listener || !node) return;
    registerListener(listener, node, 0);
}

void EventDispatcher::addFixedPriorityListener(EventListener* listener, int fixedPriority) {
    ENGINE_ASSERT(listener != nullptr, "Listener must not be null");
    ENGINE_ASSERT(fixedPriority != 0, "Fixed priority 0 is kept for scene-graph listeners");
    if (!listener || fixedPriority == 0) return;
    registerListener(listener, nullptr, fixedPriority);
}

void EventDispatcher::registerListener(EventListener* listener, Node* node, int fixedPriority) {
    ENGINE_ASSERT(!listener->_registered, "Listener is already registered");
    if (listener->_registered) return;
    // The list holds plain pointers; this reference keeps the listener alive until unregister
    // gives it back.
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = fixedPriority;
    // Stamps grow with each registration. They settle ties in the service order and let a dispatch
    // tell which listeners are newer than itself.
    listener->_registrationStamp = ++_nextStamp;
    // A claim from an earlier registration must not bring in the rest of an old touch.
    if (listener->_type == EventListener::Type::Touch) static_cast<TouchListener*>(listener)->_claims.clear();
    if (node) ++node->_sceneGraphListenerCount;
    _listeners.push_back(listener);
    // Marks the cached service order as outdated; serviceOrder compares this number.
    ++_listenersRevision;
}

// The listener must be in _listeners, as the result of the search is erased unchecked. Callers
// ensure this by testing _registered or by taking the listener from the list itself.
void EventDispatcher::unregister(EventListener* listener) {
    listener->_registered = false;
    if (listener->_node) --listener->_node->_sceneGraphListenerCount;
    listener->_node = nullptr;
    if (listener->_type == EventListener::Type::Touch) static_cast<TouchListener*>(listener)->_claims.clear();
    _listeners.erase(std::find(_listeners.begin(), _listeners.end(), listener));
    ++_listenersRevision;
    // A dispatch in progress holds its own reference, so the listener outlives its callback.
    listener->release();
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (listener && listener->_registered) unregister(listener);
}

void EventDispatcher::removeListenersForNode(Node* node) {
    // Collected first, because unregister erases from the list being walked.
    std::vector<EventListener*> matching;
    for (EventListener* listener : _listeners) {
        if (listener->_node == node) matching.push_back(listener);
    }
    for (EventListener* listener : matching) unregister(listener);
}

void EventDispatcher::removeAllListeners() {
    while (!_listeners.empty()) unregister(_listeners.back());
}

// Without the null test, a null node would match the fixed-priority listeners, whose node is null
// as well.
bool EventDispatcher::hasSwallowingTouchListener(const Node* node) const {
    return node && std::any_of(_listeners.begin(), _listeners.end(), [node](const EventListener* listener) {
               return listener->_node == node && listener->_enabled && listener->_type == EventListener::Type::Touch &&
                      static_cast<const TouchListener*>(listener)->isSwallowTouches();
           });
}

bool EventDispatcher::hasTouchListener(const Node* node) const {
    return node && std::any_of(_listeners.begin(), _listeners.end(), [node](const EventListener* listener) {
               return listener->_node == node && listener->_enabled && listener->_type == EventListener::Type::Touch;
           });
}

// Asked before each call and not once per dispatch, because an earlier callback may have removed
// or disabled the listener or taken its node off the running scene.
bool EventDispatcher::isLive(const EventListener* listener, std::uint64_t lastStampServed) {
    // A listener registered after the dispatch began, even one removed and added again, waits.
    return listener->_registered && listener->_registrationStamp <= lastStampServed && listener->_enabled &&
           (!listener->_node || listener->_node->isRunning());
}

void EventDispatcher::rebuildServiceOrder() {
    const Node* scene = SceneManager::getInstance()->getRunningScene();
    _drawOrder.clear();
    int counter = 0;
    // Drawing order: children with z < 0, the node itself, then the other children; a node that
    // draws its picture first comes before all of them.
    std::function<void(const Node*)> walk = [&](const Node* node) {
        auto mark = [&] {
            // Each visited node advances the counter, but only nodes with listeners are stored,
            // which keeps the map small.
            if (node->_sceneGraphListenerCount > 0) _drawOrder[node] = counter;
            ++counter;
        };
        const bool ownPictureFirst = node->drawsOwnPictureBeforeChildren();
        if (ownPictureFirst) mark();
        const auto& children = node->getChildren();
        std::size_t i = 0;
        // Relies on children being sorted by z: the loop stops at the first child with z of 0 or
        // more, and the last loop takes the rest.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i]);
        if (!ownPictureFirst) mark();
        for (; i < children.size(); ++i) walk(children[i]);
    };
    if (scene) walk(scene);

    auto drawOrderOf = [this](const EventListener* l) {
        auto found = _drawOrder.find(l->_node);
        // A node outside the running scene gets -1 and so is served after all the drawn ones.
        return found == _drawOrder.end() ? -1 : found->second;
    };
    for (auto& ordered : _ordered) ordered.clear();
    for (EventListener* listener : _listeners) _ordered[typeIndex(listener->_type)].push_back(listener);
    for (auto& ordered : _ordered) {
        // Groups: 0 fixed below 0, 1 scene graph, 2 fixed above 0.
        auto group = [](const EventListener* l) { return l->_node ? 1 : (l->_fixedPriority < 0 ? 0 : 2); };
        std::sort(ordered.begin(), ordered.end(), [&](const EventListener* a, const EventListener* b) {
            if (group(a) != group(b)) return group(a) < group(b);
            if (a->_node) {
                int orderA = drawOrderOf(a), orderB = drawOrderOf(b);
                // What is drawn later lies on top and is served first: a button numbered 7 comes
                // before the panel numbered 3 beneath it.
                if (orderA != orderB) return orderA > orderB;
            } else if (a->_fixedPriority != b->_fixedPriority) {
                // Lower numbers go first within a group: -10 before -1, and 1 before 5.
                return a->_fixedPriority < b->_fixedPriority;
            }
            // No two stamps are equal, so the order is fully determined even though std::sort does
            // not keep ties in place.
            return a->_registrationStamp < b->_registrationStamp;
        });
    }
    // Remembers what this order was built from, so that serviceOrder can tell when it no longer
    // holds.
    _orderedListenersRevision = _listenersRevision;
    _orderedGraphRevision = Node::getGraphRevision();
    _orderedScene = scene;
}

std::vector<RefPtr<EventListener>> EventDispatcher::serviceOrder(EventListener::Type type) {
    if (_orderedListenersRevision != _listenersRevision || _orderedGraphRevision != Node::getGraphRevision() ||
        _orderedScene != SceneManager::getInstance()->getRunningScene()) {
        rebuildServiceOrder();
    }
    const auto& ordered = _ordered[typeIndex(type)];
    // The copy holds a reference to each listener, as callbacks may remove listeners or cause a
    // rebuild while the caller is still walking the list.
    return std::vector<RefPtr<EventListener>>(ordered.begin(), ordered.end());
}

void EventDispatcher::dispatchTouchBegan(Touch* touch) {
    if (!touch) return;
    RefPtr<Touch> keepTouch(touch);
    Event event(Event::Type::Touch);
    // Listeners registered from here on get a higher stamp, and isLive passes over them for this
    // touch.
    const std::uint64_t lastStamp = _nextStamp;
    for (const auto& entry : serviceOrder(EventListener::Type::Touch)) {
        auto* listener = static_cast<TouchListener*>(entry.get());
        if (!isLive(listener, lastStamp) || !listener->onTouchBegan) continue;
        // Read before the callback, so a change made there does not affect the touch being
        // handled.
        const bool swallowing = listener->_swallowTouches;
        // The callback may remove the node from its parent; this reference keeps it alive until
        // the call is over.
        RefPtr<Node> keepNode(listener->_node);
        // A copy, so the callback may reassign the listener's own handlers.
        auto began = listener->onTouchBegan;
        const bool claimed = began(touch, &event);
        // A listener removed by its own callback gets no claim, as unregister has already cleared
        // its claims.
        if (claimed && listener->_registered) listener->claim(touch->getId());
        if ((claimed && swallowing) || event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchMoved(Touch* touch) { dispatchClaimedTouch(touch, TouchPhase::Moved); }

void EventDispatcher::dispatchTouchEnded(Touch* touch) { dispatchClaimedTouch(touch, TouchPhase::Ended); }

void EventDispatcher::dispatchTouchCancelled(Touch* touch) { dispatchClaimedTouch(touch, TouchPhase::Cancelled); }

void EventDispatcher::dispatchClaimedTouch(Touch* touch, TouchPhase phase) {
    if (!touch) return;
    RefPtr<Touch> keepTouch(touch);
    const int id = touch->getId();
    Event event(Event::Type::Touch);
    const std::uint64_t lastStamp = _nextStamp;
    for (const auto& entry : serviceOrder(EventListener::Type::Touch)) {
        auto* listener = static_cast<TouchListener*>(entry.get());
        if (!isLive(listener, lastStamp) || !listener->hasClaimed(id)) continue;
        // Dropped before the callback, so that ending the same touch again from inside it cannot
        // reach this listener twice.
        if (phase != TouchPhase::Moved) listener->unclaim(id);
        auto callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                        : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                     : listener->onTouchCancelled;
        RefPtr<Node> keepNode(listener->_node);
        if (callback) callback(touch, &event);
        // Swallowing did its work when the touch began: only the listeners it reached then hold a
        // claim, and each of them hears the rest of its touch even if the order changed since.
        if (event.isStopped()) break;
    }
    // Also clears claims of listeners that were not served, such as disabled ones or those after a
    // stopped event. If the id came up again, a leftover claim would bring them a touch they did
    // not accept.
    if (phase != TouchPhase::Moved) forgetTouch(id);
}

void EventDispatcher::forgetTouch(int touchId) {
    // No callback runs in this loop, so the list can be walked without a copy.
    for (EventListener* listener : _listeners) {
        if (listener->_type == EventListener::Type::Touch) static_cast<TouchListener*>(listener)->unclaim(touchId);
    }
}

// Keys have no claims: press and release are each offered to the live listeners until one stops
// the event, so a listener may hear a release without its press.
void EventDispatcher::dispatchKey(KeyCode keyCode, bool pressed) {
    Event event(Event::Type::Keyboard);
    const std::uint64_t lastStamp = _nextStamp;
    for (const auto& entry : serviceOrder(EventListener::Type::Keyboard)) {
        auto* listener = static_cast<KeyboardListener*>(entry.get());
        if (!isLive(listener, lastStamp)) continue;
        auto callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        RefPtr<Node> keepNode(listener->_node);
        if (callback) callback(keyCode, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration) {
    Event event(Event::Type::Acceleration);
    const std::uint64_t lastStamp = _nextStamp;
    for (const auto& entry : serviceOrder(EventListener::Type::Acceleration)) {
        auto* listener = static_cast<AccelerationListener*>(entry.get());
        if (!isLive(listener, lastStamp)) continue;
        // The call runs on a copy, so the callback may replace onAcceleration without destroying
        // the function being executed.
        auto callback = listener->onAcceleration;
        RefPtr<Node> keepNode(listener->_node);
        if (callback) callback(acceleration, &event);
        // Stopping the event is the only way to keep a reading from the listeners further down the
        // order.
        if (event.isStopped()) break;
    }
}

}  // namespace engine
