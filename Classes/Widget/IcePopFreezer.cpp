/*
 * Runs a freezer whose sliding door is itself the button. A release opens or shuts it according to
 * the recorded state, both ways go through moveDoor, and the owner's callback hears of the result
 * once the slide has ended. Frost is a child of the door, so it travels with it.
 */
#include "Widget/IcePopFreezer.h"

#include "App/AppManager.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr int kCabinetZOrder = 1;
constexpr int kFrontLayerZOrder = 3;
constexpr int kDoorZOrder = 4;
constexpr int kFrostZOrder = 1;
const engine::Vec2 kDoorPosition{63.0f, -24.0f};
// The door slides this far up to open and back down to shut.
constexpr float kDoorTravel = 305.0f;
constexpr float kDoorMoveSeconds = 0.3f;

const char* const kFrostName = "door";

}  // namespace

IcePopFreezer::~IcePopFreezer() = default;

bool IcePopFreezer::init() {
    if (!BaseNode::init()) return false;
    engine::Sprite* cabinet = engine::Sprite::create("ice_1.png");
    if (!cabinet) return false;
    addChild(cabinet, kCabinetZOrder);

    _doorButton = engine::ImageButton::create("ice_door1.png", "ice_door1.png");
    if (!_doorButton) return false;
    _doorButton->setPosition(kDoorPosition);
    addChild(_doorButton, kDoorZOrder);

    for (const char* front : {"ice_2.png", "ice_3.png"}) {
        if (engine::Sprite* layer = engine::Sprite::create(front)) addChild(layer, kFrontLayerZOrder);
    }
    // The cabinet alone sets the size; the front layers and the door do not count.
    setContentSize(cabinet->getContentSize());
    _doorButton->setTouchCallback(
        [this](engine::Widget*, engine::Widget::TouchEventType type) { onDoorTouched(type); });
    return true;
}

void IcePopFreezer::setDoorCallback(const DoorCallback& callback) { _doorCallback = callback; }

void IcePopFreezer::onDoorTouched(engine::Widget::TouchEventType type) {
    // Releases during a slide are ignored: a second relative move on top of the first would leave
    // the door off its two resting places.
    if (type != engine::Widget::TouchEventType::Ended || _isAnimation) return;
    if (_isDoorOpen) {
        closeFreezerDoor();
    } else {
        openFreezerDoor();
    }
}

// Call it only with the door shut and at rest, as nothing here checks: the move is relative,
// taking the door from y -24 to 281, and closeFreezerDoor brings it back by the same distance.
void IcePopFreezer::openFreezerDoor() { moveDoor(kDoorTravel, true); }

void IcePopFreezer::closeFreezerDoor() { moveDoor(-kDoorTravel, false); }

void IcePopFreezer::moveDoor(float dy, bool opened) {
    AppManager::getInstance()->playEffect("14_pull.mp3");
    // The new state is recorded as the slide starts, 0.3 s before the callback reports it.
    _isDoorOpen = opened;
    _isAnimation = true;
    _doorButton->runAction(engine::Sequence::create({
        engine::MoveBy::create(kDoorMoveSeconds, {0.0f, dy}),
        engine::CallStep::create([this, opened] {
            // Unlocked first, so that an owner who locks the door from the callback keeps it locked.
            _isAnimation = false;
            // Run from a copy: the callback may set another one.
            if (DoorCallback callback = _doorCallback) callback(opened);
        }),
    }));
}

void IcePopFreezer::showIceAnimation(float seconds) {
    // Earlier frost goes first, so repeated calls do not pile up layers.
    _doorButton->removeChildByName(kFrostName);
    engine::Sprite* frost = engine::Sprite::create("ice_door.png");
    if (!frost) return;
    const engine::Size door = _doorButton->getContentSize();
    frost->setPosition(door.width / 2, door.height / 2);
    _doorButton->addChild(frost, kFrostZOrder, kFrostName);
    // Starts unseen, so that the fade brings the frost in gradually over the given seconds.
    frost->setOpacity(0);
    frost->runAction(engine::FadeIn::create(seconds));
}
