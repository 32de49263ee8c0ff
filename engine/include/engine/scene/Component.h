#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A piece of behaviour attached to a node under a name. The owner retains it and, when the
// owner is destroyed, sets the owner to null before releasing it.
class Component : public Ref {
public:
    // A plain component, or null when `init` fails.
    static Component* create();

    // Set-up step of two-phase creation; overrides call the base first. Returns true here.
    virtual bool init();

    // The node it is attached to; null until attached and after it is detached.
    Node* getOwner() const { return _owner; }
    // Called by the node when it attaches (the node) or detaches (null) the component.
    virtual void setOwner(Node* owner) { _owner = owner; }

    // The name the owner finds it by. The default is empty.
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    // Whether the component acts. The default is true.
    virtual bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

private:
    Node* _owner = nullptr;
    std::string _name;
    bool _enabled = true;
};

}  // namespace engine
