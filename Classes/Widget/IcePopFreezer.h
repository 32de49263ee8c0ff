#pragma once

#include <functional>

#include "Widget/BaseNode.h"
#include "engine/widgets/Widget.h"

namespace engine {
class ImageButton;
}

// The freezer of the freezing step: a cabinet with a door the player taps to slide it open or
// shut. Every finished door move is reported to the door callback; the owner can lock the door
// through the animation flag; frost can grow on the door. What the owner adds at z 2 stands in
// the compartment, in front of the cabinet and behind the front layers and the door.
class IcePopFreezer : public BaseNode {
public:
    // Gets true when the door has opened, false when it has shut.
    using DoorCallback = std::function<void(bool opened)>;

    ~IcePopFreezer() override;

    // The cabinet, the door (shut) and the two front layers; the content size is the cabinet's.
    bool init() override;

    // True while the door moves, or while the owner holds the lock; door taps do nothing then.
    // False at first.
    virtual bool getIsAnimation() const { return _isAnimation; }
    // The owner locks the door with true; the end of the next door move unlocks it.
    virtual void setIsAnimation(bool isAnimation) { _isAnimation = isAnimation; }

    // What runs after each door move, replacing the earlier one. Empty by default.
    void setDoorCallback(const DoorCallback& callback);
    // The door slides up by 305 in 0.3 s with its sound, locked meanwhile; then it unlocks and
    // the callback gets true. An open door goes up another 305: nothing guards against it.
    void openFreezerDoor();
    // The door slides down by 305 in 0.3 s the same way; then the callback gets false.
    void closeFreezerDoor();
    // Frost fades in on the door over `seconds`, starting again from clear if there was some.
    // It moves with the door.
    void showIceAnimation(float seconds);

    // True from the start of an opening move to the start of the next closing move.
    bool isDoorOpen() const { return _isDoorOpen; }

protected:
    // A tap on the door (the end of a touch on it) opens or shuts it, unless it is locked.
    void onDoorTouched(engine::Widget::TouchEventType type);
    // Moves the door by `dy` with the door sound, locked, then reports `opened`.
    void moveDoor(float dy, bool opened);

    bool _isAnimation = false;
    engine::ImageButton* _doorButton = nullptr;
    DoorCallback _doorCallback;
    bool _isDoorOpen = false;
};
