#pragma once

#include <new>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// The base of the game objects built of several sprites (the ice-pop bowl, mould, machines,
// freezer and finished pop; the ice-cream parts and sandwich): a plain node made in two phases
// like the scenes. A subclass with its own set-up overrides init() and calls BaseNode::init()
// first, stopping on false.
class BaseNode : public engine::Node {
public:
    // A new T whose init() has run, handed out for deferred release: the caller adds it to the
    // tree or retains it in the same frame. Null when init() fails: the half-made T stops what it
    // started (its actions and schedules, and its children's) and goes.
    template <typename T>
    static T* create();

    ~BaseNode() override;

    // The node's own set-up, nothing more.
    bool init() override;

protected:
    BaseNode() = default;
};

template <typename T>
T* BaseNode::create() {
    return engine::createAutoreleased(new (std::nothrow) T(), [](T* node) { return node->init(); });
}
