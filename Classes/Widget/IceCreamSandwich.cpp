#include "Widget/IceCreamSandwich.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "App/AppManager.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/math/Rect.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Vec2;

constexpr int kBottomCookieZOrder = 1;
constexpr int kIcingZOrder = 2;
constexpr int kSkinZOrder = 3;
constexpr int kTopCookieZOrder = 5;
constexpr int kPaperZOrder = 6;
constexpr int kSprinkleZOrder = 6;
// The sprinkle is found again by this tag; a new one replaces it.
constexpr int kSprinkleTag = 123;

// Resting places, in the sandwich's own space.
const Vec2 kTopCookieRest(-5.0f, 55.0f);
const Vec2 kBottomCookieRest(0.0f, -42.0f);
const Vec2 kCreamRest(0.0f, 0.0f);
const Vec2 kSprinklePosition(-2.0f, -25.0f);
// Every part drops in from here, one after the other.
const Vec2 kDropStart(0.0f, 150.0f);
constexpr float kDropSeconds = 0.3f;

// The paper's flight off the cream, and the stencil's wipe over the skin.
const Vec2 kPaperStart(-116.0f, -11.0f);
const Vec2 kPaperControl1(58.0f, -55.0f);
const Vec2 kPaperControl2(210.5f, -47.0f);
const Vec2 kPaperEnd(240.0f, 5.0f);
constexpr float kPaperSeconds = 2.14f;
constexpr float kWipeSeconds = 2.0f;
// How far right a swipe must go, strictly, to peel.
constexpr float kSwipeMinX = 100.0f;

// The picture of that file, or an empty sprite when it cannot be loaded (the cache says so), so
// that a missing picture leaves a gap rather than a broken sandwich.
engine::Sprite* pictureOrEmpty(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

// The part shows at the top and drops to its resting place, then `then` runs.
void dropIn(engine::Node* part, const Vec2& rest, std::function<void()> then) {
    part->setPosition(kDropStart);
    part->setVisible(true);
    part->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::MoveTo::create(kDropSeconds, rest), engine::Easing::exponentialOut()),
         engine::CallStep::create(std::move(then))}));
}

}  // namespace

bool IceCreamSandwich::init() {
    if (!BaseNode::init()) return false;
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(false);
    using namespace std::placeholders;
    listener->onTouchBegan = std::bind(&IceCreamSandwich::onTouchBegan, this, _1, _2);
    listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener->onTouchEnded = std::bind(&IceCreamSandwich::onTouchEnded, this, _1, _2);
    listener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    getEventDispatcher()->addSceneGraphListener(listener, this);
    return true;
}

void IceCreamSandwich::setupWithIndex(int cookieIndex, int creamIndex) {
    removeAllChildren();
    _isPeeling = false;
    _isPeeled = false;
    const std::string cookie = std::to_string(cookieIndex);
    const std::string cream = std::to_string(creamIndex);

    _topCookie = pictureOrEmpty("cookie_topping" + cookie + ".png");
    _topCookie->setPosition(kTopCookieRest);
    _bottomCookie = pictureOrEmpty("cookie_bottom" + cookie + ".png");
    _bottomCookie->setPosition(kBottomCookieRest);
    _icing = pictureOrEmpty("icing2_" + cream + ".png");
    _icing->setPosition(kCreamRest);

    // The stencil waits left of the cream; sliding over it, it wipes the skin away.
    engine::Sprite* stencil = pictureOrEmpty("icecream_mask.png");
    stencil->setPosition(-_icing->getContentSize().width, 0.0f);
    _creamSkin = engine::ClippingNode::create(stencil);
    _creamSkin->addChild(pictureOrEmpty("icing1_" + cream + ".png"));
    _creamSkin->setInverted(true);
    _creamSkin->setPosition(kCreamRest);

    addChild(_topCookie, kTopCookieZOrder);
    addChild(_bottomCookie, kBottomCookieZOrder);
    addChild(_icing, kIcingZOrder);
    addChild(_creamSkin, kSkinZOrder);
    for (engine::Node* part : parts()) part->setVisible(false);
}

std::array<engine::Node*, 4> IceCreamSandwich::parts() const {
    return {_topCookie, _bottomCookie, _icing, _creamSkin};
}

void IceCreamSandwich::showWithAnimation(bool animated) {
    if (!_creamSkin) return;
    if (!animated) {
        _topCookie->setPosition(kTopCookieRest);
        _bottomCookie->setPosition(kBottomCookieRest);
        _icing->setPosition(kCreamRest);
        _creamSkin->setPosition(kCreamRest);
        for (engine::Node* part : parts()) part->setVisible(true);
        return;
    }
    dropIn(_bottomCookie, kBottomCookieRest, [this] {
        dropIn(_icing, kCreamRest, [] {});
        dropIn(_creamSkin, kCreamRest, [this] { dropIn(_topCookie, kTopCookieRest, [] {}); });
    });
}

void IceCreamSandwich::removeCreamSkin(bool animated) {
    if (!_creamSkin) return;
    if (!animated) {
        _creamSkin->setVisible(false);
        return;
    }
    AppManager::getInstance()->playEffect("19_remove.mp3");
    engine::Sprite* paper = pictureOrEmpty("paper1.png");
    paper->setPosition(kPaperStart);
    addChild(paper, kPaperZOrder);
    _isPeeling = true;
    paper->runAction(engine::Sequence::create(
        {engine::BezierBy::create(kPaperSeconds, kPaperControl1, kPaperControl2, kPaperEnd),
         engine::CallStep::create([this, paper] { finishPeel(paper); })}));
    _creamSkin->getStencil()->runAction(engine::MoveTo::create(kWipeSeconds, Vec2::ZERO));
}

void IceCreamSandwich::finishPeel(engine::Sprite* paper) {
    paper->removeFromParent();
    _isPeeling = false;
    _isPeeled = true;
    // Run from a copy: the owner may hand the sandwich a new callback from inside it.
    const FinishCallback callback = _finishCallback;
    if (callback) callback();
}

void IceCreamSandwich::showSprinkle(const std::string& file) {
    removeChildByTag(kSprinkleTag);
    engine::Sprite* sprinkle = pictureOrEmpty(file);
    sprinkle->setPosition(kSprinklePosition);
    addChild(sprinkle, kSprinkleZOrder, kSprinkleTag);
}

void IceCreamSandwich::setFinishCallback(const FinishCallback& callback) { _finishCallback = callback; }

bool IceCreamSandwich::takesSwipe() const {
    return _creamSkin && _creamSkin->isVisible() && !_isPeeling && !_isPeeled;
}

engine::Rect IceCreamSandwich::getSwipeBox() const {
    if (!_icing) return {};
    const engine::Size& box = _icing->getContentSize();
    return {-box.width / 2, -box.height / 2, box.width, box.height};
}

bool IceCreamSandwich::onTouchBegan(engine::Touch* touch, engine::Event*) {
    return takesSwipe() && getSwipeBox().containsPoint(convertTouchToNodeSpace(touch));
}

void IceCreamSandwich::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch->getLocation().x - touch->getStartLocation().x <= kSwipeMinX) return;
    if (engine::Node* parent = getParent()) parent->removeChildByName("guide");
    removeCreamSkin(true);
}
