#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/events/KeyCode.h"

namespace engine {

class Node;
class Touch;
struct Acceleration;

// Delivers input to listeners, in this service order:
//  1. fixed priorities below 0, ascending;
//  2. scene-graph listeners in reverse drawing order (the node drawn last is served first; z ties
//     and invisible nodes keep their place), only while their node runs;
//  3. fixed priorities above 0, ascending.
// Listeners of one node, or of one fixed priority, are served in registration order.
//
// Listeners added during a dispatch are not served for that event; listeners removed during it
// are not called again and stay alive until the dispatch is over. Only the node of the listener
// being called is kept alive, for that call; a fixed-priority listener has no node, so whoever
// its callbacks may take away keeps itself alive.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // Registers and retains a listener served in the scene graph's order of `node`. It may be
    // registered before the node is in the tree; it waits while the node does not run and is
    // removed when the node is destroyed. Null arguments or a registered listener assert.
    void addSceneGraphListener(EventListener* listener, Node* node);
    // Registers and retains a listener with a fixed priority; it is never paused. Priority 0 is
    // kept for the scene graph: it asserts and the listener is refused.
    void addFixedPriorityListener(EventListener* listener, int fixedPriority);
    // Unregisters and releases; a null or unregistered listener does nothing. It may be added again.
    void removeListener(EventListener* listener);
    // Removes every listener registered with that node.
    void removeListenersForNode(Node* node);
    // Removes every listener, as removeListener does.
    void removeAllListeners();
    // How many listeners are registered.
    std::size_t getListenerCount() const { return _listeners.size(); }
    // True when a touch listener registered with `node` is enabled and swallows what it claims.
    bool hasSwallowingTouchListener(const Node* node) const;
    // True when a touch listener registered with `node` is enabled, swallowing or not.
    bool hasTouchListener(const Node* node) const;

    // Delivery of one phase of one touch. Moved, ended and cancelled reach only the listeners that
    // claimed the touch when it began.
    void dispatchTouchBegan(Touch* touch);
    void dispatchTouchMoved(Touch* touch);
    void dispatchTouchEnded(Touch* touch);
    void dispatchTouchCancelled(Touch* touch);
    // Drops every claim on that touch without telling the listeners.
    void forgetTouch(int touchId);
    // Every live keyboard listener hears every key.
    void dispatchKey(KeyCode keyCode, bool pressed);
    // Every live acceleration listener gets the sample.
    void dispatchAcceleration(const Acceleration& acceleration);

private:
    enum class TouchPhase { Moved, Ended, Cancelled };

    void registerListener(EventListener* listener, Node* node, int fixedPriority);
    void unregister(EventListener* listener);
    // The listeners of one type in service order, retained for the length of a dispatch.
    std::vector<RefPtr<EventListener>> serviceOrder(EventListener::Type type);
    void rebuildServiceOrder();
    void dispatchClaimedTouch(Touch* touch, TouchPhase phase);
    // Registered by the time the dispatch began (stamp), enabled, and its node running.
    static bool isLive(const EventListener* listener, std::uint64_t lastStampServed);

    std::vector<EventListener*> _listeners;
    std::uint64_t _nextStamp = 0;
    std::uint64_t _listenersRevision = 0;

    // Service order, rebuilt when listeners, the graph or the running scene change.
    std::vector<EventListener*> _ordered[3];
    std::uint64_t _orderedListenersRevision = ~std::uint64_t{0};
    std::uint64_t _orderedGraphRevision = ~std::uint64_t{0};
    const Node* _orderedScene = nullptr;
    std::unordered_map<const Node*, int> _drawOrder;
};

}  // namespace engine
