#pragma once

#include <functional>

#include "engine/events/EventListener.h"
#include "engine/events/KeyCode.h"

namespace engine {

class Event;

// Hears every key while it is live; keys are not swallowed, so masks never block them.
class KeyboardListener : public EventListener {
public:
    // A listener with no callbacks.
    static KeyboardListener* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    KeyboardListener() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
