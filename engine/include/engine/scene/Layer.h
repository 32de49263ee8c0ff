#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Event;
class Touch;

// A full-window node whose position is its lower-left corner whatever its anchor. Its four touch
// handlers are hooks for a subclass to bind its own listener to; the layer registers none itself.
class Layer : public Node {
public:
    // A layer of the window's size at (0, 0), or null when `init` fails.
    static Layer* create();

    // Content size = the window size, position (0, 0), anchor left out of the placement.
    bool init() override;

    // Touch hooks; empty here, and began claims nothing.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
};

}  // namespace engine
