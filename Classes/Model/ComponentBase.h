#pragma once

#include <functional>
#include <new>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/scene/Component.h"

namespace engine {
class Event;
class Node;
class Touch;
class TouchListener;
}  // namespace engine

// The base of the game's behaviour components: pieces of behaviour a scene attaches to one of its
// nodes (the owner) under a name, switched on and off as a whole with setEnabled.
//
// Every user keeps one order: create<T>(), name it when the class does not name itself, attach it
// with the owner's addComponent, and only then call its own set-up operations.
//
// The touch-driven members (drag, tap, bite, sip) listen at the fixed priority -1 without
// swallowing: they see every touch before the scene's layers, buttons and dialogs, which still get
// it, and they keep listening while their scene is covered; that is why each handler first checks
// that the component has an owner and is enabled.
class ComponentBase : public engine::Component {
public:
    // Two-phase creation: a new T whose init() has run, handed out for deferred release; null (the
    // half-made component let go) when init() returns false.
    template <typename T>
    static T* create();

    ~ComponentBase() override;

    // The engine component's own set-up; subclasses call it first and stop on false.
    bool init() override;

protected:
    ComponentBase() = default;

    using TouchBegan = std::function<bool(engine::Touch*, engine::Event*)>;
    using TouchHandler = std::function<void(engine::Touch*, engine::Event*)>;

    // A one-by-one touch listener that does not swallow, bound to the four handlers, retained and
    // registered at the fixed priority -1. The caller keeps it and hands it to removeTouchListener.
    static engine::TouchListener* addTouchListener(TouchBegan began, TouchHandler moved, TouchHandler ended,
                                                   TouchHandler cancelled);
    // Unregisters and releases a listener made by addTouchListener; null does nothing.
    static void removeTouchListener(engine::TouchListener* listener);

    // Whether a new touch may be looked at: the component has an owner and is enabled.
    bool acceptsTouches() const;
    // True when the touch lies in the box of that size centred on the owner's origin, in the
    // owner's node space (edges included). False without an owner.
    bool isTouchInCentredBox(const engine::Touch* touch, const engine::Size& size) const;
    // The box of that size centred on a node's origin: (-w/2, -h/2, w, h).
    static engine::Rect centredBox(const engine::Size& size);
    // True when the node is a child of the owner. A node the component built on its owner stops
    // counting once the scene takes it off (removeAllChildren): the component is then not set up.
    bool isOwnersChild(const engine::Node* node) const;

    // Runs one of the component's stored callbacks, when set, from a copy, with the component and
    // its owner kept alive for the call: the callback may hand the component its next callback, or
    // take the owner (and with it the component) away.
    void runCallback(const std::function<void()>& callback);
};

template <typename T>
T* ComponentBase::create() {
    return engine::createAutoreleased(new (std::nothrow) T(), [](T* component) { return component->init(); });
}
