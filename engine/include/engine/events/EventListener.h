#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"

namespace engine {

class Node;

// The base of every listener. The event dispatcher retains a listener while it is registered,
// either with a node (served in the scene graph's order, only while the node runs) or with a
// fixed priority (never paused).
class EventListener : public Ref {
public:
    // The kind of input it listens for.
    using Type = Event::Type;

    Type getType() const { return _type; }
    // True from registration until removal.
    bool isRegistered() const { return _registered; }
    // The node of a scene-graph listener; null for a fixed-priority one or when not registered.
    Node* getSceneGraphNode() const { return _node; }
    // The fixed priority; 0 for a scene-graph listener.
    int getFixedPriority() const { return _fixedPriority; }

    // A disabled listener is skipped but stays registered. The default is enabled.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    std::uint64_t _registrationStamp = 0;
};

}  // namespace engine
