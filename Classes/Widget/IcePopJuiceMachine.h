#pragma once

#include <functional>
#include <utility>

#include "Widget/BaseNode.h"

// The blender of the juice step: a glass jug built of four pictures with a lid, holding one fruit
// per run, and an on/off switch. Pressed, the fruit drops into the jug, blends through five
// pictures and sinks while two layers of juice rise behind the glass; then the finish callback
// gets the fruit's flavour. Made with BaseNode::create<IcePopJuiceMachine>; the scene sets it up
// for each fruit, slides the lid away and back, shows the fruit once it is poured in, and
// unlocks the switch with setIsRunning(false).
//
// The machine's pieces are found by name: "machine_top" (the lid), "clipping1" and "clipping2"
// (the juice layers, each holding a "juice" sprite), "fruit" and "onoff" (the switch).
class IcePopJuiceMachine : public BaseNode {
public:
    // Called with the flavour of the fruit when its juice has risen.
    using FinishCallback = std::function<void(int flavor)>;

    ~IcePopJuiceMachine() override;

    // The jug's four pictures and the lid; the machine takes the front picture's size. The fruit,
    // the juice and the switch come with setupWithFlavorIndex. False when the node's set-up fails.
    bool init() override;

    // While true the switch ignores presses. False as made; true after setupWithFlavorIndex and
    // after a press, until the scene clears it.
    virtual bool getIsRunning() const { return _isRunning; }
    virtual void setIsRunning(bool running) { _isRunning = running; }

    // Ready for fruit `flavor` (1 to 20): the two juice layers, hidden below the jug's stencil,
    // the hidden fruit over the jug and the switch, off, replace those of an earlier fruit. The
    // switch stays locked (running) until the scene unlocks it.
    void setupWithFlavorIndex(int flavor);
    // Replaces the callback that gets the flavour when the juice has risen.
    void setFinishCallback(FinishCallback callback) { _finishCallback = std::move(callback); }
    // Plays the lid's sound and slides the lid off to the left in 0.3 s.
    void removeMachineTop();
    // Slides the lid back onto the jug in 0.3 s.
    void showMachineTop();
    // Back to the state after a set-up without rebuilding: unlocked, switched off, the fruit hidden
    // at its first picture above the jug, the juice down. Pieces not made yet are skipped.
    void reset();

private:
    // A touch event on the switch; a press ends on it.
    void onSwitch(bool ended);
    // The fruit has dropped into the jug: the switch turns on and the fruit blends, or, pressed
    // while on, the switch only turns off.
    void onFruitDropped();
    // The five blending pictures, then the fruit sinks while the juice rises.
    void blend();
    // The juice has risen: it sinks again and the scene hears of it.
    void onJuiceRisen();
    // The "juice" sprite of the clipping node of that name, or null.
    engine::Node* juiceIn(const char* clippingName) const;

    bool _isRunning = false;
    bool _isSwitchedOn = false;
    FinishCallback _finishCallback;
    int _flavorIndex = -1;
};
