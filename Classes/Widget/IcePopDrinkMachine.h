#pragma once

#include <functional>
#include <utility>

#include "Widget/BaseNode.h"

namespace engine {
class Sprite;
}

// The dispenser of the juice step, for the fruits that are not blended: a machine with a light
// and a push button. It only reports each release of the button and switches its light when
// told; the scene pours and decides when a press counts. Made with
// BaseNode::create<IcePopDrinkMachine>.
class IcePopDrinkMachine : public BaseNode {
public:
    ~IcePopDrinkMachine() override;

    // The body "coffee_machine.png", whose size the machine takes, the light, off, and the push
    // button. False when the node's set-up fails.
    bool init() override;

    // Replaces the callback run at every release of the push button.
    void setMachineCallback(std::function<void()> callback) { _machineCallback = std::move(callback); }
    // Plays "start.mp3" (each time) and lights the light.
    void turnOnMachine();
    // Puts the light out, silently.
    void turnOffMachine();

private:
    std::function<void()> _machineCallback;
    engine::Sprite* _lightSprite = nullptr;
};
