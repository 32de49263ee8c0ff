/*
 * Turns the two chosen fruits into juice one after the other, by one of two roads picked from the
 * fruit's number. On the blender's road the player drags the bowl to the jug and the blender's
 * finish callback starts the pouring; on the dispenser's road the bowls leave and the machine's
 * button fills the cup. Both roads share one cup and meet in juiceDone, which brings the other
 * bowl forward or shows the next button. _isBusy holds back touches on the bowls and the
 * dispenser's button during the moves, and a bowl made invisible counts as used up.
 */
#include "Scene/IcePopMakeJuice.h"

#include "App/AppManager.h"
#include "Model/ComponentBase.h"
#include "Model/ComponentMove.h"
#include "Model/ComponentTouch.h"
#include "Scene/IcePopMixJuice.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/FingerGuideSprite.h"
#include "Widget/IcePopDrinkMachine.h"
#include "Widget/IcePopJuiceMachine.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr int kTableZOrder = 2;
// The cup has one of two depths: 5 puts it behind the machine at 6 on the blender's road, 7 in
// front of it on the dispenser's. Both roads use the same cup node, so each sets its depth anew.
constexpr int kCupUnderBlenderZOrder = 5;
constexpr int kMachineZOrder = 6;
constexpr int kCupZOrder = 7;
constexpr int kBowlZOrder = 12;
constexpr int kHintZOrder = 20;
// Inside the cup: its back, the pouring, the juice behind the glass, the front.
constexpr int kCupBackZOrder = 1;
constexpr int kPouringZOrder = 2;
constexpr int kCupJuiceZOrder = 3;
constexpr int kCupFrontZOrder = 4;
// Inside a bowl: the shadow and the back, the fruit, the front.
constexpr int kBowlBackZOrder = 1;
constexpr int kBowlFruitZOrder = 2;
constexpr int kBowlFrontZOrder = 3;

// Design points (the scene adds its design offset).
constexpr float kBowlDesignY = 358.0f;
constexpr float kBowlSpread = 150.0f;
constexpr float kBowlAtBlenderDesignX = 511.0f;
constexpr float kBlenderDesignX = 232.0f;
constexpr float kBlenderDesignY = 540.0f;
constexpr float kDispenserDesignX = 262.0f;
constexpr float kDispenserDesignY = 460.0f;
constexpr float kCupDesignY = 385.0f;
constexpr float kCupAtBlenderDesignX = 442.0f;
constexpr float kCupAtDispenserDesignX = 320.0f;
// In design points the bowl counts as dropped from x 140 to 320 and y 720 to 900. The guiding
// finger ends at (235, 790), inside this area, and has to stay inside it if either is moved.
const engine::Vec2 kDropTargetOrigin(140, 720);
const engine::Size kDropTargetSize(180, 180);
// To the right of the blender's middle (366 against 232), so that a bowl tipped to the left
// empties towards the jug.
const engine::Vec2 kPourPoint(366, 845);
const engine::Vec2 kGuideFrom(518, 390);
const engine::Vec2 kGuideTo(235, 790);
const engine::Vec2 kBlenderSwitchHint(265, 300);
// The dispenser's switch hint, from the dispenser's position.
const engine::Vec2 kDispenserSwitchHintOffset(75, 120);
constexpr float kTitleBelowTop = 66.0f;
// Inside the cup: where the juice waits below what shows, and how far it rises.
const engine::Vec2 kCupJuiceStart(0, -160);
constexpr float kCupJuiceRisePoints = 110.0f;
const engine::Vec2 kBlenderPouringPoint(-37, 90);
constexpr float kDispenserPouringBelowTop = 10.0f;
constexpr float kCupMaskAlphaThreshold = 0.9f;
constexpr float kTipDegrees = 45.0f;
constexpr float kFruitInBlenderScale = 0.8f;

constexpr float kElasticPeriod = 0.7f;
constexpr float kBowlsWaitSeconds = 1.1f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kGuideLegSeconds = 1.0f;
constexpr float kToPourPointSeconds = 0.3f;
constexpr float kLidOpenWaitSeconds = 0.5f;
constexpr float kTipSeconds = 0.3f;
constexpr float kTippedWaitSeconds = 0.2f;
constexpr float kFruitFadeSeconds = 0.3f;
constexpr float kBowlLeaveSeconds = 0.3f;
constexpr float kPourWaitSeconds = 0.3f;
constexpr float kJuiceRiseSeconds = 2.0f;
constexpr float kJuiceRestSeconds = 0.3f;
constexpr float kBlenderLeaveWaitSeconds = 0.7f;
constexpr float kDispenserLeaveWaitSeconds = 1.0f;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kNextBowlSeconds = 0.3f;
constexpr float kNextBowlAfterDispenserWaitSeconds = 0.3f;

constexpr const char* kShadowName = "bowl_shadow";
constexpr const char* kFruitName = "fruit";
constexpr const char* kClippingName = "clipping";
constexpr const char* kJuiceName = "juice";
constexpr const char* kBlenderHintName = "switchfinger";
constexpr const char* kDispenserHintName = "switchfinger2";
constexpr const char* kPouringSound = "11_add water.mp3";

// The caller gives an absolute target, and the elastic curve swings a little past both ends of the
// way.
engine::Action* elasticMove(float seconds, const engine::Vec2& position) {
    return engine::Ease::create(engine::MoveTo::create(seconds, position), engine::Easing::elasticInOut(kElasticPeriod));
}

}  // namespace

bool IcePopMakeJuice::init() {
    if (!BaseScene::init()) return false;
    const engine::Vec2 offset(_designOffsetX, _designOffsetY);
    const engine::Size size = getContentSize();
    setTouchEnable(true);
    StepFrame::addDefaultBackground(this);

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::Invisible,
                                 [] { StepFrame::goForward<IcePopMixJuice>(); });
    refreshButtonsPosition();

    // Raised before the table is added, since the table's own callback lowers it again; until then
    // a touch on a bowl does nothing.
    _isBusy = true;
    if (!SceneParts::addRisingTable(this, offset.y, kTableZOrder, [this] { _isBusy = false; })) return false;

    AppManager* app = AppManager::getInstance();
    _flavorBowl1 = createFlavor(app->getIcePopFlavor1());
    _flavorBowl2 = createFlavor(app->getIcePopFlavor2());
    const float bowlY = offset.y + kBowlDesignY;
    // The bowls wait beyond opposite edges, come in after 1.1 s and stand 150 points left and
    // right of the middle at 1.6 s. Later moves keep to these sides: bowl 1 leaves to the left,
    // and bowl 2 to the right.
    _flavorBowl1->setPosition(-_flavorBowl1->getContentSize().width, bowlY);
    _flavorBowl2->setPosition(size.width + _flavorBowl2->getContentSize().width, bowlY);
    _flavorBowl1->runAction(engine::Sequence::create({
        engine::Delay::create(kBowlsWaitSeconds),
        elasticMove(kSlideSeconds, {size.width / 2 - kBowlSpread, bowlY}),
    }));
    _flavorBowl2->runAction(engine::Sequence::create({
        engine::Delay::create(kBowlsWaitSeconds),
        elasticMove(kSlideSeconds, {size.width / 2 + kBowlSpread, bowlY}),
    }));

    _bowlHint = engine::Sprite::create("text_bowl.png");
    if (_bowlHint) {
        const float y = size.height - kTitleBelowTop;
        _bowlHint->setPosition(-_bowlHint->getContentSize().width, y);
        _bowlHint->runAction(SceneParts::createEasedMove(kSlideSeconds, {size.width / 2, y}));
        addChild(_bowlHint, kHintZOrder);
    }
    return true;
}

// Fruits 1, 3 and 8 go to the dispenser and every other number to the blender. The test compares
// picture names, so it depends on how createFlavor builds them.
bool IcePopMakeJuice::isDrinkFlavor(const std::string& fruitPicture) {
    return fruitPicture == "fruit1.png" || fruitPicture == "fruit3.png" || fruitPicture == "fruit8.png";
}

engine::Node* IcePopMakeJuice::createFlavor(int flavor) {
    engine::Node* bowl = engine::Node::create();
    // The tag is the bowl's only record of its fruit; the blender, the cup's juice picture and the
    // pouring particles are all chosen from it later.
    bowl->setTag(flavor);
    const std::string fruitPicture = SceneParts::numberedFile("fruit", flavor, ".png");
    if (engine::Sprite* shadow = engine::Sprite::create("bowl_shadow.png")) bowl->addChild(shadow, kBowlBackZOrder, kShadowName);
    SceneParts::addSprite(bowl, "bowl2_1.png", {0, 0}, kBowlBackZOrder);
    if (engine::Sprite* fruit = engine::Sprite::create(fruitPicture)) bowl->addChild(fruit, kBowlFruitZOrder, kFruitName);
    if (engine::Sprite* front = SceneParts::addSprite(bowl, "bowl2_2.png", {0, 0}, kBowlFrontZOrder)) {
        // A plain node has no size of its own. The front's size is taken over because the moves
        // off the screen are measured by the bowl's width.
        bowl->setContentSize(front->getContentSize());
    }
    addChild(bowl, kBowlZOrder);

    auto showShadow = [bowl](bool shown) {
        if (engine::Node* shadow = bowl->getChildByName(kShadowName)) shadow->setVisible(shown);
    };
    if (auto* move = ComponentBase::create<ComponentMove>()) {
        // Dragging stays off until showJuiceFlavor has brought the bowl beside the blender. A
        // dispenser fruit never gets there, so its bowl is not dragged.
        move->setEnabled(false);
        bowl->addComponent(move);
        const bool drink = isDrinkFlavor(fruitPicture);
        move->setTargetRectCallback(engine::Rect(kDropTargetOrigin + engine::Vec2(_designOffsetX, _designOffsetY),
                                                 kDropTargetSize),
                                    [this, move, bowl, drink] {
                                        if (!drink) endMoveJuiceFlavor(move, bowl);
                                    });
        // The shadow belongs on the table, so it goes while the bowl is lifted and returns when
        // the bowl goes back.
        move->setMovingCallback([showShadow] { showShadow(false); });
        move->setReverseCallback([showShadow] { showShadow(true); });
    }
    if (auto* touch = ComponentBase::create<ComponentTouch>()) {
        bowl->addComponent(touch);
        touch->setTouchInCallback([this, bowl, touch, fruitPicture] {
            if (_isBusy) return;
            AppManager::getInstance()->playEffect("select.mp3");
            if (_bowlHint) {
                const float width = getContentSize().width;
                _bowlHint->runAction(engine::Sequence::create({
                    SceneParts::createEasedMove(kSlideSeconds,
                                                {width + _bowlHint->getContentSize().width, _bowlHint->getPositionY()}),
                    engine::RemoveSelf::create(),
                }));
                // Forgotten at once while the picture still slides out and removes itself, so the
                // second bowl's touch does not send it away again.
                _bowlHint = nullptr;
            }
            // A bowl is chosen once. Without this, another touch could set up the machine and the
            // cup again for the same fruit.
            touch->setEnabled(false);
            if (isDrinkFlavor(fruitPicture)) {
                showDrinkFlavor(bowl);
            } else {
                showJuiceFlavor(bowl);
            }
        });
    }
    return bowl;
}

// Bowl first, then blender, 0.5 s each: the guiding finger appears and _isBusy falls after 1 s.
// The other bowl has left by 0.5 s, so it is out of reach before touches count again.
void IcePopMakeJuice::showJuiceFlavor(engine::Node* bowl) {
    const int flavor = bowl->getTag();
    setupJuiceMachine(flavor);
    setupJuiceContainer(SceneParts::numberedFile("cup_juice", flavor, ".png"));
    _juiceContainer->setLocalZOrder(kCupUnderBlenderZOrder);
    _isBusy = true;
    _currentBowl = bowl;

    const float width = getContentSize().width;
    bowl->runAction(engine::Sequence::create({
        elasticMove(kSlideSeconds, {_designOffsetX + kBowlAtBlenderDesignX, bowl->getPositionY()}),
        engine::CallStep::create([this, bowl] {
            _juiceMachine->runAction(engine::Sequence::create({
                engine::MoveTo::create(kSlideSeconds, {_designOffsetX + kBlenderDesignX, _juiceMachine->getPositionY()}),
                engine::CallStep::create([this] {
                    _fingerGuide = BaseSprite::create<FingerGuideSprite>("finger.png");
                    if (_fingerGuide) {
                        _fingerGuide->setDuration(kGuideLegSeconds);
                        addChild(_fingerGuide, kHintZOrder);
                        const engine::Vec2 offset(_designOffsetX, _designOffsetY);
                        _fingerGuide->runGuide(kGuideFrom + offset, kGuideTo + offset);
                    }
                    _isBusy = false;
                }),
            }));
            // The bowl changes from being touched to being dragged: from here on, a drop in the
            // target area is what carries the step forward.
            bowl->getComponent("move")->setEnabled(true);
            bowl->getComponent("touch")->setEnabled(false);
        }),
    }));

    // The other bowl, still waiting, makes room.
    engine::Node* other = bowl == _flavorBowl1 ? _flavorBowl2 : _flavorBowl1;
    // An invisible bowl has already given its juice and needs no move; this is the case when the
    // second fruit is chosen.
    if (other && other->isVisible()) {
        const float outX = other == _flavorBowl2 ? width + other->getContentSize().width : -other->getContentSize().width;
        other->runAction(elasticMove(kSlideSeconds, {outX, other->getPositionY()}));
    }
}

// Timed from the drop: the bowl is at the pour point at 0.3 s, the lid has had its 0.5 s to open
// at 0.8 s, and the bowl is tipped at 1.1 s. The fruit then fades between 1.3 and 1.6 s, and the
// cup stands in place at 2.7 s, when the switch hint appears.
void IcePopMakeJuice::endMoveJuiceFlavor(ComponentMove* move, engine::Node* bowl) {
    // Switched off first, so that the player cannot pull the bowl away from the moves that follow.
    move->setEnabled(false);
    const engine::Vec2 offset(_designOffsetX, _designOffsetY);
    const float width = getContentSize().width;
    bowl->runAction(engine::Sequence::create({
        engine::MoveTo::create(kToPourPointSeconds, kPourPoint + offset),
        engine::CallStep::create([this] { _juiceMachine->removeMachineTop(); }),
        engine::Delay::create(kLidOpenWaitSeconds),
        engine::RotateBy::create(kTipSeconds, -kTipDegrees),
        engine::Delay::create(kTippedWaitSeconds),
        engine::CallStep::create([this, bowl, width] {
            engine::Node* fruit = bowl->getChildByName(kFruitName);
            // Called when the fruit has faded, or directly when the bowl has no fruit picture, so
            // the chain goes on in both cases. It holds copies of what it needs, since it runs
            // after this call has returned.
            auto fruitIsIn = [this, bowl, width] {
                // Looked up under the same name as the bowl's fruit but among the blender's
                // children: the one in the bowl has faded, and this one appears in its place.
                if (engine::Node* fruitInJug = _juiceMachine->getChildByName(kFruitName)) {
                    fruitInJug->setScale(kFruitInBlenderScale);
                    fruitInJug->setVisible(true);
                }
                _juiceMachine->showMachineTop();
                // The turn of 45 degrees undoes the tipping of -45, and the bowl then leaves at
                // the height of the pour point, because its position is read here and not at the
                // table.
                bowl->runAction(engine::Sequence::create({
                    engine::RotateBy::create(kTipSeconds, kTipDegrees),
                    engine::MoveTo::create(kBowlLeaveSeconds, {width + bowl->getContentSize().width, bowl->getPositionY()}),
                    engine::CallStep::create([this, bowl] {
                        // Marks this fruit as used up for juiceDone and for showJuiceFlavor,
                        // besides hiding the bowl.
                        bowl->setVisible(false);
                        _juiceContainer->runAction(engine::Sequence::create({
                            engine::MoveTo::create(kSlideSeconds, {_designOffsetX + kCupAtBlenderDesignX,
                                                                   _juiceContainer->getPositionY()}),
                            engine::CallStep::create([this] {
                                // The running flag is cleared only now, with the cup in place, so
                                // that the juice has somewhere to go when the blender has
                                // finished.
                                _juiceMachine->setIsRunning(false);
                                addSwitchHint(kBlenderSwitchHint + engine::Vec2(_designOffsetX, _designOffsetY),
                                              kBlenderHintName);
                            }),
                        }));
                    }),
                }));
            };
            if (!fruit) {
                fruitIsIn();
                return;
            }
            fruit->runAction(engine::Sequence::create({engine::FadeOut::create(kFruitFadeSeconds),
                                                       engine::CallStep::create(fruitIsIn)}));
        }),
    }));
}

// Called by the blender's finish callback with the number of the fruit. From here the juice waits
// 0.3 s, rises for 2 s and rests 0.3 s, so juiceDone follows after 2.6 s.
void IcePopMakeJuice::pourJuice(int flavor) {
    if (auto* onOff = dynamic_cast<engine::ImageButton*>(_juiceMachine->getChildByName("onoff"))) {
        onOff->setNormalImage("off1.png");
    }
    engine::ParticleSystem* pouring = addPouring("juice.plist", flavor, kBlenderPouringPoint);
    AppManager::getInstance()->playEffect(kPouringSound);
    if (engine::Sprite* juice = cupJuice()) {
        juice->runAction(engine::Sequence::create({
            engine::Delay::create(kPourWaitSeconds),
            engine::CallStep::create([] { AppManager::getInstance()->playEffect(kPouringSound); }),
            engine::MoveBy::create(kJuiceRiseSeconds, {0, kCupJuiceRisePoints}),
            engine::Delay::create(kJuiceRestSeconds),
            engine::CallStep::create([this, pouring] { juiceDone(pouring, false); }),
        }));
    }
}

// Three moves of 0.5 s follow each other: the bowls leave, the dispenser comes in, the cup comes
// in. Bowl 1 carries the chain whichever bowl was touched, and a bowl that is already used up and
// invisible may run its move unseen.
void IcePopMakeJuice::showDrinkFlavor(engine::Node* bowl) {
    _currentBowl = bowl;
    setupDrinkMachine(bowl->getTag());
    _isBusy = true;
    const float width = getContentSize().width;
    _flavorBowl2->runAction(
        elasticMove(kSlideSeconds, {width + _flavorBowl2->getContentSize().width, _flavorBowl2->getPositionY()}));
    _flavorBowl1->runAction(engine::Sequence::create({
        elasticMove(kSlideSeconds, {-_flavorBowl1->getContentSize().width, _flavorBowl1->getPositionY()}),
        engine::CallStep::create([this, bowl] {
            _drinkMachine->runAction(engine::Sequence::create({
                elasticMove(kSlideSeconds, {_designOffsetX + kDispenserDesignX, _drinkMachine->getPositionY()}),
                engine::CallStep::create([this, bowl] {
                    // The offset counts from where the dispenser has come to rest, so this has to
                    // wait for the end of its slide. In design points that is (262 + 75, 460 +
                    // 120) = (337, 580).
                    addSwitchHint(_drinkMachine->getPosition() + kDispenserSwitchHintOffset, kDispenserHintName);
                    setupJuiceContainer(SceneParts::numberedFile("cup_juice", bowl->getTag(), ".png"));
                    _juiceContainer->setLocalZOrder(kCupZOrder);
                    _juiceContainer->runAction(engine::Sequence::create({
                        elasticMove(kSlideSeconds, {_designOffsetX + kCupAtDispenserDesignX,
                                                    _juiceContainer->getPositionY()}),
                        engine::CallStep::create([this, bowl] {
                            // The chosen bowl is out of sight already; hiding it records that its
                            // fruit is used up.
                            bowl->setVisible(false);
                            // The button counts only once the cup stands under the dispenser.
                            _isBusy = false;
                        }),
                    }));
                }),
            }));
        }),
    }));
}

// The dispenser's button calls this on each press. The flag rejects a press before the cup has
// arrived and a second one while the juice is rising.
void IcePopMakeJuice::fillDrink() {
    if (_isBusy) return;
    _isBusy = true;
    _drinkMachine->turnOnMachine();
    const float cupHeight = _juiceContainer->getContentSize().height;
    // The cup's pictures are centred on its node, so half the height is the rim and the stream
    // starts 10 points below it.
    engine::ParticleSystem* pouring =
        addPouring("drink.plist", _currentBowl->getTag(), {0, cupHeight / 2 - kDispenserPouringBelowTop});
    AppManager::getInstance()->playEffect(kPouringSound);
    if (engine::Sprite* juice = cupJuice()) {
        juice->runAction(engine::Sequence::create({
            engine::Delay::create(kPourWaitSeconds),
            engine::MoveBy::create(kJuiceRiseSeconds, {0, kCupJuiceRisePoints}),
            engine::Delay::create(kJuiceRestSeconds),
            engine::CallStep::create([this, pouring] { juiceDone(pouring, true); }),
        }));
    }
}

// Both roads end here. After the first fruit one bowl is still visible, so machine and cup are
// cleared away; after the second both are hidden, and the next button comes out with the machine
// and the cup left standing.
void IcePopMakeJuice::juiceDone(engine::ParticleSystem* pouring, bool fromDispenser) {
    StepFrame::celebrateStepDone(this);
    if (pouring) pouring->removeFromParent();
    if (fromDispenser) _drinkMachine->turnOffMachine();

    if (!_flavorBowl1->isVisible() && !_flavorBowl2->isVisible()) {
        // Both fruits are juice. On the dispenser's road the scene stays busy.
        StepFrame::showInvisibleButton(_topRightButton);
        return;
    }

    // The machine and the cup leave; the other bowl comes forward.
    const float width = getContentSize().width;
    const float waitSeconds = fromDispenser ? kDispenserLeaveWaitSeconds : kBlenderLeaveWaitSeconds;
    _juiceContainer->runAction(engine::Sequence::create({
        engine::Delay::create(waitSeconds),
        engine::MoveTo::create(kLeaveSeconds, {width + _juiceContainer->getContentSize().width,
                                               _juiceContainer->getPositionY()}),
    }));
    // The two machines are unrelated pointer types to the conditional operator; casting one to the
    // common base lets the other convert as well.
    engine::Node* machine = fromDispenser ? static_cast<engine::Node*>(_drinkMachine) : _juiceMachine;
    machine->runAction(engine::Sequence::create({
        engine::Delay::create(waitSeconds),
        engine::MoveTo::create(kLeaveSeconds, {-machine->getContentSize().width, machine->getPositionY()}),
        engine::CallStep::create([this, fromDispenser, width] {
            // _currentBowl still names the bowl just used, so the other one is next. It goes to
            // the middle of the screen, now that it stands there alone.
            _currentBowl = _currentBowl == _flavorBowl1 ? _flavorBowl2 : _flavorBowl1;
            engine::Action* forward = engine::MoveTo::create(kNextBowlSeconds, {width / 2, _currentBowl->getPositionY()});
            if (fromDispenser) {
                _currentBowl->runAction(
                    engine::Sequence::create({engine::Delay::create(kNextBowlAfterDispenserWaitSeconds), forward}));
                // Only the dispenser's road has to lower the flag here; the blender's road lowered
                // it when the blender had slid in.
                _isBusy = false;
            } else {
                _currentBowl->runAction(forward);
            }
        }),
    }));
}

// The blender is made once and kept. A second fruit only changes its contents: juiceDone has left
// it beyond the left edge, where showJuiceFlavor expects it to start, and the finish callback is
// still connected.
void IcePopMakeJuice::setupJuiceMachine(int flavor) {
    if (!_juiceMachine) {
        _juiceMachine = BaseNode::create<IcePopJuiceMachine>();
        _juiceMachine->setupWithFlavorIndex(flavor);
        _juiceMachine->setPosition(-_juiceMachine->getContentSize().width, _designOffsetY + kBlenderDesignY);
        addChild(_juiceMachine, kMachineZOrder);
        _juiceMachine->setFinishCallback([this](int juiced) { pourJuice(juiced); });
        return;
    }
    _juiceMachine->setupWithFlavorIndex(flavor);
}

// The number is not used: the machine is the same for every drink, and the fruit shows only in the
// cup's juice and in the particles.
void IcePopMakeJuice::setupDrinkMachine(int /*flavor*/) {
    if (_drinkMachine) return;
    _drinkMachine = BaseNode::create<IcePopDrinkMachine>();
    _drinkMachine->setPosition(-_drinkMachine->getContentSize().width, _designOffsetY + kDispenserDesignY);
    addChild(_drinkMachine, kMachineZOrder);
    _drinkMachine->setMachineCallback([this] { fillDrink(); });
}

// Called for each fruit. The first call builds the cup; a later one lowers the juice again and
// changes its picture. Both end by placing the cup beyond the right edge, ready to slide in.
void IcePopMakeJuice::setupJuiceContainer(const std::string& juicePicture) {
    if (!_juiceContainer) {
        _juiceContainer = engine::Node::create();
        SceneParts::addSprite(_juiceContainer, "cup_2.png", {0, 0}, kCupFrontZOrder);
        engine::Sprite* mask = engine::Sprite::create("cup_mask.png");
        engine::ClippingNode* clipping = engine::ClippingNode::create(mask);
        // Only those parts of the mask with an alpha above 0.9 let the juice show, so it is cut
        // off at the glass while it rises.
        clipping->setAlphaThreshold(kCupMaskAlphaThreshold);
        if (engine::Sprite* juice = engine::Sprite::create(juicePicture)) {
            juice->setPosition(kCupJuiceStart);
            clipping->addChild(juice, 0, kJuiceName);
        }
        _juiceContainer->addChild(clipping, kCupJuiceZOrder, kClippingName);
        if (engine::Sprite* back = SceneParts::addSprite(_juiceContainer, "cup_1.png", {0, 0}, kCupBackZOrder)) {
            _juiceContainer->setContentSize(back->getContentSize());
        }
        addChild(_juiceContainer, kCupZOrder);
    } else if (engine::Sprite* juice = cupJuice()) {
        juice->setPosition(kCupJuiceStart);
        juice->setTexture(juicePicture);
    }
    _juiceContainer->setPosition(getContentSize().width + _juiceContainer->getContentSize().width,
                                 _designOffsetY + kCupDesignY);
}

bool IcePopMakeJuice::dispatchTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    // The pointer is cleared along with the node, so that the next touch does not remove the
    // finger twice.
    if (_fingerGuide) {
        _fingerGuide->removeFromParent();
        _fingerGuide = nullptr;
    }
    // Either road may have put up its hint, so both names are tried. Returning false afterwards
    // leaves the touch unclaimed by the scene.
    for (const char* hint : {kBlenderHintName, kDispenserHintName}) {
        if (engine::Node* node = getChildByName(hint)) node->removeFromParent();
    }
    return false;
}

void IcePopMakeJuice::addSwitchHint(const engine::Vec2& position, const std::string& name) {
    engine::Sprite* finger = engine::Sprite::create("finger2.png");
    if (!finger) return;
    finger->setPosition(position);
    finger->runAction(SceneParts::createHintPulse());
    addChild(finger, kHintZOrder, name);
}

// Goes from the cup to the clipping node and on to the juice by name. The result is null before
// the cup is made and when the juice picture could not be loaded, so callers test it.
engine::Sprite* IcePopMakeJuice::cupJuice() const {
    engine::Node* clipping = _juiceContainer ? _juiceContainer->getChildByName(kClippingName) : nullptr;
    return clipping ? static_cast<engine::Sprite*>(clipping->getChildByName(kJuiceName)) : nullptr;
}

// The stream becomes a child of the cup, so `position` counts from the cup's middle, and its depth
// of 2 puts it between the cup's back and the juice. The caller keeps the pointer until juiceDone
// removes the stream; it is null when the particle file cannot be loaded.
engine::ParticleSystem* IcePopMakeJuice::addPouring(const std::string& plistFile, int flavor,
                                                     const engine::Vec2& position) {
    engine::ParticleSystem* pouring = engine::ParticleSystem::create(plistFile);
    if (!pouring) return nullptr;
    pouring->setTexture(engine::TextureCache::getInstance()->load(SceneParts::numberedFile("particle", flavor, ".png")));
    pouring->setPosition(position);
    _juiceContainer->addChild(pouring, kPouringZOrder);
    return pouring;
}
