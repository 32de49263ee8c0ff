/*
 * Runs the pouring step by wiring two widgets together: the machine's start and stop callbacks
 * drive the cup, and the cup's finish callback switches the machine off. Completion is judged when
 * pouring stops, not at the moment the cup fills; only then is the slush kept and are the corner
 * buttons grown out. A reset swaps the cup but keeps the machine and its callbacks, so these read
 * _slushyCup when they run instead of capturing one cup.
 */
#include "Scene/SlushyCreate.h"

#include "App/AppManager.h"
#include "Scene/SceneParts.h"
#include "Scene/SlushyDecoration.h"
#include "Scene/StepFrame.h"
#include "Widget/SlushyCup.h"
#include "Widget/SlushyMachine.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr int kBackgroundZOrder = 1;
constexpr int kMachineZOrder = 2;
constexpr int kCupZOrder = 3;

constexpr float kMachineDesignY = 734.0f;
constexpr float kCupDesignY = 270.0f;

}  // namespace

bool SlushyCreate::init() {
    if (!BaseScene::init()) return false;
    const engine::Size size = getContentSize();

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::ScaledOut, [this] {
        // resetCup holds _isBusy while the buttons shrink, so a press on a half-gone button
        // neither leaves the step nor asks the reset question again.
        if (!_isBusy) StepFrame::goForward<SlushyDecoration>();
    });
    StepFrame::setupCornerButton(_topRightButton2, "btn_reset.png", StepFrame::ButtonStart::ScaledOut, [this] {
        if (_isBusy) return;
        StepFrame::askReset(this, [this] { resetCup(); });
    });
    refreshButtonsPosition();

    SceneParts::addSprite(this, "Slushy_bg.jpg", {size.width / 2, size.height / 2}, kBackgroundZOrder);
    setupCup();

    _slushyMachine = SlushyMachine::create();
    if (!_slushyMachine) return false;
    _slushyMachine->setPosition(size.width / 2, _designOffsetY + kMachineDesignY);
    addChild(_slushyMachine, kMachineZOrder);
    _slushyMachine->setStartPourCallback([this](int flavorNumber) {
        if (_slushyCup) _slushyCup->startAddJuice(flavorNumber);
    });
    _slushyMachine->setStopPourCallback([this](int) { onPourStopped(); });
    return true;
}

void SlushyCreate::setupCup() {
    if (_slushyCup) {
        _slushyCup->removeFromParent();
        // Cleared before the new cup is made: if that fails, the machine's callbacks find null,
        // not the cup just removed.
        _slushyCup = nullptr;
    }
    _slushyCup = SlushyCup::create();
    if (!_slushyCup) return;
    AppManager* app = AppManager::getInstance();
    _slushyCup->setupWithCupIndex(app->getSlushyCupIndex(), app->getSlushyCoverIndex());
    _slushyCup->setPosition(getContentSize().width / 2, _designOffsetY + kCupDesignY);
    addChild(_slushyCup, kCupZOrder);
    // A full cup switches the machine off; the machine is made after the first cup, so it is
    // looked up when the cup fills.
    _slushyCup->setFinishCallback([this] {
        if (_slushyMachine) _slushyMachine->setEnable(false);
    });
}

void SlushyCreate::onPourStopped() {
    if (!_slushyCup) return;
    _slushyCup->stopAddJuice();
    if (!_slushyCup->isFinish()) return;
    // SlushyDecoration reads this sprite in its init, so it is stored before the next button comes
    // out.
    AppManager::getInstance()->setSlushySprite(_slushyCup->getSlushySprite());
    StepFrame::celebrateStepDone(this);
    // Next stands for both buttons here. At full size both are already out, and a further stop on
    // a full cup does not grow them again.
    if (_topRightButton->getScale() < 1.0f) {
        StepFrame::showScaledOutButton(_topRightButton, StepFrame::ShowWhen::Always);
        StepFrame::showScaledOutButton(_topRightButton2, StepFrame::ShowWhen::Always);
    }
}

void SlushyCreate::resetCup() {
    setupCup();
    // The full cup switched the machine off through its finish callback; without this line the new
    // cup could not be filled.
    _slushyMachine->setEnable(true);
    _isBusy = true;
    StepFrame::hideScaledOutButton(_topRightButton);
    StepFrame::hideScaledOutButton(_topRightButton2);
    // The step takes touches again once the buttons have gone.
    _topRightButton2->runAction(engine::Sequence::create({
        engine::Delay::create(StepFrame::kButtonScaleSeconds),
        engine::CallStep::create([this] { _isBusy = false; }),
    }));
}
