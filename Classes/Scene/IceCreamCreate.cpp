/*
 * Plays the peeling step as a chain of callbacks: the end of the tablecloth's slide calls
 * showSandwich, the end of the peel calls finishPeel, and that brings out next. What the sandwich
 * looks like comes from the two numbers the choosers left in AppManager. The peel itself is the
 * sandwich's own work; this scene sets the table, adds the arrow and waits for the finish
 * callback.
 */
#include "Scene/IceCreamCreate.h"

#include "App/AppManager.h"
#include "Scene/IceCreamDecoration.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/IceCreamSandwich.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

using engine::Vec2;

constexpr int kBackgroundZOrder = 1;
constexpr int kDeskZOrder = 2;
constexpr int kTableclothZOrder = 3;
constexpr int kSandwichZOrder = 10;
constexpr int kGuideZOrder = 11;

// Design points.
const Vec2 kTableclothDesign(320.0f, 340.0f);
const Vec2 kSandwichDesign(338.0f, 390.0f);
// The arrow stands 20 right of the middle, over the cream.
constexpr float kGuideRightOfMiddle = 20.0f;
constexpr float kGuideDesignY = 355.0f;

constexpr float kTableclothWaitSeconds = 1.1f;
constexpr float kTableclothSlideSeconds = 0.6f;
constexpr float kGuideWaitSeconds = 1.0f;
constexpr float kGuideFadeSeconds = 0.3f;
constexpr float kGuidePulseScale = 1.1f;
constexpr float kGuidePulseHalfSeconds = 0.2f;
// Counted within the loop, so the arrow beats once every 0.2 + 0.2 + 5.0 = 5.4 s.
constexpr float kGuidePulseRestSeconds = 5.0f;

}  // namespace

bool IceCreamCreate::init() {
    if (!BaseScene::init()) return false;

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::ScaledOut,
                                 [] { StepFrame::goForward<IceCreamDecoration>(); });
    refreshButtonsPosition();

    const engine::Size size = getContentSize();
    SceneParts::addSprite(this, "ice_cream_bg.png", {size.width / 2, size.height / 2}, kBackgroundZOrder);

    SceneParts::addRisingDesk(this, _designOffsetY, kDeskZOrder);

    // Worked out once and used twice, as the place where the sprite is created and as the end of
    // its slide.
    const Vec2 tableclothRest(_designOffsetX + kTableclothDesign.x, _designOffsetY + kTableclothDesign.y);
    engine::Sprite* tablecloth = SceneParts::addSprite(this, "tablecloth.png", tableclothRest, kTableclothZOrder);
    // The slide's last step is what calls showSandwich. With no cloth to slide, the call is made
    // here, or the sandwich would not appear.
    if (!tablecloth) {
        showSandwich();
        return true;
    }
    // Changes x alone, so the cloth slides level. With the anchor in the middle, a 600-wide cloth
    // starts centred at -600 with its right edge at -300, well out of view.
    tablecloth->setPositionX(-tablecloth->getContentSize().width);
    tablecloth->runAction(engine::Sequence::create({
        engine::Delay::create(kTableclothWaitSeconds),
        SceneParts::createEasedMove(kTableclothSlideSeconds, tableclothRest),
        engine::CallStep::create([this] { showSandwich(); }),
    }));
    return true;
}

void IceCreamCreate::showSandwich() {
    auto* sandwich = BaseNode::create<IceCreamSandwich>();
    if (!sandwich) return;
    AppManager* app = AppManager::getInstance();
    // Both numbers go in just as the choosers stored them: the cookie's is the one in its icon's
    // name, the cream's runs from 1 to 20.
    sandwich->setupWithIndex(app->getIceCreamCookieIndex(), app->getIceCreamCreamIndex());
    sandwich->setPosition(_designOffsetX + kSandwichDesign.x, _designOffsetY + kSandwichDesign.y);
    addChild(sandwich, kSandwichZOrder);
    // Set before the sandwich is shown, so that the end of the peel cannot come while nobody
    // listens.
    sandwich->setFinishCallback([this] { finishPeel(); });

    // The arrow is there, unseen, from now on: a swipe before it shows still takes it away.
    const engine::Size size = getContentSize();
    if (engine::Sprite* guide = engine::Sprite::create("arrow.png")) {
        guide->setPosition(size.width / 2 + kGuideRightOfMiddle, _designOffsetY + kGuideDesignY);
        guide->setOpacity(0);
        // No pointer to the arrow is kept here. Other code can reach it by this name among the
        // scene's children, so the name must not change on its own.
        addChild(guide, kGuideZOrder, "guide");
        // The endless pulse has to be the last step, since a step after it would never get its
        // turn.
        guide->runAction(engine::Sequence::create({
            engine::Delay::create(kGuideWaitSeconds),
            engine::FadeIn::create(kGuideFadeSeconds),
            engine::RepeatForever::create(engine::Sequence::create({
                engine::ScaleTo::create(kGuidePulseHalfSeconds, kGuidePulseScale),
                engine::ScaleTo::create(kGuidePulseHalfSeconds, 1.0f),
                engine::Delay::create(kGuidePulseRestSeconds),
            })),
        }));
    }
    // Comes last, with the callback and the arrow already in place.
    sandwich->showWithAnimation(true);
}

void IceCreamCreate::finishPeel() {
    StepFrame::celebrateStepDone(this);
    StepFrame::showScaledOutButton(_topRightButton, StepFrame::ShowWhen::Always);
}
