#include "Model/ComponentDrink.h"

#include <cmath>

#include "App/AppManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace {

// The tick always counts a sixtieth of a second, whatever time really passed.
constexpr float kTickSeconds = 1.0f / 60.0f;
// A shorter hold on the straw does not drink.
constexpr float kHoldBeforeDrinkingSeconds = 0.2f;
// The straw's strip starts at the top of the full liquid and reaches this far up.
constexpr float kStrawStripHeight = 130.0f;
// The liquid counts as gone once it is this close to sinking wholly below the mask.
constexpr float kEmptyMarginPoints = 3.0f;
constexpr float kMaskOffsetY = 42.0f;
constexpr float kMaskAlphaThreshold = 0.1f;
// Above the back of the cup and the straw, below the cup's front.
constexpr int kClippingZ = 2;
const char* const kSlurpSound = "drink.mp3";
const char* const kTickKey = "drinkTimer";

}  // namespace

ComponentDrink::~ComponentDrink() {
    // Leaving the screen with a finger on the straw sends no touch end: the slurp must stop here.
    if (_isDrinking) stopDrinking();
    removeTouchListener(_touchListener);
}

bool ComponentDrink::init() {
    if (!ComponentBase::init()) return false;
    setName("drink");
    using namespace std::placeholders;
    _touchListener = addTouchListener(std::bind(&ComponentDrink::onTouchBegan, this, _1, _2), nullptr,
                                      std::bind(&ComponentDrink::onTouchEnded, this, _1, _2),
                                      std::bind(&ComponentDrink::onTouchEnded, this, _1, _2));
    return true;
}

void ComponentDrink::setupWithDrinkSprite(engine::Sprite* drinkSprite, engine::Sprite* maskSprite,
                                          const Callback& doneCallback) {
    engine::Node* owner = getOwner();
    ENGINE_ASSERT(owner, "Must set owner first!");
    ENGINE_ASSERT(drinkSprite, "DrinkSprite must not be nil!");
    ENGINE_ASSERT(maskSprite, "MaskSprite must not be nil!");
    if (!owner || !drinkSprite || !maskSprite) return;

    _doneCallback = doneCallback;
    _drinkSprite.reset(drinkSprite);
    _maskSprite.reset(maskSprite);
    _clippingNode.reset(engine::ClippingNode::create());
    owner->addChild(_clippingNode.get(), kClippingZ);
    _maskSprite->setPosition(0, kMaskOffsetY);
    _clippingNode->setStencil(_maskSprite.get());
    _clippingNode->addChild(_drinkSprite.get());
    _clippingNode->setAlphaThreshold(kMaskAlphaThreshold);
    // The tick lives as long as the owner; it finds the component by name each time, so it does
    // nothing once the component has been taken off.
    owner->schedule(
        [owner](float seconds) {
            auto* drinker = dynamic_cast<ComponentDrink*>(owner->getComponent("drink"));
            if (drinker) drinker->drinkTimer(seconds);
        },
        kTickKey, kTickSeconds);
}

void ComponentDrink::reset() {
    engine::Node* liquidNode = liquid();
    if (liquidNode) liquidNode->setPosition(0, 0);
}

void ComponentDrink::drinkTimer(float) {
    if (!_isDrinking) return;
    _holdSeconds += kTickSeconds;
    if (_holdSeconds < kHoldBeforeDrinkingSeconds) return;
    // Starts the loop the first time; later calls find it playing and start nothing new.
    AppManager::getInstance()->playLoopEffect(kSlurpSound);
    drink();
}

void ComponentDrink::drink() {
    engine::Node* liquidNode = liquid();
    if (!liquidNode) return;
    if (std::fabs(liquidNode->getPositionY()) > liquidNode->getContentSize().height) return;
    liquidNode->setPosition(liquidNode->getPositionX(), liquidNode->getPositionY() - 1);
    if (isEmpty() && _doneCallback) {
        stopDrinking();
        runCallback(_doneCallback);
    }
}

bool ComponentDrink::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isSetUp() || !acceptsTouches() || isEmpty()) return false;
    // The strip stays where the full liquid's top is, however far the liquid has sunk.
    const engine::Size& size = _drinkSprite->getContentSize();
    const engine::Rect strip(-size.width / 2, size.height / 2, size.width, kStrawStripHeight);
    if (!strip.containsPoint(getOwner()->convertTouchToNodeSpace(touch))) return false;
    _holdSeconds = 0.0f;
    _isDrinking = true;
    return true;
}

void ComponentDrink::onTouchEnded(engine::Touch*, engine::Event*) { stopDrinking(); }

void ComponentDrink::stopDrinking() {
    _isDrinking = false;
    AppManager::getInstance()->stopLoopEffect(kSlurpSound);
}

bool ComponentDrink::isEmpty() const {
    const engine::Node* liquidNode = liquid();
    return liquidNode && liquidNode->getPositionY() < kEmptyMarginPoints - _maskSprite->getContentSize().height;
}

engine::Node* ComponentDrink::liquid() const {
    if (!isSetUp() || _clippingNode->getChildren().empty()) return nullptr;
    return _clippingNode->getChildren().front();
}
