/*
 * Builds the dispenser from layered sprites and runs it on touches and timed actions. A touch on
 * the flavour button opens the picker, whose answer fills the tank, sets _flavorIndex and swaps
 * the button's picture; a touch on the lever then starts a move whose last step makes the pour
 * report. _flavorIndex and _isPouring carry the state between these paths, and the button's
 * enabled flag governs the lever as well. The timed steps hold a bare pointer to the machine, and
 * init() must have succeeded before a flavour is picked or the lever moved, since both rely on the
 * sprites it makes.
 */
#include "Widget/SlushyMachine.h"

#include <new>
#include <string>

#include "App/AppManager.h"
#include "App/Utils.h"
#include "Layer/SlushyChooseFlavor.h"
#include "Scene/SceneParts.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr int kBackZOrder = 1;
constexpr int kTankZOrder = 2;
constexpr int kFrontZOrder = 3;
constexpr int kButtonZOrder = 4;
constexpr int kLeverBaseZOrder = 4;
constexpr int kLeverZOrder = 5;
constexpr int kHintZOrder = 20;

constexpr engine::Vec2 kFlavorButtonPosition{0.0f, 164.0f};
constexpr engine::Vec2 kLeverBasePosition{0.0f, -64.0f};
// Where the lever rests when it is up.
constexpr engine::Vec2 kLeverUpPosition{-12.0f, -15.0f};
constexpr engine::Vec2 kLeverDownBy{0.0f, -20.0f};
constexpr engine::Vec2 kLeverHintOffset{40.0f, -2.0f};
constexpr engine::Vec2 kButtonHintAnchor{0.25f, 0.8f};

constexpr float kLeverSeconds = 0.3f;
constexpr float kButtonPulseSeconds = 1.5f;
constexpr float kButtonPulseScale = 1.1f;
constexpr float kButtonFadeInSeconds = 0.3f;
constexpr float kTankFadeInSeconds = 0.3f;
constexpr float kTankRockSeconds = 0.6f;
constexpr float kTankRockDegrees = 3.0f;
// The dial's hand turns 2 degrees every 0.1 s once a flavour is in.
constexpr float kDialStepSeconds = 0.1f;
// At 0.1 s a step this is 20 degrees a second, a full turn in 18 s.
constexpr float kDialStepDegrees = 2.0f;
constexpr int kDialActionTag = 123;
constexpr float kStencilAlphaThreshold = 0.9f;

constexpr const char* kPourLoop = "24_slushy machine.mp3";
constexpr const char* kButtonHintName = "switchfinger";
constexpr const char* kLeverHintName = "switchfinger2";
constexpr const char* kHintPicture = "finger2.png";

}  // namespace

SlushyMachine* SlushyMachine::create() {
    return engine::createAutoreleased(new (std::nothrow) SlushyMachine(),
                                      [](SlushyMachine* machine) { return machine->init(); });
}

bool SlushyMachine::init() {
    if (!Node::init()) return false;
    if (!SceneParts::addSprite(this, "juicer1_2.png", {0, 0}, kBackZOrder) ||
        !SceneParts::addSprite(this, "juicer1_1.png", {0, 0}, kFrontZOrder) ||
        !SceneParts::addSprite(this, "instrument_2.png", {0, 0}, kFrontZOrder)) {
        return false;
    }

    _flavorButton = engine::ImageButton::create("btn_flavor.png", "btn_flavor.png", "");
    if (!_flavorButton) return false;
    _flavorButton->setPosition(kFlavorButtonPosition);
    _flavorButton->runAction(SceneParts::createPulse(kButtonPulseSeconds, kButtonPulseScale));
    engine::Sprite* buttonHint = engine::Sprite::create(kHintPicture);
    if (!buttonHint) return false;
    buttonHint->setAnchorPoint(kButtonHintAnchor);
    const engine::Size buttonSize = _flavorButton->getContentSize();
    buttonHint->setPosition(buttonSize.width / 2, buttonSize.height / 2);
    buttonHint->runAction(SceneParts::createHintPulse());
    _flavorButton->addChild(buttonHint, kHintZOrder, kButtonHintName);
    _flavorButton->setTouchCallback([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) openFlavorPicker();
    });
    addChild(_flavorButton, kButtonZOrder);

    _switchSprite = SceneParts::addSprite(this, "switch_1.png", kLeverUpPosition, kLeverZOrder);
    if (!_switchSprite || !SceneParts::addSprite(this, "switch_2.png", kLeverBasePosition, kLeverBaseZOrder)) {
        return false;
    }
    _instrumentSprite = SceneParts::addSprite(this, "instrument_1.png", {0, 0}, kFrontZOrder);
    if (!_instrumentSprite) return false;

    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    // A cancelled touch must raise the lever too: otherwise _isPouring would stay true and
    // onTouchBegan would refuse the touches that follow.
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addSceneGraphListener(listener, this);
    return true;
}

void SlushyMachine::setStartPourCallback(const PourCallback& callback) { _startPourCallback = callback; }

void SlushyMachine::setStopPourCallback(const PourCallback& callback) { _stopPourCallback = callback; }

void SlushyMachine::openFlavorPicker() {
    AppManager::getInstance()->playEffect("select.mp3");
    _flavorButton->removeChildByName(kButtonHintName);
    SlushyChooseFlavor::showWithCallback([this](int flavorNumber) { pickFlavor(flavorNumber); }, getParent());
}

void SlushyMachine::pickFlavor(int flavorNumber) {
    setupWithFlavorIndex(flavorNumber);
    const std::string picture = "taste_" + std::to_string(flavorNumber) + ".png";
    // The zero-length fade hides the button at once, so the picture changes unseen and then fades
    // in over 0.3 s. For flavour 7 the button gets taste_7.png while the tank shows taste1_7.png.
    _flavorButton->runAction(engine::Sequence::create({
        engine::FadeOut::create(0.0f),
        engine::CallStep::create([this, picture] {
            _flavorButton->setNormalImage(picture);
            _flavorButton->setSelectedImage(picture);
        }),
        engine::FadeIn::create(kButtonFadeInSeconds),
        engine::CallStep::create([this] { startAfterFirstFlavor(); }),
    }));
    // Set now rather than at the end of the fade, so the lever accepts a touch while the button is
    // still fading in.
    _flavorIndex = flavorNumber;
}

void SlushyMachine::startAfterFirstFlavor() {
    // The endless turn doubles as the mark that the first flavour is done. Stopping the dial's
    // actions elsewhere would make the next pick show the lever hint again.
    if (_instrumentSprite->getActionByTag(kDialActionTag)) return;
    engine::Action* turning = engine::RepeatForever::create(engine::RotateBy::create(kDialStepSeconds, kDialStepDegrees));
    turning->setTag(kDialActionTag);
    _instrumentSprite->runAction(turning);
    // The button has been found: it stops pulsing where it is, and the hint moves to the lever.
    _flavorButton->stopAllActions();
    if (engine::Sprite* leverHint = SceneParts::addSprite(this, kHintPicture, kLeverUpPosition + kLeverHintOffset,
                                                          kHintZOrder)) {
        leverHint->setName(kLeverHintName);
        leverHint->runAction(SceneParts::createHintPulse());
    }
}

void SlushyMachine::setupWithFlavorIndex(int flavorNumber) {
    if (_tankClip) {
        _tankClip->removeFromParent();
        // Cleared because the creation below can fail and return early; a later call would
        // otherwise remove a node already gone.
        _tankClip = nullptr;
    }
    engine::Sprite* stencil = engine::Sprite::create("slush_mask.png");
    engine::Sprite* slush = engine::Sprite::create("taste1_" + std::to_string(flavorNumber) + ".png");
    _tankClip = engine::ClippingNode::create(stencil);
    if (!_tankClip) return;
    _tankClip->setAlphaThreshold(kStencilAlphaThreshold);
    if (slush) {
        slush->setOpacity(0);
        slush->runAction(engine::FadeIn::create(kTankFadeInSeconds));
        // Runs beside the fade. The two turns cancel out, so each 1.2 s round ends at its starting
        // angle and the rocking does not drift.
        slush->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::RotateBy::create(kTankRockSeconds, kTankRockDegrees),
            engine::RotateBy::create(kTankRockSeconds, -kTankRockDegrees),
        })));
        _tankClip->addChild(slush);
    }
    addChild(_tankClip, kTankZOrder);
}

bool SlushyMachine::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Refused until the lever is back up from the last pour, while the machine is switched off,
    // and before a flavour is chosen.
    if (_isPouring || !_flavorButton->isEnabled() || _flavorIndex == -1) return false;
    // The lever hint has done its work once the player reaches for the machine.
    removeChildByName(kLeverHintName);
    if (!Utils::hitTest(_switchSprite, _switchSprite->convertTouchToNodeSpace(touch))) return false;
    startPourJuice();
    return true;
}

void SlushyMachine::onTouchEnded(engine::Touch*, engine::Event*) {
    // The sound stops with the release, without waiting for the lever; the stop in stopPourJuice
    // covers a switch-off, which does not come through here.
    AppManager::getInstance()->stopLoopEffect(kPourLoop);
    if (_isPouring) stopPourJuice();
}

void SlushyMachine::startPourJuice() {
    _isPouring = true;
    // The move is relative, so the lever must be at rest at (-12, -15): it goes to (-12, -35), and
    // a second call there would push it lower still.
    _switchSprite->runAction(engine::Sequence::create({
        engine::MoveBy::create(kLeverSeconds, kLeverDownBy),
        engine::CallStep::create([this] {
            AppManager::getInstance()->playLoopEffect(kPourLoop);
            if (_startPourCallback) _startPourCallback(_flavorIndex);
        }),
    }));
}

void SlushyMachine::stopPourJuice() {
    // Released after 0.1 s, the lever is still on its way down and the start has not been
    // reported. Dropping its actions cancels that report, yet the stop is still reported, so a
    // stop callback must cope with having had no start.
    _switchSprite->stopAllActions();
    _switchSprite->runAction(engine::Sequence::create({
        engine::MoveTo::create(kLeverSeconds, kLeverUpPosition),
        engine::CallStep::create([this] {
            AppManager::getInstance()->stopLoopEffect(kPourLoop);
            if (_stopPourCallback) _stopPourCallback(_flavorIndex);
            // Cleared last, so onTouchBegan accepts no new pour until the stop has been reported.
            _isPouring = false;
        }),
    }));
}

void SlushyMachine::setEnable(bool enable) {
    _flavorButton->setEnabled(enable);
    // Called even when nothing is pouring. If the lever is already rising, the rise restarts and
    // its pending report gives way to the new one, so one report comes instead of two.
    if (!enable) stopPourJuice();
}
