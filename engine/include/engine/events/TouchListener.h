#pragma once

#include <functional>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class Event;
class Touch;

// A one-by-one touch listener: every finger is offered to it separately.
// `onTouchBegan` answers whether the listener claims the touch; moved, ended and cancelled reach
// only a listener that claimed that touch. A swallowing listener that claims a touch hides it
// from every listener served after it, for the whole touch; one that does not claim passes it on.
class TouchListener : public EventListener {
public:
    // A listener with no callbacks that does not swallow.
    static TouchListener* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Takes effect from the next touch that begins. The default is off.
    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    // Whether the listener holds the touch with that id.
    bool hasClaimed(int touchId) const;

private:
    friend class EventDispatcher;

    TouchListener() : EventListener(Type::Touch) {}
    void claim(int touchId);
    void unclaim(int touchId);

    bool _swallowTouches = false;
    // The ids of the touches it holds.
    std::vector<int> _claims;
};

}  // namespace engine
