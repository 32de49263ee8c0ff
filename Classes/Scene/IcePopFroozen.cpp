/*
 * Drives the freezing step as a chain in which the last call of one animation starts the next
 * stage, while _mouldPlace decides what a door move means. init slides the pieces in and leaves
 * the mould locked; from then on the freezer's door callback and the mould's drop callback carry
 * things forward. An opening door unlocks the mould, the drop moves it into the freezer's own
 * children, and the next shutting leads to startFreezing, whose full bar calls showIcePop. The cup
 * and the two fruits come from AppManager, and the pop's picture goes back there before the next
 * button appears.
 */
#include "Scene/IcePopFroozen.h"

#include "App/AppManager.h"
#include "App/Utils.h"
#include "App/ZoVisibleRect.h"
#include "Model/ComponentMove.h"
#include "Scene/IcePopDecoration.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/IcePop.h"
#include "Widget/IcePopFreezer.h"
#include "Widget/IcePopMould.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

// The table and the freezer share 2, so the order in which init adds them decides which is in
// front; the mould at 4 passes over both while it is dragged. kMouldInFreezerZOrder counts among
// the freezer's children, and the bar, its frame and the marker among the children of
// _progressBar, so those values do not compare with the scene's.
constexpr int kTableZOrder = 2;
constexpr int kFreezerZOrder = 2;
constexpr int kMouldZOrder = 4;
constexpr int kMouldInFreezerZOrder = 2;
constexpr int kProgressBarZOrder = 10;
constexpr int kBarFrameZOrder = 9;
constexpr int kBarZOrder = 10;
constexpr int kMarkerZOrder = 10;
constexpr int kVeilZOrder = 11;
constexpr int kPopZOrder = 12;
constexpr int kHintZOrder = 20;
constexpr int kLayerCount = 4;

const engine::Vec2 kFreezerDesignPosition{363.0f, 480.0f};
constexpr float kFreezerAsideDesignX = 260.0f;
const engine::Vec2 kProgressBarDesignPosition{426.0f, 800.0f};
constexpr float kProgressBarInDesignX = 320.0f;
constexpr float kMouldDesignY = 420.0f;
const engine::Vec2 kMouldOnTableDesignPosition{111.0f, 420.0f};
// Level with the freezer and 63 points to the right of its position (426 - 363). Whoever moves the
// freezer has to move this point and the drop rectangle by the same amount.
const engine::Vec2 kMouldInFreezerDesignPosition{426.0f, 480.0f};
// Where the mould must be dropped to go into the freezer, in design points.
const engine::Rect kFreezerDropDesignRect{277.0f, 280.0f, 290.0f, 330.0f};
// These two names give the door's state when the hand appears, not what the hand asks for: the
// first is used while the door is still to be opened, the second once the mould is inside and the
// door is to be shut.
const engine::Vec2 kShutDoorHintDesignPosition{440.0f, 420.0f};
const engine::Vec2 kOpenDoorHintDesignPosition{440.0f, 750.0f};
const engine::Vec2 kPopDesignPosition{320.0f, 436.0f};

constexpr float kFreezerWaitSeconds = 1.1f;
constexpr float kFreezerSlideSeconds = 0.6f;
// Equals the freezer's wait and slide together (1.1 + 0.6 = 1.7 s), so the mould sets off as the
// freezer arrives and stands on the table at 2.2 s.
constexpr float kMouldWaitSeconds = 1.7f;
constexpr float kMouldSlideSeconds = 0.5f;
constexpr float kDropSeconds = 0.3f;
constexpr float kMouldInFreezerScale = 0.8f;
constexpr float kFreezerAsideSeconds = 0.3f;
constexpr float kProgressBarSlideSeconds = 0.5f;
// The marker's run and the bar's filling both take this time and run side by side, which keeps
// them in step; the frost is given half of it.
constexpr float kFreezingSeconds = 8.0f;
constexpr float kFrostSeconds = 4.0f;
// The marker runs this far along the bar from 40 inside its left end, turning as it goes.
constexpr float kMarkerRun = 330.0f;
constexpr float kMarkerInset = 40.0f;
// 4 degrees every 0.1 s make 40 degrees a second, so the marker turns 320 degrees during its 8 s
// run.
constexpr float kMarkerTurnDegrees = 4.0f;
constexpr float kMarkerTurnSeconds = 0.1f;
constexpr float kMouldVanishWaitSeconds = 0.4f;
constexpr float kMouldVanishSeconds = 0.3f;
constexpr float kVeilFadeSeconds = 0.3f;
constexpr std::uint8_t kVeilOpacity = 200;
constexpr float kPopStartScale = 0.5f;
constexpr float kPopWaitSeconds = 0.3f;
constexpr float kPopGrowSeconds = 0.5f;

const char* const kFreezingSound = "15_freezing.mp3";
const char* const kHintName = "switchfinger";

}  // namespace

// The table, the freezer, the progress timer and the mould are required: when one cannot be made,
// init stops there and returns false. Freezer, bar and mould start left of the screen by their own
// width, so each position is set only after the size it depends on is known.
bool IcePopFroozen::init() {
    if (!BaseScene::init()) return false;
    setTouchEnable(true);
    const engine::Vec2 offset(_designOffsetX, _designOffsetY);

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::Invisible,
                                 [] { StepFrame::goForward<IcePopDecoration>(); });
    refreshButtonsPosition();
    StepFrame::addDefaultBackground(this);

    if (!SceneParts::addRisingTable(this, offset.y, kTableZOrder)) return false;

    _freezer = BaseNode::create<IcePopFreezer>();
    if (!_freezer) return false;
    _freezer->setPosition(-_freezer->getContentSize().width, offset.y + kFreezerDesignPosition.y);
    _freezer->runAction(engine::Sequence::create({
        engine::Delay::create(kFreezerWaitSeconds),
        SceneParts::createEasedMove(kFreezerSlideSeconds, kFreezerDesignPosition + offset),
    }));
    addChild(_freezer, kFreezerZOrder);

    // The bar waits off the left edge until the freezing starts.
    _progressBar = engine::Node::create();
    // Only the height from this call lasts; x is overwritten below, once the timer exists and its
    // width tells how far out the bar has to wait.
    namespaceZo::ZoVisibleRect::setPosition(_progressBar, kProgressBarDesignPosition.x,
                                            kProgressBarDesignPosition.y, false, false, false, false);
    addChild(_progressBar, kProgressBarZOrder);
    _progressTimer = engine::ProgressTimer::create(engine::Sprite::create("progressbar1.png"));
    if (!_progressTimer) return false;
    _progressTimer->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint on the left edge and a change rate of 1 across and 0 upwards make the bar grow
    // from left to right at full height.
    _progressTimer->setMidpoint({0.0f, 0.5f});
    _progressTimer->setBarChangeRate({1.0f, 0.0f});
    _progressTimer->setPercentage(0);
    _progressBar->addChild(_progressTimer, kBarZOrder);
    SceneParts::addSprite(_progressBar, "progressbar0.png", engine::Vec2::ZERO, kBarFrameZOrder);
    _progressBar->setPositionX(-_progressTimer->getContentSize().width);

    AppManager* app = AppManager::getInstance();
    _mould = BaseNode::create<IcePopMould>();
    if (!_mould) return false;
    // The pop in showIcePop is set up with the same cup, layer count and two fruits, so what comes
    // out of the freezer matches what went in.
    _mould->setupWithMouldIndex(app->getIcePopCup(), kLayerCount);
    _mould->showAllLayers(app->getIcePopFlavor1(), app->getIcePopFlavor2());
    _mould->showStick(false);
    _mould->setPosition(-_mould->getContentSize().width, offset.y + kMouldDesignY);
    addChild(_mould, kMouldZOrder);

    auto* move = ComponentBase::create<ComponentMove>();
    _mould->addComponent(move);
    // The rectangle is in design points while the mould moves in scene points, so it is shifted by
    // the same offset as the positions.
    engine::Rect dropArea = kFreezerDropDesignRect;
    dropArea.origin = dropArea.origin + offset;
    move->setTargetRectCallback(dropArea, [this] { onMouldDropped(); });
    // Locked from the start; onDoorMoved unlocks it when the door opens.
    move->setEnabled(false);

    _mould->runAction(engine::Sequence::create({
        engine::Delay::create(kMouldWaitSeconds),
        SceneParts::createEasedMove(kMouldSlideSeconds, kMouldOnTableDesignPosition + offset),
        engine::CallStep::create([this] { showHint(kShutDoorHintDesignPosition); }),
    }));

    // Connected last, because onDoorMoved reaches for the mould's move component and so needs
    // _mould to exist.
    _freezer->setDoorCallback([this](bool opened) { onDoorMoved(opened); });
    return true;
}

bool IcePopFroozen::dispatchTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    removeChildByName(kHintName);
    return false;
}

// Every hint gets the same name, which is how dispatchTouchBegan finds it whichever point it
// stands at. Without the picture there is simply no hint, and the step goes on.
void IcePopFroozen::showHint(const engine::Vec2& designPoint) {
    engine::Sprite* hint = engine::Sprite::create("finger.png");
    if (!hint) return;
    hint->setPosition(designPoint + engine::Vec2(_designOffsetX, _designOffsetY));
    hint->runAction(SceneParts::createHintPulse());
    addChild(hint, kHintZOrder, kHintName);
}

void IcePopFroozen::setMouldDraggable(bool draggable) {
    if (engine::Component* move = _mould->getComponent("move")) move->setEnabled(draggable);
}

// The same door move has different results by _mouldPlace. Opening unlocks the mould only for
// OnTable, so the opening after the freezing leaves it alone. Shutting starts the freezing only
// for InFreezer: a door that shuts during the 0.3 s glide finds GoingIn and just locks the mould.
void IcePopFroozen::onDoorMoved(bool opened) {
    if (opened) {
        // Only a mould still on the table can be dragged in; one in the freezer stays there.
        setMouldDraggable(_mouldPlace == MouldPlace::OnTable);
        return;
    }
    if (_mouldPlace == MouldPlace::InFreezer) {
        // Changed before the slide starts, so that a further shutting of the door cannot start a
        // second freezing.
        _mouldPlace = MouldPlace::Freezing;
        _freezer->runAction(engine::Sequence::create({
            SceneParts::createEasedMove(kFreezerAsideSeconds,
                                        {kFreezerAsideDesignX + _designOffsetX, _freezer->getPositionY()}),
            engine::CallStep::create([this] { startFreezing(); }),
        }));
        // Locked until the door opens by itself.
        _freezer->setIsAnimation(true);
    }
    // A mould left outside waits for the door to open again.
    setMouldDraggable(false);
}

void IcePopFroozen::onMouldDropped() {
    // No second drag while it glides in.
    _mouldPlace = MouldPlace::GoingIn;
    setMouldDraggable(false);
    const engine::Vec2 offset(_designOffsetX, _designOffsetY);
    _mould->runAction(engine::Sequence::create({
        engine::Together::create({
            engine::MoveTo::create(kDropSeconds, kMouldInFreezerDesignPosition + offset),
            engine::ScaleTo::create(kDropSeconds, kMouldInFreezerScale),
        }),
        engine::CallStep::create([this] {
            // Into the compartment, behind the front layers and the door, where it stood on screen.
            // Its actions wait rather than stop: it vanishes from there later.
            const engine::Vec2 onScreen = _mould->getParent()->convertToWorldSpace(_mould->getPosition());
            // Leaving the parent drops the parent's reference, so this one keeps the mould alive
            // until the freezer has taken it in.
            engine::RefPtr<IcePopMould> keep(_mould);
            _mould->removeFromParent(false);
            // The point went from the scene to world space above and now goes into the freezer's
            // space; without both conversions the mould would jump when its parent changes.
            _mould->setPosition(_freezer->convertToNodeSpace(onScreen));
            _freezer->addChild(_mould, kMouldInFreezerZOrder);
            _mouldPlace = MouldPlace::InFreezer;
            setMouldDraggable(false);
            showHint(kOpenDoorHintDesignPosition);
        }),
    }));
}

// The bar slides in for 0.5 s first; sound, frost, marker and filling start together when it has
// arrived. The end of the filling, not of the marker's run, leads on to showIcePop.
void IcePopFroozen::startFreezing() {
    _progressBar->runAction(engine::Sequence::create({
        SceneParts::createEasedMove(kProgressBarSlideSeconds,
                                    {kProgressBarInDesignX + _designOffsetX, _progressBar->getPositionY()}),
        engine::CallStep::create([this] {
            AppManager::getInstance()->playLoopEffect(kFreezingSound);
            _freezer->showIceAnimation(kFrostSeconds);

            engine::Sprite* marker = engine::Sprite::create("ice.png");
            if (marker) {
                // The timer is centred on the bar node, so its left end lies at minus half its
                // width. With a width of 400 the marker would start at -200 + 40 = -160 and end at
                // 170.
                marker->setPosition(-_progressTimer->getContentSize().width / 2 + kMarkerInset, 0);
                _progressBar->addChild(marker, kMarkerZOrder);
                marker->runAction(engine::Sequence::create({
                    engine::MoveBy::create(kFreezingSeconds, {kMarkerRun, 0.0f}),
                    engine::CallStep::create([] { AppManager::getInstance()->stopLoopEffect(kFreezingSound); }),
                    engine::RemoveSelf::create(),
                }));
                // Kept apart from the run because an endless action inside a sequence would never
                // let the next step begin. Removing the marker ends the turning too.
                marker->runAction(
                    engine::RepeatForever::create(engine::RotateBy::create(kMarkerTurnSeconds, kMarkerTurnDegrees)));
                const engine::Size size = marker->getContentSize();
                SceneParts::addBurst(marker, "click.plist", {size.width / 2, size.height / 2}, 0);
            }
            _progressTimer->runAction(engine::Sequence::create({
                engine::ProgressFromTo::create(kFreezingSeconds, 0, 100),
                engine::CallStep::create([this] { showIcePop(); }),
            }));
        }),
    }));
}

void IcePopFroozen::showIcePop() {
    _progressBar->setVisible(false);
    // _mouldPlace is Freezing by now, so a report of this opening to onDoorMoved does not make the
    // mould draggable again.
    _freezer->openFreezerDoor();
    // Counted from the full bar: at 0.4 s the mould starts to shrink, the veil to darken and the
    // half-size pop appears; at 0.7 s the mould is gone and the pop starts to grow; at 1.2 s it
    // has its full size.
    _mould->runAction(engine::Sequence::create({
        engine::Delay::create(kMouldVanishWaitSeconds),
        engine::CallStep::create([this] {
            _mould->runAction(engine::ScaleTo::create(kMouldVanishSeconds, 0));

            // The veil keeps the freezer and the mould from being touched from now on.
            engine::ColorLayer* veil = Utils::createMaskLayer(0);
            veil->runAction(engine::FadeTo::create(kVeilFadeSeconds, kVeilOpacity));
            addChild(veil, kVeilZOrder, "masklayer");

            AppManager* app = AppManager::getInstance();
            IcePop* pop = BaseNode::create<IcePop>();
            if (!pop) return;
            pop->setupWithMouldIndex(app->getIcePopCup(), kLayerCount);
            pop->showAllLayers(app->getIcePopFlavor1(), app->getIcePopFlavor2());
            pop->setPosition(kPopDesignPosition + engine::Vec2(_designOffsetX, _designOffsetY));
            pop->setScale(kPopStartScale);
            addChild(pop, kPopZOrder);
            pop->runAction(engine::Sequence::create({
                engine::Delay::create(kPopWaitSeconds),
                engine::ScaleTo::create(kPopGrowSeconds, 1.0f),
                engine::CallStep::create([this, pop] {
                    StepFrame::celebrateStepDone(this);
                    // Taken at full size, for the decoration step.
                    AppManager::getInstance()->setIcePopSprite(pop->getIcePopSprite());
                    // Next comes out only after the picture is stored: IcePopDecoration reads it
                    // while it sets itself up, and without one it shows an empty pop.
                    StepFrame::showInvisibleButton(_topRightButton);
                }),
            }));
        }),
    }));
}
