/*
 * Runs the mould chooser as a chain of timed actions, each step starting the next from its closing
 * callback: rope, row of buttons, title, and then touches. After that, a touch goes through
 * chooseMould, which sends a mould flying, and landMould, which ends the flight. _isBusy refuses
 * touches while something moves, and _selectedButton remembers whose mould is on the table so that
 * the next choice can undo it. Each button carries its own flying sprite, which ties the two
 * methods together. Every choice is written to AppManager at once, without waiting for the
 * landing.
 */
#include "Scene/IcePopChooseCup.h"

#include <string>

#include "App/AppManager.h"
#include "Scene/IcePopChooseFlavor.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/IcePopCupButton.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/PlayAnimation.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kRopeZOrder = 4;
constexpr int kTableZOrder = 5;
constexpr int kListZOrder = 5;
constexpr int kFlyingMouldZOrder = 6;
constexpr int kTitleZOrder = 20;
constexpr int kSparklesZOrder = 2;

constexpr float kRopeDesignY = 720.0f;
constexpr float kListDesignY = 610.0f;
constexpr float kListHeight = 220.0f;
constexpr float kListMargin = 30.0f;
constexpr float kTitleBelowTop = 66.0f;
// Where a chosen mould lands on the table, in the scene's own points.
constexpr float kLandedMouldY = 392.0f;
// A mould leaves its button at the icon's size and grows to its own on the way.
constexpr float kFlyingMouldStartScale = 0.33f;

// The entrance adds up as 0.5 s wait, six rope frames of 0.1 s and 0.3 s rest, so the row starts
// at 1.4 s. It slides for 0.7 s and the title for 0.5 s, which opens the list at 2.6 s.
constexpr float kRopeWaitSeconds = 0.5f;
constexpr float kRopeFrameSeconds = 0.1f;
constexpr float kRopeRestSeconds = 0.3f;
constexpr float kListSlideSeconds = 0.7f;
constexpr float kTitleSlideSeconds = 0.5f;
// Each mould flips 0.2 s after the one before it, the first 1.4 s after the start.
constexpr float kFlipFirstWaitSeconds = 1.2f;
// Multiplied by the 1-based index: mould 1 waits 1.2 + 0.2 = 1.4 s, just as the row starts to
// slide, and mould 6 waits 1.2 + 1.2 = 2.4 s.
constexpr float kFlipStaggerSeconds = 0.2f;
constexpr float kFlipHalfSeconds = 0.3f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kIconFadeSeconds = 0.3f;

constexpr const char* kButtonFrame = "model_frame2.png";
constexpr const char* kChosenButtonFrame = "model_frame1.png";

// The six moulds in list order; mould i is entry i - 1. There are five clips: the sixth mould
// hangs from the first one's.
const struct {
    const char* clip;
    const char* icon;
    const char* mould;
} kMoulds[] = {
    {"clip_1.png", "icon_mould1.png", "model_1.png"}, {"clip_2.png", "icon_mould2.png", "model_2.png"},
    {"clip_3.png", "icon_mould3.png", "model_3.png"}, {"clip_4.png", "icon_mould4.png", "model_4.png"},
    {"clip_5.png", "icon_mould5.png", "model_5.png"}, {"clip_1.png", "icon_mould6.png", "model_6.png"},
};

// A turn about the vertical axis and back.
engine::Action* createFlip(float waitSeconds) {
    // Scaling x to -1 narrows the item to nothing and opens it again mirrored; the second half
    // turns it back. After its wait a flip lasts 0.6 s.
    return engine::Sequence::create({
        engine::Delay::create(waitSeconds),
        engine::ScaleTo::create(kFlipHalfSeconds, -1.0f, 1.0f),
        engine::ScaleTo::create(kFlipHalfSeconds, 1.0f, 1.0f),
    });
}

}  // namespace

bool IcePopChooseCup::init() {
    if (!BaseScene::init()) return false;
    const float oy = _designOffsetY;
    const engine::Size size = getContentSize();

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::ScaledOut,
                                 [] { StepFrame::goForward<IcePopChooseFlavor>(); });
    refreshButtonsPosition();

    StepFrame::addDefaultBackground(this);

    // The table's callback clears this flag on its own schedule, independent of the rope and the
    // title. What keeps the moulds shut until the title is in is the list's disabled state, which
    // openList lifts.
    _isBusy = true;
    if (!SceneParts::addRisingTable(this, oy, kTableZOrder, [this] { _isBusy = false; })) return false;

    std::vector<std::string> ropeFrames;
    // The files count from 1, and the first is also the picture the resting rope shows, so the
    // swing starts without a jump.
    for (int frame = 1; frame <= 6; ++frame) ropeFrames.push_back(SceneParts::numberedFile("rope", frame, ".png"));
    engine::FrameAnimation* ropeSwing = engine::FrameAnimation::createWithFiles(ropeFrames, kRopeFrameSeconds);
    engine::Sprite* rope = SceneParts::addSprite(this, "rope1.png", {size.width / 2, oy + kRopeDesignY}, kRopeZOrder);
    if (!rope) return false;

    // The row waits beyond the right edge, its moulds off until the title is in.
    _listView = engine::ListView::create();
    if (!_listView) return false;
    _listView->setDirection(engine::ListView::Direction::Horizontal);
    _listView->setContentSize({size.width, kListHeight});
    _listView->setPosition(size.width, oy + kListDesignY);
    _listView->setItemsMargin(kListMargin);
    _listView->setBounceEnabled(true);
    _listView->setEnabled(false);
    addChild(_listView, kListZOrder);
    _isBusy = true;

    rope->runAction(engine::Sequence::create({
        engine::Delay::create(kRopeWaitSeconds),
        engine::CallStep::create([] { AppManager::getInstance()->playEffect("4_rope.mp3"); }),
        engine::PlayAnimation::create(ropeSwing),
        engine::Delay::create(kRopeRestSeconds),
        engine::CallStep::create([this] { slideInList(); }),
    }));

    for (int index = 1; index <= 6; ++index) {
        const auto& mould = kMoulds[index - 1];
        auto* button = BaseButton::create<IcePopCupButton>(kButtonFrame, kButtonFrame, "");
        if (!button) return false;
        button->setup(mould.clip, mould.icon, mould.mould);
        button->runAction(createFlip(kFlipFirstWaitSeconds + kFlipStaggerSeconds * static_cast<float>(index)));
        // The index is captured by value and stays 1-based, since it is the number chooseMould
        // stores for the later steps.
        button->setTouchCallback(StepFrame::onTouchEnd([this, button, index] { chooseMould(button, index); }));
        _listView->pushBackCustomItem(button);
    }

    StepFrame::startFlowMusic();
    return true;
}

// Moves the list from one screen width to the right to x 0, keeping its height. The title waits
// for the end of this move, so the two never slide together.
void IcePopChooseCup::slideInList() {
    _listView->runAction(engine::Sequence::create({
        engine::MoveTo::create(kListSlideSeconds, {0, _listView->getPositionY()}),
        engine::CallStep::create([this] { slideInTitle(); }),
    }));
}

void IcePopChooseCup::slideInTitle() {
    AppManager::getInstance()->playEffect("5_shape.mp3");
    // Shared by both ways out of this method: it runs at once if the title picture can't be made,
    // otherwise after the slide. Without the first way a missing picture would leave the list
    // disabled for good.
    auto openList = [this] {
        _isBusy = false;
        _listView->setEnabled(true);
    };
    _titleSprite = engine::Sprite::create("text_shape.png");
    if (!_titleSprite) {
        openList();
        return;
    }
    const engine::Size size = getContentSize();
    const float y = size.height - kTitleBelowTop;
    _titleSprite->setPosition(-_titleSprite->getContentSize().width, y);
    addChild(_titleSprite, kTitleZOrder);
    _titleSprite->runAction(engine::Sequence::create({
        SceneParts::createEasedMove(kTitleSlideSeconds, {size.width / 2, y}),
        engine::CallStep::create(openList),
    }));
}

void IcePopChooseCup::chooseMould(IcePopCupButton* button, int index) {
    // Refuses a touch during a flight, so at most one mould is in the air, and a second touch on
    // the mould already chosen.
    if (_isBusy || button == _selectedButton) return;
    StepFrame::showScaledOutButton(_topRightButton, StepFrame::ShowWhen::ScaleBelowOne);
    AppManager::getInstance()->playEffect("suffix.mp3");
    const engine::Size buttonSize = button->getContentSize();
    SceneParts::addBurst(button, "005small.plist", {buttonSize.width / 2, buttonSize.height / 2}, kSparklesZOrder);

    const engine::Size size = getContentSize();
    if (_selectedButton) {
        // The mould on the table goes back to its button.
        if (engine::Sprite* old = _selectedButton->getCupSprite()) old->removeFromParent();
        // The sprite has just been taken off the scene, so the button must let go of its pointer
        // before anything asks for it again.
        _selectedButton->setCupSprite(nullptr);
        _selectedButton->setNormalImage(kButtonFrame);
        if (engine::ImageView* icon = _selectedButton->getCupIcon()) icon->runAction(engine::FadeIn::create(kIconFadeSeconds));
        // Undoes the lock set when this button was chosen, so its mould can be picked again later.
        _selectedButton->setTouchEnabled(true);
        _selectedButton = nullptr;
    } else if (_titleSprite) {
        // The title leaves on the right at the first choice, for good.
        const float titleWidth = _titleSprite->getContentSize().width;
        _titleSprite->runAction(
            SceneParts::createEasedMove(kTitleSlideSeconds, {size.width + titleWidth, _titleSprite->getPositionY()}));
    }

    engine::ImageView* icon = button->getCupIcon();
    engine::Sprite* mould = engine::Sprite::create(button->getCupFile());
    // Without a sprite there is no flight and no landing to clear _isBusy, so the flag is set only
    // in here. The choice itself is still recorded below.
    if (mould) {
        // Leaves from the icon (its place taken through the icon's own space).
        if (icon) mould->setPosition(icon->convertToWorldSpace(icon->getPosition()));
        mould->setScale(kFlyingMouldStartScale);
        addChild(mould, kFlyingMouldZOrder);
        // Stored before the flight starts, because landMould finds the sprite through the button.
        button->setCupSprite(mould);
        _isBusy = true;
        mould->runAction(engine::Sequence::create({
            engine::Together::create({
                engine::MoveTo::create(kFlightSeconds, {size.width / 2, kLandedMouldY}),
                engine::ScaleTo::create(kFlightSeconds, 1.0f),
            }),
            engine::CallStep::create([this, button] { landMould(button); }),
        }));
    }

    // Fades the icon while its larger copy flies off; landMould brings it back, so the button
    // isn't left empty once the mould stands on the table.
    if (icon) icon->runAction(engine::FadeOut::create(kIconFadeSeconds));
    button->setNormalImage(kChosenButtonFrame);
    // Set only after the previous choice has been undone above, as that block reads the old value.
    _selectedButton = button;
    button->setTouchEnabled(false);
    AppManager::getInstance()->setIcePopCup(index);
}

// Runs at the end of the 0.7 s flight. As _isBusy has refused other choices meanwhile, the button
// still holds the sprite that flew. The burst is a child of the mould, so it goes too if the mould
// is replaced.
void IcePopChooseCup::landMould(IcePopCupButton* button) {
    if (engine::Sprite* mould = button->getCupSprite()) {
        const engine::Size size = mould->getContentSize();
        SceneParts::addBurst(mould, "010write.plist", {size.width / 2, size.height / 2}, kSparklesZOrder);
    }
    if (engine::ImageView* icon = button->getCupIcon()) icon->runAction(engine::FadeIn::create(kIconFadeSeconds));
    _isBusy = false;
}

// Once a first choice is made _selectedButton is set whenever chooseMould returns, so this hint is
// over for the rest of the scene. Before that the waits run 0, 0.2, 0.4 s and so on, and the sixth
// flip ends at 1.0 + 0.6 = 1.6 s.
void IcePopChooseCup::fiveScondsNoAction() {
    if (_selectedButton) return;
    float waitSeconds = 0.0f;
    for (engine::Widget* item : _listView->getItems()) {
        item->runAction(createFlip(waitSeconds));
        waitSeconds += kFlipStaggerSeconds;
    }
}
