/*
 * Runs the treat chooser as a chain of timed steps, each started by the end of the one before.
 * init() builds everything and parks the list off screen; the risen table calls slideInList(),
 * which leads to showListScrolling(), and that frees the scene for taps. A tap goes through
 * onTreatTouched() to openFlow(), which replaces the scene. The busy flag ties the chain together:
 * it is set in init() and by an accepted tap, and cleared when the demo ends or when the next
 * scene cannot be made.
 */
#include "Scene/ChooseScene.h"

#include "App/AppManager.h"
#include "Layer/IcePopBgLayer.h"
#include "Scene/IceCreamChooseCookie.h"
#include "Scene/IcePopChooseCup.h"
#include "Scene/SceneParts.h"
#include "Scene/SlushyChooseCup.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kBackgroundZOrder = 1;
constexpr int kTreeZOrder = 2;
constexpr int kTableZOrder = 5;
// The same z as the table, so the order of adding decides: the list is added later and draws over
// it.
constexpr int kListZOrder = 5;
constexpr int kSparklesZOrder = 2;
constexpr float kListHeight = 370.0f;
constexpr float kListMargin = 30.0f;
constexpr float kListDesignY = 300.0f;
constexpr float kTreeDesignY = 682.0f;

constexpr float kListSlideSeconds = 0.3f;
// The row rests this long once it is in, before it shows how it scrolls.
constexpr float kDemoWaitSeconds = 0.5f;
constexpr float kListScrollSeconds = 0.3f;
// The run back to the left end starts this long after the run to the right end.
constexpr float kDemoTurnSeconds = 0.5f;
// From the start of the demo until the treats can be tapped.
constexpr float kDemoSeconds = 1.2f;
constexpr float kFlowDelaySeconds = 1.0f;
constexpr float kFlowFadeSeconds = 0.5f;

constexpr float kWiggleDegrees = 10.0f;
constexpr float kWiggleQuarterSeconds = 0.2f;
constexpr float kWiggleRestSeconds = 5.0f;

}  // namespace

// Static, so that it can be set before the chooser exists.
bool ChooseScene::needShowCrossAds = false;

bool ChooseScene::init() {
    if (!BaseScene::init()) return false;
    const float oy = _designOffsetY;
    const float width = getContentSize().width;

    if (IcePopBgLayer* background = IcePopBgLayer::create()) addChild(background, kBackgroundZOrder);

    // The table springs up from below the bottom edge; then the list slides in.
    if (!SceneParts::addRisingTable(this, oy, kTableZOrder, [this] { slideInList(); })) return false;

    SceneParts::addSprite(this, "choose_tree.png", {width / 2, oy + kTreeDesignY}, kTreeZOrder);

    // The steps after the table use this pointer unchecked, so a list that cannot be made ends the
    // set-up.
    _listView = engine::ListView::create();
    if (!_listView) return false;
    _listView->setDirection(engine::ListView::Direction::Horizontal);
    _listView->setContentSize({width, kListHeight});
    _listView->setPosition(0, oy + kListDesignY);
    _listView->setItemsMargin(kListMargin);
    _listView->setBounceEnabled(true);
    addChild(_listView, kListZOrder);

    // The order of the entries is the order of the buttons from left to right.
    const struct {
        const char* image;
        Treat treat;
        engine::Vec2 startPosition;
    } treats[] = {
        {"choose3.png", Treat::IcePop, {0, 0}},
        {"choose2.png", Treat::IceCream, {0, -50}},
        {"choose1.png", Treat::Slushy, {0, 0}},
    };
    for (const auto& entry : treats) {
        engine::ImageButton* button = engine::ImageButton::create(entry.image);
        if (!button) return false;
        button->setPosition(entry.startPosition);
        // Copied, because the callback outlives both the loop and the local array.
        const Treat treat = entry.treat;
        button->setTouchCallback([this, treat](engine::Widget* sender, engine::Widget::TouchEventType type) {
            onTreatTouched(sender, type, treat);
        });
        _listView->pushBackCustomItem(button);
    }

    // The row waits off the right edge until the table is up.
    _listView->setPositionX(width + _listView->getContentSize().width);

    // Stays set through the whole entrance, so a tap before the demo is over opens nothing.
    _isBusy = true;

    AppManager::getInstance()->requestBannerAd();
    AppManager::getInstance()->setBannerAdVisible(true);

    // Once the scene runs: coming from home, a cross-promotion ad while the title music goes on;
    // else the music starts.
    runAction(engine::CallStep::create([] {
        if (!needShowCrossAds) {
            AppManager::getInstance()->playBgm("1_music_start.mp3");
            return;
        }
        AppManager::getInstance()->requestCrossPromoAd();
        // Cleared after one use, so the next chooser plays the title music unless the flag is set
        // again.
        needShowCrossAds = false;
    }));
    return true;
}

void ChooseScene::slideInList() {
    AppManager::getInstance()->playEffect("3_slide.mp3");
    // On a layer 640 wide the list starts at 640 + 640 = 1280 and runs to 0. The y is read from
    // the list, so only x changes.
    _listView->runAction(engine::Sequence::create({
        engine::MoveTo::create(kListSlideSeconds, {0, _listView->getPositionY()}),
        engine::Delay::create(kDemoWaitSeconds),
        engine::CallStep::create([this] { showListScrolling(); }),
    }));
}

void ChooseScene::showListScrolling() {
    // The busy flag alone would still let a tap play its sound; with the list off, the player's
    // touches also stay out of the demo.
    _listView->setEnabled(false);
    _listView->scrollToRight(kListScrollSeconds, false);
    _listView->runAction(engine::Sequence::create({
        engine::Delay::create(kDemoTurnSeconds),
        engine::CallStep::create([this] { _listView->scrollToLeft(kListScrollSeconds, false); }),
    }));
    // The run back starts at 0.5 s and takes 0.3 s, so it is over at 0.8 s; the taps come back at
    // 1.2 s, with 0.4 s to spare.
    runAction(engine::Sequence::create({
        engine::Delay::create(kDemoSeconds),
        engine::CallStep::create([this] {
            _listView->setEnabled(true);
            _isBusy = false;
        }),
    }));
}

void ChooseScene::onTreatTouched(engine::Widget* button, engine::Widget::TouchEventType type, Treat treat) {
    if (type != engine::Widget::TouchEventType::Ended) return;
    // Comes before the busy check, so a tap that opens nothing is still heard.
    AppManager::getInstance()->playEffect("select.mp3");
    if (_isBusy) return;
    _isBusy = true;

    const engine::Size size = button->getContentSize();
    // The point is in the button's own coordinates, its middle, and the sparkles are its child, so
    // they move along if the list scrolls.
    SceneParts::addBurst(button, "choose.plist", {size.width / 2, size.height / 2}, kSparklesZOrder);
    runAction(engine::Sequence::create({
        engine::Delay::create(kFlowDelaySeconds),
        engine::CallStep::create([this, treat] { openFlow(treat); }),
    }));
}

void ChooseScene::openFlow(Treat treat) {
    // Stays null when the chosen scene cannot be made, which is the case handled after the switch.
    engine::Scene* first = nullptr;
    switch (treat) {
        case Treat::IcePop:
            first = BaseScene::createScene<IcePopChooseCup>(false);
            break;
        case Treat::Slushy:
            first = BaseScene::createScene<SlushyChooseCup>(false);
            break;
        case Treat::IceCream:
            first = BaseScene::createScene<IceCreamChooseCookie>(false);
            break;
    }
    if (!first) {
        // The first step could not be made: the chooser stays, ready for another tap.
        _isBusy = false;
        return;
    }
    // The busy flag is left set, so a second tap during the 0.5 s fade cannot open another scene.
    engine::SceneManager::getInstance()->replaceScene(first, engine::Transition::fade(kFlowFadeSeconds));
}

void ChooseScene::fiveScondsNoAction() {
    for (engine::Widget* item : _listView->getItems()) {
        // Every item needs a sequence of its own, since an action drives one node. The turns add
        // up to zero (10 - 20 + 10), so an item ends at the angle it started from and repeated
        // wiggles do not tilt it. The turning takes 0.2 + 0.4 + 0.2 = 0.8 s; with the rest the
        // sequence ends at 5.8 s, before a hook that comes six seconds after this one.
        item->runAction(engine::Sequence::create({
            engine::RotateBy::create(kWiggleQuarterSeconds, kWiggleDegrees),
            engine::RotateBy::create(2 * kWiggleQuarterSeconds, -2 * kWiggleDegrees),
            engine::RotateBy::create(kWiggleQuarterSeconds, kWiggleDegrees),
            engine::Delay::create(kWiggleRestSeconds),
        }));
    }
}
