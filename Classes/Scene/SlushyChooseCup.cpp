/*
 * Sets up the cup row and carries a choice from the row to the table. init builds the board, the
 * table and the twenty buttons, whose timed sequences call popCup; a touch that ends on a button
 * calls chooseCup, which stores the cup's number in AppManager and sends a copy flying, and the
 * end of that flight calls landCup. _isBusy is true from take-off to landing and keeps a second
 * choice out, so landCup finds the same sprite that took off.
 */
#include "Scene/SlushyChooseCup.h"

#include "App/AppManager.h"
#include "Scene/SceneParts.h"
#include "Scene/SlushyChooseCupCover.h"
#include "Scene/SlushyTable.h"
#include "Scene/StepFrame.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kBoardZOrder = 4;
constexpr int kListZOrder = 5;
constexpr int kChosenCupZOrder = 10;

constexpr float kBoardDesignY = 804.0f;
constexpr float kBoardDropSeconds = 0.5f;
constexpr float kBoardElasticPeriod = 0.5f;
constexpr float kLandedCupDesignY = 344.0f;

constexpr engine::Vec2 kListDesignCorner{71.0f, 625.0f};
constexpr engine::Size kListSize{495.0f, 150.0f};
// Neighbouring cups overlap.
constexpr float kListMargin = -50.0f;
constexpr int kCups = 20;
// Only the first cups make a sound as they pop in: the rest come in quietly.
constexpr int kCupsWithPopSound = 6;
constexpr double kFirstPopSeconds = 1.0;
constexpr double kPopStaggerSeconds = 0.3;
constexpr float kPopGrowSeconds = 0.3f;
constexpr float kCupInListScale = 0.45f;
constexpr float kCupOnTableScale = 0.85f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kAutoScrollWaitSeconds = 1.3f;
constexpr float kAutoScrollSeconds = 2.0f;

}  // namespace

bool SlushyChooseCup::init() {
    if (!BaseScene::init()) return false;
    const float ox = _designOffsetX;
    const float oy = _designOffsetY;
    const engine::Size size = getContentSize();

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::ScaledOut,
                                 [] { StepFrame::goForward<SlushyChooseCupCover>(); });
    refreshButtonsPosition();

    // The board waits just above the top edge and drops in once the table stands.
    engine::Sprite* board = engine::Sprite::create("board.png");
    if (!board) return false;
    // Half its height above the screen puts the board's lower edge exactly on the top edge of the
    // screen.
    board->setPosition(size.width / 2, size.height + board->getContentSize().height / 2);
    addChild(board, kBoardZOrder);
    // The callback runs after init has returned, so it captures copies of the size and the offset.
    // The board is already a child of the scene by then, which keeps the pointer good.
    const bool tableMade = SlushyTable::addTo(this, [board, size, oy] {
        board->runAction(engine::Ease::create(
            engine::MoveTo::create(kBoardDropSeconds, {size.width / 2, oy + kBoardDesignY}),
            engine::Easing::elasticInOut(kBoardElasticPeriod)));
    });
    if (!tableMade) return false;

    _listView = engine::ListView::create();
    if (!_listView) return false;
    _listView->setDirection(engine::ListView::Direction::Horizontal);
    _listView->setContentSize(kListSize);
    _listView->setPosition(ox + kListDesignCorner.x, oy + kListDesignCorner.y);
    _listView->setItemsMargin(kListMargin);
    _listView->setBounceEnabled(true);
    addChild(_listView, kListZOrder);

    for (int cupNumber = 1; cupNumber <= kCups; ++cupNumber) {
        const std::string picture = "cup_down" + std::to_string(cupNumber) + ".png";
        engine::ImageButton* button = engine::ImageButton::create(picture, picture, "");
        if (!button) return false;
        // The buttons are in the row from the start but have no size to be seen until their own
        // sequence grows them.
        button->setScale(0.0f);
        // The pops follow each other by 0.3 s: cup 1 comes at 1.0 s, cup 6 at 2.5 s and cup 20 at
        // 19 * 0.3 + 1.0 = 6.7 s.
        const double popSeconds = (cupNumber - 1) * kPopStaggerSeconds + kFirstPopSeconds;
        button->runAction(engine::Sequence::create({
            engine::Delay::create(static_cast<float>(popSeconds)),
            engine::CallStep::create([this, cupNumber, button] { popCup(cupNumber, button); }),
            engine::ScaleTo::create(kPopGrowSeconds, kCupInListScale),
        }));
        // The picture's name is captured by copy, because the loop's string is gone by the time a
        // touch arrives.
        button->setTouchCallback(StepFrame::onTouchEnd(
            [this, cupNumber, button, picture] { chooseCup(cupNumber, button, picture); }));
        _listView->pushBackCustomItem(button);
    }

    // The row slides along once, by the width its container has before the first layout.
    engine::Node* inner = _listView->getInnerContainer();
    // The slide runs from 1.3 s to 3.3 s, while cups are still popping in: cup 8 starts at 3.1 s
    // and cup 9 only at 3.4 s.
    inner->runAction(engine::Sequence::create({
        engine::Delay::create(kAutoScrollWaitSeconds),
        engine::MoveBy::create(kAutoScrollSeconds, {-_listView->getInnerContainerSize().width, 0}),
    }));

    StepFrame::startFlowMusic();
    return true;
}

void SlushyChooseCup::popCup(int cupNumber, engine::ImageButton* button) {
    if (cupNumber <= kCupsWithPopSound) AppManager::getInstance()->playEffect("20_cup.mp3");
    const engine::Size size = button->getContentSize();
    // The burst is a child of the button and is added just before the button starts to grow, so it
    // moves along with the row.
    SceneParts::addBurst(button, "010write.plist", {size.width / 2, size.height / 2}, 0);
}

void SlushyChooseCup::chooseCup(int cupNumber, engine::ImageButton* button, const std::string& picture) {
    // The second test compares buttons, so touching the cup already on the table neither replays
    // the sound nor restarts the flight.
    if (_isBusy || button == _selectedCupButton) return;
    AppManager::getInstance()->playEffect("21_cup1.mp3");
    // The old cup goes at once, before its successor takes off, so the table is empty during the
    // flight. Clearing the pointer keeps it from dangling if the new sprite cannot be made.
    if (_chosenCupSprite) {
        _chosenCupSprite->removeFromParent();
        _chosenCupSprite = nullptr;
    }
    AppManager::getInstance()->setSlushyCupIndex(cupNumber);
    _selectedCupButton = button;

    _chosenCupSprite = engine::Sprite::create(picture);
    if (!_chosenCupSprite) return;
    // The copy leaves from the button as the row shows it.
    const engine::Size cupSize = _chosenCupSprite->getContentSize();
    // The conversion takes in the row's current slide and the button's scale, so the copy starts
    // where the player sees the cup. The button shows the same picture, so the copy's half size is
    // also the button's middle.
    _chosenCupSprite->setPosition(button->convertToWorldSpace({cupSize.width / 2, cupSize.height / 2}));
    _chosenCupSprite->setScale(kCupInListScale);
    addChild(_chosenCupSprite, kChosenCupZOrder);
    // Set only once the copy exists, since nothing but its landing clears the flag here.
    _isBusy = true;
    _chosenCupSprite->runAction(engine::Sequence::create({
        engine::Together::create({
            engine::MoveTo::create(kFlightSeconds, {getContentSize().width / 2, _designOffsetY + kLandedCupDesignY}),
            engine::ScaleTo::create(kFlightSeconds, kCupOnTableScale),
        }),
        engine::CallStep::create([this] { landCup(); }),
    }));
}

void SlushyChooseCup::landCup() {
    AppManager::getInstance()->playEffect("suffix.mp3");
    const engine::Size size = _chosenCupSprite->getContentSize();
    SceneParts::addBurst(_chosenCupSprite, "mix.plist", {size.width / 2, size.height / 2}, 0);
    _isBusy = false;
    // This runs at every landing, also when one cup replaces another, hence the condition that the
    // button's scale is still zero.
    StepFrame::showScaledOutButton(_topRightButton, StepFrame::ShowWhen::ScaleIsZero);
}
