/*
 * Runs the cookie pick as a cycle: a touch marks the button, stores the number in AppManager and
 * sends a copy of the cookie to the middle; the landing brings out next and reset; a confirmed
 * reset clears the middle for another round. `_isBusy` is the gate they share, raised while the
 * title comes in, while a cookie flies and once next is pressed. The mask and the flying cookie
 * are not kept as members: they are found again by name, so the two name constants tie
 * chooseCookie, cookieLanded and resetCookie together.
 */
#include "Scene/IceCreamChooseCookie.h"

#include <cstdint>
#include <string>

#include "App/AppManager.h"
#include "App/Utils.h"
#include "Scene/FlavorRowList.h"
#include "Scene/IceCreamChooseCream.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/IcePopFlavorButton.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Vec2;

constexpr int kTitleZOrder = 2;
constexpr int kMaskZOrder = 11;
// Counts among the mask's children, not the scene's, because the burst is added to the mask. The
// cookie at 12 is therefore drawn over the sparkles as well as over the mask.
constexpr int kSparklesZOrder = 11;
constexpr int kCookieZOrder = 12;

// Design points.
constexpr float kTitleDesignY = 960.0f;
constexpr float kLandedCookieScale = 2.0f;
constexpr std::uint8_t kMaskOpacity = 200;

constexpr float kBoardDropWaitSeconds = 0.3f;
constexpr float kTitleWaitSeconds = 3.0f;
constexpr float kTitleGrowSeconds = 1.2f;
constexpr float kTitleElasticPeriod = 0.5f;
// The first row of cookies shows this long after the start.
constexpr float kRowFlyWaitSeconds = 1.2f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kMaskFadeSeconds = 0.3f;
constexpr float kResetSlideSeconds = 0.3f;

constexpr const char* kCookieName = "flavorsprite";
constexpr const char* kMaskName = "masklayer";

// The same number names the icon and is stored as the choice, so the list, the flying cookie and
// AppManager agree without any conversion.
std::string cookieIcon(int cookie) { return SceneParts::numberedFile("topping", cookie, ".png"); }

}  // namespace

// A missing board, title or list makes init fail, as the pick cannot work without them. The music
// starts last, once all three are there.
bool IceCreamChooseCookie::init() {
    if (!BaseScene::init()) return false;
    const float oy = _designOffsetY;
    const engine::Size size = getContentSize();

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::ScaledOut, [this] {
        // Ignores taps while the title or a cookie is still moving. The flag raised next also
        // stops a second tap from leading on twice.
        if (_isBusy) return;
        _isBusy = true;
        StepFrame::goForward<IceCreamChooseCream>();
    });
    // The question may come at any time: the reset does not wait for the scene.
    StepFrame::setupCornerButton(_topRightButton2, "btn_reset.png", StepFrame::ButtonStart::ScaledOut,
                                 [this] { StepFrame::askReset(this, [this] { resetCookie(); }); });
    refreshButtonsPosition();

    StepFrame::addDefaultBackground(this);

    if (!FlavorRowList::addBoard(this, oy, kBoardDropWaitSeconds, "16_banner-appear.mp3")) return false;

    _brandSprite = SceneParts::addSprite(this, "brand_Sandwich.png", {size.width / 2, oy + kTitleDesignY}, kTitleZOrder);
    if (!_brandSprite) return false;
    _brandSprite->setScale(0.0f);
    // Nothing can be picked until the title is in.
    _isBusy = true;
    _brandSprite->runAction(engine::Sequence::create({
        engine::Delay::create(kTitleWaitSeconds),
        engine::CallStep::create([] { AppManager::getInstance()->playEffect("7_choose1.mp3"); }),
        engine::Ease::create(engine::ScaleTo::create(kTitleGrowSeconds, 1.0f),
                             engine::Easing::elasticInOut(kTitleElasticPeriod)),
        engine::CallStep::create([this] { _isBusy = false; }),
    }));

    // The list asks for a button by cookie number and column. The button's callback keeps both by
    // value, so chooseCookie knows what was picked and from which column the flight starts.
    _listView = FlavorRowList::addToScene(this, oy, kRowFlyWaitSeconds, [this](int cookie, int column) {
        return FlavorRowList::createButton(cookieIcon(cookie), cookieIcon(cookie), [this, column, cookie](IcePopFlavorButton* button) {
            chooseCookie(button, column, cookie);
        });
    });
    if (!_listView) return false;

    StepFrame::startFlowMusic();
    return true;
}

void IceCreamChooseCookie::chooseCookie(IcePopFlavorButton* button, int column, int cookie) {
    if (_isBusy) return;
    AppManager* app = AppManager::getInstance();
    app->playEffect("select.mp3");
    // Must come before `_selectedButton` is overwritten, since it is the one record of which
    // button wears the mark. It is null on the first pick and after a reset.
    if (_selectedButton) _selectedButton->changeToUnSelectStyle();
    _isBusy = true;
    button->changeToSelectStyle();
    _selectedButton = button;

    // The start is given to a sprite added to the scene itself, so it has to be a point in the
    // scene and not in the scrolling list.
    const Vec2 start = FlavorRowList::pickStart(_listView, button, column);
    app->setIceCreamCookieIndex(cookie);

    engine::Sprite* flying = SceneParts::addSprite(this, cookieIcon(cookie), start, kCookieZOrder);
    // The mask comes up over the list and blocks it until a reset; the corner buttons stay above it.
    if (engine::ColorLayer* mask = Utils::createMaskLayer(0)) {
        addChild(mask, kMaskZOrder, kMaskName);
        // From clear to 200 of 255, about 78 percent, in the same 0.3 s that the cookie needs to
        // reach the middle.
        mask->runAction(engine::FadeTo::create(kMaskFadeSeconds, kMaskOpacity));
    }
    // Without a picture there is no flight to end in cookieLanded, so it is called directly.
    // Otherwise `_isBusy` would stay raised and next would not come out. The choice has been
    // stored by now.
    if (!flying) {
        cookieLanded();
        return;
    }
    flying->setName(kCookieName);
    const engine::Size size = getContentSize();
    // Move and growth share the first 0.3 s and the full turn takes 0.5 s, so the cookie lands 0.8
    // s after the touch. `_isBusy` stays up until then.
    flying->runAction(engine::Sequence::create({
        engine::Together::create({
            engine::MoveTo::create(kFlightSeconds, {size.width / 2, size.height / 2}),
            engine::ScaleTo::create(kFlightSeconds, kLandedCookieScale),
        }),
        engine::RotateBy::create(kTurnSeconds, 360.0f),
        engine::CallStep::create([this] { cookieLanded(); }),
    }));
}

void IceCreamChooseCookie::cookieLanded() {
    AppManager::getInstance()->playEffect("suffix.mp3");
    // The sparkles go on until the mask they stand on goes.
    if (engine::Node* mask = getChildByName(kMaskName)) {
        const engine::Size size = getContentSize();
        if (engine::ParticleSystem* sparkles =
                SceneParts::addBurst(mask, "finish.plist", {size.width / 2, size.height / 2}, kSparklesZOrder)) {
            sparkles->setDuration(-1);
        }
    }
    _isBusy = false;
    // Next and reset come out together, unless they are out already.
    if (_topRightButton->getScale() < 0.1f) {
        // One button's scale answers for both, because they are shown and hidden as a pair. The
        // test has just been made, so neither call needs a condition of its own.
        StepFrame::showScaledOutButton(_topRightButton, StepFrame::ShowWhen::Always);
        StepFrame::showScaledOutButton(_topRightButton2, StepFrame::ShowWhen::Always);
    }
}

// Undoes what the player sees. The number in AppManager stays as it is until the next pick
// overwrites it.
void IceCreamChooseCookie::resetCookie() {
    StepFrame::hideScaledOutButton(_topRightButton);
    StepFrame::hideScaledOutButton(_topRightButton2);
    if (_selectedButton) {
        _selectedButton->changeToUnSelectStyle();
        // Cleared so that the next pick does not take the mark off this button a second time.
        _selectedButton = nullptr;
    }
    if (engine::Node* mask = getChildByName(kMaskName)) {
        // The removal has to follow the fade. It takes the sparkles along, as they are children of
        // the mask.
        mask->runAction(engine::Sequence::create({engine::FadeOut::create(kMaskFadeSeconds), engine::RemoveSelf::create()}));
    }
    if (engine::Node* cookie = getChildByName(kCookieName)) {
        // The width is that of the unscaled picture, while the cookie rests at scale 2. With its
        // anchor in the middle, a 100-wide cookie shows 200 wide, so a centre at -100 puts its
        // right edge just at 0. A larger landed scale would need a stop further left.
        const Vec2 offScreenLeft(-cookie->getContentSize().width, cookie->getPositionY());
        cookie->runAction(engine::Sequence::create(
            {engine::MoveTo::create(kResetSlideSeconds, offScreenLeft), engine::RemoveSelf::create()}));
    }
}
