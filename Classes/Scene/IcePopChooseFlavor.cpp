/*
 * Lets the player pick two fruits in turn, each dropped from the list into its own bowl.
 * chooseFlavor creates the falling icon and sends a bowl under it; a scheduled step moves the icon
 * and detects the landing, then parks the bowl and calls firstFlavorDone or bothFlavorsDone. Three
 * flags steer this: _isBusy shuts out touches during movement, _firstFlavorChosen selects the
 * bowl, and _bothFlavorsChosen closes the list until a reset. resetFlavors runs the same pieces
 * backwards and clears the flags last, when bowls and hint are back at their start.
 */
#include "Scene/IcePopChooseFlavor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "App/AppManager.h"
#include "App/Utils.h"
#include "Scene/FlavorRowList.h"
#include "Scene/IcePopMakeJuice.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/IcePopFlavorBowl.h"
#include "Widget/IcePopFlavorButton.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kHintZOrder = 2;
constexpr int kMaskZOrder = 11;
constexpr int kBowlZOrder = 12;
constexpr int kFallingIconZOrder = 12;
constexpr int kIntroZOrder = 100;

constexpr float kHintDesignY = 960.0f;
constexpr float kBowlDesignY = 160.0f;
// Where a parked bowl stands, from its side edge, and how small it is there.
constexpr float kParkedBowlInset = 100.0f;
constexpr float kParkedBowlScale = 0.7f;
// The filled bowls stand this far either side of the middle.
constexpr float kFilledBowlSpread = 150.0f;
// The drop per step is 25 times the square of the fall time and isn't scaled by dt. At 0.6 s one
// step moves the icon 25 x 0.36 = 9 points; after 60 steps it has fallen about 500 points.
// Changing the step length below therefore changes the speed of the fall as well.
constexpr float kFallPointsPerSquareSecond = 25.0f;
constexpr std::uint8_t kMaskOpacity = 200;

// The waits all count from the start and are tuned to each other: the intro board is gone after
// 0.5 + 0.5 + 2.0 + 0.3 = 3.3 s, the fruit board drops at 3.5 s, the first row follows at 4.5 s
// and the hint at 6.7 s. Lengthening the intro means moving the others too.
constexpr float kBoardDropWaitSeconds = 3.5f;
constexpr float kElasticPeriod = 0.7f;
constexpr float kHintWaitSeconds = 6.7f;
constexpr float kHintGrowSeconds = 0.5f;
constexpr float kHintElasticPeriod = 0.5f;
// The first row of fruits shows this long after the start.
constexpr float kRowFlyWaitSeconds = 4.5f;
constexpr float kIntroWaitSeconds = 0.5f;
constexpr float kIntroGrowSeconds = 0.5f;
constexpr float kIntroRestSeconds = 2.0f;
constexpr float kIntroShrinkSeconds = 0.3f;
// In these 18 steps the icon falls less than 20 points, which gives the bowl its head start.
constexpr float kBowlSlideSeconds = 0.3f;
constexpr float kBowlRestSeconds = 0.5f;
constexpr float kBowlMoveSeconds = 0.3f;
constexpr float kBothParkedRestSeconds = 0.3f;
constexpr float kHintSwapSeconds = 0.5f;
constexpr float kMaskFadeSeconds = 0.3f;
constexpr float kFallStepSeconds = 1.0f / 60.0f;

// Used both to schedule and to unschedule the fall step, so the two calls must share this
// constant.
constexpr const char* kFallScheduleKey = "flavorSpritePostionUpdate";
// The mask has no field of its own; the reset finds it among the children by this name.
constexpr const char* kMaskName = "masklayer";

// The hint shrinks away, changes its picture and grows back.
engine::Action* createHintSwap(engine::Sprite* hint, const char* picture, const char* sound,
                               std::function<void()> done) {
    // The picture changes while the hint is scaled to zero, so the swap isn't seen. The whole
    // takes 0.5 + 0.5 = 1 s before done runs. A null sound means a silent swap, as on a reset.
    return engine::Sequence::create({
        engine::ScaleTo::create(kHintSwapSeconds, 0.0f),
        engine::CallStep::create([hint, picture, sound] {
            if (sound) AppManager::getInstance()->playEffect(sound);
            hint->setTexture(picture);
        }),
        engine::ScaleTo::create(kHintSwapSeconds, 1.0f),
        engine::CallStep::create(std::move(done)),
    });
}

}  // namespace

// The scheduled step captures this as a bare pointer, so it must not outlive the scene.
IcePopChooseFlavor::~IcePopChooseFlavor() { unschedule(kFallScheduleKey); }

bool IcePopChooseFlavor::init() {
    if (!BaseScene::init()) return false;
    const float oy = _designOffsetY;
    const engine::Size size = getContentSize();

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::ScaledOut,
                                 [] { StepFrame::goForward<IcePopMakeJuice>(); });
    StepFrame::setupCornerButton(_topRightButton2, "btn_reset.png", StepFrame::ButtonStart::ScaledOut, [this] {
        // A reset in the middle of a movement would compete with the actions still running on the
        // bowls and the hint.
        if (_isBusy) return;
        StepFrame::askReset(this, [this] { resetFlavors(); });
    });
    refreshButtonsPosition();

    StepFrame::addDefaultBackground(this);

    if (!FlavorRowList::addBoard(this, oy, kBoardDropWaitSeconds, "6_banner drop.mp3")) return false;

    _hintSprite = SceneParts::addSprite(this, "touch1.png", {size.width / 2, oy + kHintDesignY}, kHintZOrder);
    if (!_hintSprite) return false;
    // Fruits are refused until the hint has grown, 6.7 + 0.5 = 7.2 s after the start, even though
    // the first row is there earlier.
    _isBusy = true;
    _hintSprite->setScale(0.0f);
    _hintSprite->runAction(engine::Sequence::create({
        engine::Delay::create(kHintWaitSeconds),
        engine::CallStep::create([] { AppManager::getInstance()->playEffect("7_choose1.mp3"); }),
        engine::Ease::create(engine::ScaleTo::create(kHintGrowSeconds, 1.0f),
                             engine::Easing::elasticInOut(kHintElasticPeriod)),
        engine::CallStep::create([this] { _isBusy = false; }),
    }));

    // The column and flavor of each button are captured by value: the first is needed to work out
    // where the icon starts, the second names the pictures and is the number stored.
    _listView = FlavorRowList::addToScene(this, oy, kRowFlyWaitSeconds, [this](int flavor, int column) {
        IcePopFlavorButton* button = FlavorRowList::createButton(
            SceneParts::numberedFile("icon_fruit", flavor, ".png"), SceneParts::numberedFile("icon_fruit_", flavor, ".png"),
            [this, column, flavor](IcePopFlavorButton* chosen) { chooseFlavor(chosen, column, flavor); });
        if (button) button->setName("flavorbutton");
        return button;
    });
    if (!_listView) return false;

    showIntroBoard();
    setupBowl();
    schedule([this](float dt) { flavorSpritePostionUpdate(dt); }, kFallScheduleKey, kFallStepSeconds);
    return true;
}

// The intro touches none of the flags, so if its mask can't be made the scene simply goes on
// without it.
void IcePopChooseFlavor::showIntroBoard() {
    engine::ColorLayer* mask = Utils::createMaskLayer(kMaskOpacity);
    if (!mask) return;
    addChild(mask, kIntroZOrder);
    const engine::Size maskSize = mask->getContentSize();
    const engine::Vec2 centre(maskSize.width / 2, maskSize.height / 2);
    engine::Sprite* board = SceneParts::addSprite(mask, "decoration_bg0.png", centre, 2);
    if (!board) {
        // The mask is normally taken away by the board's own action; with no board it would stay
        // over the scene.
        mask->removeFromParent();
        return;
    }
    const engine::Size boardSize = board->getContentSize();
    SceneParts::addSprite(board, "text_chooseflavor.png", {boardSize.width / 2, boardSize.height / 2}, 0);
    board->setScale(0.0f);
    board->runAction(engine::Sequence::create({
        engine::Delay::create(kIntroWaitSeconds),
        engine::Ease::create(engine::ScaleTo::create(kIntroGrowSeconds, 1.0f), engine::Easing::elasticOut(kElasticPeriod)),
        engine::CallStep::create([mask, centre] { SceneParts::addBurst(mask, "choosetwoflavor.plist", centre, 1); }),
        engine::Delay::create(kIntroRestSeconds),
        engine::ScaleTo::create(kIntroShrinkSeconds, 0.0f),
        engine::CallStep::create([mask] { mask->removeFromParent(); }),
    }));
}

// Serves both the start and the reset. The loop walks over the addresses of the two fields, so a
// bowl created here is written back to its field, while on a reset the existing bowls are reused.
// Both end up beyond the left edge, the second one too.
void IcePopChooseFlavor::setupBowl() {
    for (IcePopFlavorBowl** bowl : {&_flavorBowl1, &_flavorBowl2}) {
        if (!*bowl) {
            *bowl = BaseNode::create<IcePopFlavorBowl>();
            if (!*bowl) continue;
            addChild(*bowl, kBowlZOrder);
        }
        (*bowl)->setPosition(-(*bowl)->getContentSize().width, _designOffsetY + kBowlDesignY);
        (*bowl)->resetFlavor();
        // Gives the fruit used last time its unselected look again; a bowl without a button is
        // skipped.
        if (IcePopFlavorButton* button = (*bowl)->getFlavorButton()) button->changeToUnSelectStyle();
    }
}

// Takes one fruit for the first or second bowl. _isBusy covers the fall, the parking and the hint
// swap, while _bothFlavorsChosen refuses a third fruit after the flow has come to rest.
void IcePopChooseFlavor::chooseFlavor(IcePopFlavorButton* button, int column, int flavor) {
    if (_isBusy || _bothFlavorsChosen) return;
    AppManager* app = AppManager::getInstance();
    app->playEffect("select.mp3");
    button->changeToSelectStyle();

    // One point serves twice: the icon falls from it, and its x is where the bowl slides, so the
    // two meet.
    const engine::Vec2 start = FlavorRowList::pickStart(_listView, button, column);

    _fallingSprite = SceneParts::addSprite(this, SceneParts::numberedFile("icon_fruit", flavor, ".png"), start, kFallingIconZOrder);
    // This flag turns true only when the hint has changed after the first fruit, in the same
    // callback that frees _isBusy, so a second choice can't land in bowl 1.
    if (_firstFlavorChosen) {
        app->setIcePopFlavor2(flavor);
        _targetBowl = _flavorBowl2;
    } else {
        app->setIcePopFlavor1(flavor);
        _targetBowl = _flavorBowl1;
    }
    _isBusy = true;
    _targetBowl->setFlavorButton(button);
    // Set now but shown only at the landing, when the fall step calls showFlavor.
    _targetBowl->setFlavorFile(SceneParts::numberedFile("fruit", flavor, ""));
    // The bowl slides under the falling icon.
    _targetBowl->runAction(SceneParts::createEasedMove(kBowlSlideSeconds, {start.x, _flavorBowl1->getPositionY()}));
}

// Runs all the time and returns at once while nothing falls, so _fallTime grows only during a
// fall.
void IcePopChooseFlavor::flavorSpritePostionUpdate(float dt) {
    if (!_fallingSprite) return;
    _fallingSprite->setPositionY(_fallingSprite->getPositionY() - kFallPointsPerSquareSecond * _fallTime * _fallTime);
    // The test is "at or below", since the steps get longer and the icon will seldom stop exactly
    // at the bowl's height.
    if (_fallingSprite->getPositionY() <= _targetBowl->getPositionY()) {
        _targetBowl->showFlavor();
        _fallingSprite->removeFromParent();
        // Clearing the pointer makes the next step return early, so a landing is handled once and
        // the removed sprite isn't used again.
        _fallingSprite = nullptr;
        _fallTime = 0.0f;

        const engine::Size size = getContentSize();
        const float y = _targetBowl->getPositionY();
        // Bowl 1 parks on the left, inside the design area's edge. It rests 0.5 s and moves 0.3 s,
        // then the hint swap takes 1 s, so the second fruit can be picked 1.8 s after the first
        // has landed.
        if (_targetBowl == _flavorBowl1) {
            _targetBowl->runAction(engine::Sequence::create({
                engine::Delay::create(kBowlRestSeconds),
                engine::Together::create({
                    engine::MoveTo::create(kBowlMoveSeconds, {_designOffsetX + kParkedBowlInset, y}),
                    engine::ScaleTo::create(kBowlMoveSeconds, kParkedBowlScale),
                }),
                engine::CallStep::create([this] { firstFlavorDone(); }),
            }));
        } else {
            // Bowl 2 parks on the right, mirrored, and rests 0.3 s more so that both are seen
            // parked before they move to the middle.
            _targetBowl->runAction(engine::Sequence::create({
                engine::Delay::create(kBowlRestSeconds),
                engine::Together::create({
                    engine::MoveTo::create(kBowlMoveSeconds, {size.width - _designOffsetX - kParkedBowlInset, y}),
                    engine::ScaleTo::create(kBowlMoveSeconds, kParkedBowlScale),
                }),
                engine::Delay::create(kBothParkedRestSeconds),
                engine::CallStep::create([this] { bothFlavorsDone(); }),
            }));
        }
    }
    // Counted on the landing step too, so the next fall starts almost, not quite, at rest.
    _fallTime += dt;
}

void IcePopChooseFlavor::firstFlavorDone() {
    _hintSprite->runAction(createHintSwap(_hintSprite, "touch2.png", "8_choose2.mp3", [this] {
        _isBusy = false;
        _firstFlavorChosen = true;
    }));
}

void IcePopChooseFlavor::bothFlavorsDone() {
    // The mask comes up over the list, under the bowls.
    if (engine::ColorLayer* mask = Utils::createMaskLayer(0)) {
        mask->setName(kMaskName);
        addChild(mask, kMaskZOrder);
        mask->runAction(engine::FadeTo::create(kMaskFadeSeconds, kMaskOpacity));
    }
    const engine::Size size = getContentSize();
    const engine::Vec2 middle(size.width / 2, size.height / 2);
    // The bowls grow from 0.7 back to full size and end 300 points apart. Both moves last 0.3 s,
    // so only the second bowl needs to carry the follow-up.
    _flavorBowl1->runAction(engine::Together::create({
        SceneParts::createEasedMove(kBowlMoveSeconds, middle - engine::Vec2(kFilledBowlSpread, 0)),
        engine::ScaleTo::create(kBowlMoveSeconds, 1.0f),
    }));
    _flavorBowl2->runAction(engine::Sequence::create({
        engine::Together::create({
            SceneParts::createEasedMove(kBowlMoveSeconds, middle + engine::Vec2(kFilledBowlSpread, 0)),
            engine::ScaleTo::create(kBowlMoveSeconds, 1.0f),
        }),
        engine::CallStep::create([this] {
            // With this set the list stays closed although _isBusy is cleared next, and the
            // cleared _isBusy is what lets the reset button answer.
            _bothFlavorsChosen = true;
            _isBusy = false;
            StepFrame::celebrateStepDone(this, "yanhua.mp3");
            if (_topRightButton->getScale() < 1.0f) {
                StepFrame::showScaledOutButton(_topRightButton, StepFrame::ShowWhen::Always);
                StepFrame::showScaledOutButton(_topRightButton2, StepFrame::ShowWhen::Always);
            }
        }),
    }));
}

// Keeps _isBusy up for the whole way back, 0.3 s for the bowls and 1 s for the hint. The two
// flavors stored in AppManager stay as they are until new choices overwrite them.
void IcePopChooseFlavor::resetFlavors() {
    _isBusy = true;
    if (engine::Node* mask = getChildByName(kMaskName)) {
        mask->runAction(engine::Sequence::create({engine::FadeOut::create(kMaskFadeSeconds), engine::RemoveSelf::create()}));
    }
    StepFrame::hideScaledOutButton(_topRightButton);
    StepFrame::hideScaledOutButton(_topRightButton2);

    const float width = getContentSize().width;
    _flavorBowl1->runAction(
        SceneParts::createEasedMove(kBowlSlideSeconds,
                                    {-_flavorBowl1->getContentSize().width, _flavorBowl1->getPositionY()}));
    // Each bowl leaves on its own side in the same time, so when this one is out both are.
    // setupBowl has to wait for that, because it moves the bowls in one jump.
    _flavorBowl2->runAction(engine::Sequence::create({
        SceneParts::createEasedMove(kBowlSlideSeconds,
                                    {width + _flavorBowl2->getContentSize().width, _flavorBowl2->getPositionY()}),
        engine::CallStep::create([this] {
            // Sets position and contents but no scale; the bowls are already at full size, since
            // they grew back on their way to the middle.
            setupBowl();
            _hintSprite->runAction(createHintSwap(_hintSprite, "touch1.png", nullptr, [this] {
                // The flags fall together at the very end; clearing them earlier would let a fruit
                // be chosen while the hint still changes.
                _bothFlavorsChosen = false;
                _isBusy = false;
                _firstFlavorChosen = false;
            }));
        }),
    }));
}
