/*
 * Draws the machine and turns a release of its button into a call of the owner's callback. The
 * press itself never changes the light: the owner does that through turnOnMachine and
 * turnOffMachine, which need a successful init.
 */
#include "Widget/IcePopDrinkMachine.h"

#include "App/AppManager.h"
#include "Scene/SceneParts.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr int kBodyZOrder = 1;
constexpr int kButtonZOrder = 2;
constexpr int kLightZOrder = 3;
const engine::Vec2 kLightPosition(-19, 155);
const engine::Vec2 kButtonPosition(58, 155);

}  // namespace

IcePopDrinkMachine::~IcePopDrinkMachine() = default;

bool IcePopDrinkMachine::init() {
    if (!BaseNode::init()) return false;
    engine::Sprite* body = SceneParts::addSprite(this, "coffee_machine.png", {0, 0}, kBodyZOrder);
    _lightSprite = SceneParts::addSprite(this, "off.png", kLightPosition, kLightZOrder);
    // The light is required because both switch methods use it unchecked. A null body is let
    // through and merely leaves the content size unset.
    if (!_lightSprite) return false;
    engine::ImageButton* button = engine::ImageButton::create("on_1.png");
    if (!button) return false;
    button->setPosition(kButtonPosition);
    button->setTouchCallback([this](engine::Widget*, engine::Widget::TouchEventType type) {
        // Other touch events are dropped, so one press gives one call, at its release.
        if (type != engine::Widget::TouchEventType::Ended) return;
        // From a copy: the scene may replace the callback from inside it.
        if (std::function<void()> pressed = _machineCallback) pressed();
    });
    addChild(button, kButtonZOrder);
    if (body) setContentSize(body->getContentSize());
    return true;
}

void IcePopDrinkMachine::turnOnMachine() {
    AppManager::getInstance()->playEffect("start.mp3");
    _lightSprite->setTexture("on.png");
}

void IcePopDrinkMachine::turnOffMachine() { _lightSprite->setTexture("off.png"); }
