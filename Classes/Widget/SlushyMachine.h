#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class Event;
class ImageButton;
class Sprite;
class Touch;
}  // namespace engine

// The slush dispenser: a pulsing flavour button that opens the flavour picker, a tank showing
// the chosen flavour, and a lever. While the player holds the lever down the machine reports the
// start of pouring with the flavour's number; when the lever is back up it reports the end. The
// machine fills nothing itself: its scene connects the reports to the cup. Switching it off
// ends pouring too.
//
// Positions are in the machine's own space; its origin is where the scene places it.
class SlushyMachine : public engine::Node {
public:
    using PourCallback = std::function<void(int flavorNumber)>;

    // A machine with no flavour chosen; null when the set-up fails.
    static SlushyMachine* create();

    // The machine's pictures, the pulsing flavour button with its hand hint, the lever, and the
    // listener for lever touches. False when the node's own set-up fails or a piece cannot be made.
    bool init() override;

    // Runs 0.3 s after an accepted lever touch, once the lever is down, with the tank's flavour.
    void setStartPourCallback(const PourCallback& callback);
    // Runs once the lever is back up after a release or a switch-off, with the tank's flavour
    // (-1 before any choice).
    void setStopPourCallback(const PourCallback& callback);

    // Shows flavour `flavorNumber` rocking in the tank, replacing the one there. The flavour the
    // machine pours is not changed.
    void setupWithFlavorIndex(int flavorNumber);
    // Moves the lever down; once it is down, the pour loop starts and the start is reported.
    void startPourJuice();
    // Moves the lever back up, dropping a start still to come; once it is up, the loop stops and
    // the end is reported.
    void stopPourJuice();
    // Switches the flavour button (and with it the lever) on or off; off also ends pouring, so a
    // stop report always follows 0.3 s later.
    void setEnable(bool enable);

protected:
    SlushyMachine() = default;

    // A touch ended on the flavour button: the picker opens on the machine's parent.
    void openFlavorPicker();
    // The picker gave a flavour: the tank and the button show it, and the machine pours it.
    void pickFlavor(int flavorNumber);
    // After the first flavour only: the dial turns, the button stops pulsing, the lever hint shows.
    void startAfterFirstFlavor();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Sprite* _instrumentSprite = nullptr;
    // The lever; its picture is the machine's only touch area.
    engine::Sprite* _switchSprite = nullptr;
    engine::ImageButton* _flavorButton = nullptr;
    // The flavour in the tank, 1 to 20; -1 until one is chosen.
    int _flavorIndex = -1;
    PourCallback _startPourCallback;
    PourCallback _stopPourCallback;
    // From an accepted lever touch until the lever is back up.
    bool _isPouring = false;
    engine::ClippingNode* _tankClip = nullptr;
};
