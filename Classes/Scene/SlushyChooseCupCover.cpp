/*
 * Lets the player pick a lid from a wheel seen through a clipping window and drops a copy of it
 * onto the cup chosen earlier. init builds the table, the window and the wheel of twenty lids;
 * showCup runs once the table is up and reads the cup's number from AppManager. A selection on the
 * wheel goes to chooseLid, which stores the lid's number, disables the wheel and starts the copy's
 * flight; landLid ends the flight, brings the lid on the wheel back and enables the wheel again.
 */
#include "Scene/SlushyChooseCupCover.h"

#include <string>

#include "App/AppManager.h"
#include "Scene/SceneParts.h"
#include "Scene/SlushyCreate.h"
#include "Scene/SlushyTable.h"
#include "Scene/StepFrame.h"
#include "Widget/CircleScrollView.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr int kShadowZOrder = 4;
constexpr int kCupZOrder = 5;
constexpr int kWheelFrameZOrder = 6;
constexpr int kWindowZOrder = 7;
constexpr int kWheelZOrder = 10;
constexpr int kFlyingLidZOrder = 11;

constexpr float kCupDesignY = 340.0f;
constexpr float kCupScale = 0.8f;
constexpr float kCupGrowSeconds = 0.3f;
constexpr engine::Vec2 kShadowOffset{-45.0f, -100.0f};

constexpr float kWindowDesignY = 480.0f;
constexpr float kWindowAlphaThreshold = 0.9f;
// The wheel's centre sits below the window's middle, so only its upper lids show through it.
constexpr engine::Vec2 kWheelInWindow{0.0f, -90.0f};
constexpr float kWheelRadius = 230.0f;
// A drag may begin this far inside or outside the circle of lids.
constexpr float kWheelRingHalfWidth = 65.0f;
constexpr int kLids = 20;
constexpr float kLidOnWheelScale = 0.6f;
// The opening spin brings the third lid once round to the bottom.
constexpr int kOpeningSpinItem = 2;
constexpr float kOpeningSpinRadians = 6.2831855f;

// The chosen lid grows off the wheel, waits, then drops onto the cup.
constexpr float kLidGrowSeconds = 0.3f;
constexpr float kLidWaitSeconds = 0.3f;
constexpr float kLidDropSeconds = 0.3f;
// The drop is relative, so the landing place depends on where the lid starts. One at the top of
// the circle, at design height 480 - 90 + 230 = 620, comes down to 480, which is 140 above the
// cup's centre.
constexpr engine::Vec2 kLidDropBy{0.0f, -140.0f};
constexpr float kLidOnCupScale = 0.85f;
constexpr float kItemFadeInSeconds = 0.3f;

}  // namespace

bool SlushyChooseCupCover::init() {
    if (!BaseScene::init()) return false;
    const float oy = _designOffsetY;
    const engine::Size size = getContentSize();

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::ScaledOut,
                                 [] { StepFrame::goForward<SlushyCreate>(); });
    refreshButtonsPosition();

    if (!SlushyTable::addTo(this, [this] { showCup(); })) return false;

    const engine::Vec2 windowPosition(size.width / 2, oy + kWindowDesignY);
    SceneParts::addSprite(this, "select_lid0.png", windowPosition, kWheelFrameZOrder);
    // The second picture serves as the stencil: the wheel, a child of this node, shows only where
    // the stencil is opaque enough for the alpha threshold, while the frame sprite above stays
    // outside the clipping.
    engine::ClippingNode* window = engine::ClippingNode::create(engine::Sprite::create("select_lid1.png"));
    CircleScrollView* wheel = CircleScrollView::create();
    if (!window || !wheel) return false;
    window->setPosition(windowPosition);
    window->setAlphaThreshold(kWindowAlphaThreshold);
    addChild(window, kWindowZOrder);

    wheel->setPosition(kWheelInWindow);
    wheel->setRadius(kWheelRadius);
    // With a radius of 230 and a half width of 65, a drag may begin between 165 and 295 from the
    // wheel's centre.
    wheel->setNearDistance(kWheelRadius - kWheelRingHalfWidth);
    wheel->setFarDistance(kWheelRadius + kWheelRingHalfWidth);
    wheel->setSelectItemCallback([this, wheel](engine::Node* item) { chooseLid(wheel, item); });
    window->addChild(wheel, kWheelZOrder);
    for (int lid = 1; lid <= kLids; ++lid) {
        engine::Sprite* item = engine::Sprite::create("cup_on" + std::to_string(lid) + ".png");
        if (!item) return false;
        item->setScale(kLidOnWheelScale);
        // The tag is the lid's number less one, the same as its place in the push order; chooseLid
        // adds the one back.
        item->setTag(lid - 1);
        wheel->pushCustomItem(item);
    }
    // The spin names its item by index, so it has to come after the loop has filled the wheel.
    wheel->scrollItemTo(kOpeningSpinItem, kOpeningSpinRadians);
    return true;
}

void SlushyChooseCupCover::showCup() {
    const std::string picture = "cup_down" + std::to_string(AppManager::getInstance()->getSlushyCupIndex()) + ".png";
    engine::Sprite* cup = SceneParts::addSprite(this, picture, {getContentSize().width / 2, _designOffsetY + kCupDesignY},
                                                kCupZOrder);
    if (!cup) return;
    cup->setScale(0.0f);
    // The shadow is added only after the cup has grown to 0.8, so it does not lie there at full
    // size beside a tiny cup. Its centre goes 45 to the left of the cup's and 100 below it.
    cup->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kCupGrowSeconds, kCupScale),
        engine::CallStep::create([this, cup] {
            SceneParts::addSprite(this, "cup_shadow.png", cup->getPosition() + kShadowOffset, kShadowZOrder);
        }),
    }));
}

void SlushyChooseCupCover::chooseLid(CircleScrollView* wheel, engine::Node* item) {
    if (!item) return;
    // The wheel rests until the lid is on the cup and back on the wheel.
    wheel->setEnable(false);
    // The lid from the previous choice is found by its tag, so no pointer to it is kept; the new
    // copy takes over the same tag.
    removeChildByTag(kChosenLidTag);
    // The lid on the wheel is made transparent rather than removed, which keeps its place in the
    // circle and its tag while the copy seems to lift off from it.
    item->setOpacity(0);
    // Pictures and AppManager count lids from 1: the item with tag 4 is lid 5 and shows
    // "cup_on5.png".
    const int lidNumber = item->getTag() + 1;
    AppManager::getInstance()->setSlushyCoverIndex(lidNumber);

    engine::Sprite* lid = engine::Sprite::create("cup_on" + std::to_string(lidNumber) + ".png");
    if (!lid) return;
    const engine::Size itemSize = item->getContentSize();
    lid->setPosition(item->convertToWorldSpace({itemSize.width / 2, itemSize.height / 2}));
    lid->setScale(kLidOnWheelScale);
    addChild(lid, kFlyingLidZOrder, kChosenLidTag);
    // The flight takes 0.3 s to grow, 0.3 s to wait and 0.3 s to drop, so landLid runs 0.9 s after
    // the choice.
    lid->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kLidGrowSeconds, 1.0f),
        engine::Delay::create(kLidWaitSeconds),
        engine::Together::create({
            engine::MoveBy::create(kLidDropSeconds, kLidDropBy),
            engine::ScaleTo::create(kLidDropSeconds, kLidOnCupScale),
        }),
        engine::CallStep::create([this, wheel, item, lid] { landLid(wheel, item, lid); }),
    }));
}

void SlushyChooseCupCover::landLid(CircleScrollView* wheel, engine::Node* item, engine::Node* lid) {
    AppManager::getInstance()->playEffect("suffix.mp3");
    const engine::Size size = lid->getContentSize();
    SceneParts::addBurst(lid, "010write.plist", {size.width / 2, size.height / 2}, 0);
    // The wheel is enabled only after the fade, 1.2 s after the choice, so the lid is fully
    // visible again before the next one can be picked. Enabling it sooner could let a new choice
    // hide a lid whose fade is still running.
    item->runAction(engine::Sequence::create({
        engine::FadeIn::create(kItemFadeInSeconds),
        engine::CallStep::create([wheel] { wheel->setEnable(true); }),
    }));
    StepFrame::showScaledOutButton(_topRightButton, StepFrame::ShowWhen::ScaleIsZero);
}
