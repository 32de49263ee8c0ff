/*
 * Drives one blending run as a chain of timed actions on child nodes, where the end of each
 * sequence starts the next stage. A set-up replaces the fruit, juice layers and switch and locks
 * the switch; once the scene unlocks it, a finished touch drops the fruit, the landing turns the
 * switch on, and blending swaps pictures before the juice rises. The finish callback comes about 6
 * s after the press. Stages share no node pointers as members: each looks its pieces up by name,
 * so the names must stay unique among the machine's children. Two flags steer the chain, one
 * blocking presses and one telling whether a landing starts or ends a run.
 */
#include "Widget/IcePopJuiceMachine.h"

#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Scene/SceneParts.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr const char* kLidName = "machine_top";
constexpr const char* kFrontJuiceName = "clipping1";
constexpr const char* kBackJuiceName = "clipping2";
constexpr const char* kJuiceName = "juice";
constexpr const char* kFruitName = "fruit";
constexpr const char* kSwitchName = "onoff";

const engine::Vec2 kLidPosition(5, 241);
const engine::Vec2 kJuicePosition(5, -130);
// In the clipping node's own space: with that node at (5, -130), the stencil stands at (5, 42) in
// the machine.
const engine::Vec2 kStencilPosition(0, 172);
const engine::Vec2 kFruitPosition(5, 175);
// Where reset puts the fruit: a little above where a set-up does.
const engine::Vec2 kResetFruitPosition(5, 180);
const engine::Vec2 kSwitchPosition(5, -190);
constexpr float kLidAwayX = -400.0f;
constexpr float kFruitInJugY = 38.0f;
constexpr float kFruitSunkY = -36.0f;
// Rise and sink both use this distance, so a layer goes from y 0 to 100 and back to 0, ready for
// another run.
constexpr float kJuiceRisePoints = 100.0f;

// The jug's pictures take z 4 down to 1, so the front juice lies behind the two foremost pictures,
// and the switch lies over everything.
constexpr int kFrontJuiceZOrder = 2;
constexpr int kBackJuiceZOrder = 1;
constexpr int kFruitZOrder = 1;
constexpr int kSwitchZOrder = 6;

constexpr float kLidSlideSeconds = 0.3f;
constexpr float kDropWaitSeconds = 0.2f;
constexpr float kDropSeconds = 1.0f;
constexpr float kBlendWaitSeconds = 0.3f;
constexpr float kBlendStageSeconds = 0.5f;
constexpr float kJuiceRiseSeconds = 2.0f;
constexpr float kJuiceRestSeconds = 0.3f;

// The inner call's result is the prefix of the outer one, which puts the flavour before the stage
// in the file name.
std::string fruitPicture(int flavor, int stage) {
    return SceneParts::numberedFile(SceneParts::numberedFile("juice", flavor, "_"), stage, ".png");
}

// A layer of juice behind the jug's glass, shown only through the jug's stencil.
engine::ClippingNode* createJuiceLayer(const std::string& juicePicture) {
    engine::Sprite* stencil = engine::Sprite::create("mask2.png");
    if (stencil) stencil->setPosition(kStencilPosition);
    engine::ClippingNode* clipping = engine::ClippingNode::create(stencil);
    if (!clipping) return nullptr;
    // Both layers give their sprite the same name; juiceIn tells them apart by the clipping node.
    // Without the picture the layer is still returned, just empty.
    if (engine::Sprite* juice = engine::Sprite::create(juicePicture)) {
        juice->setPosition(0, 0);
        clipping->addChild(juice, 0, kJuiceName);
    }
    clipping->setPosition(kJuicePosition);
    return clipping;
}

}  // namespace

IcePopJuiceMachine::~IcePopJuiceMachine() = default;

bool IcePopJuiceMachine::init() {
    if (!BaseNode::init()) return false;
    // The jug's layers, front to back.
    const char* layers[] = {"juicer_before1.png", "juicer_before2.png", "juicer_before3.png", "juicer_before4.png"};
    engine::Sprite* front = nullptr;
    int zOrder = 4;
    for (const char* layer : layers) {
        engine::Sprite* sprite = SceneParts::addSprite(this, layer, {0, 0}, zOrder--);
        // The first picture that loads gives the content size, normally the frontmost one.
        if (!front) front = sprite;
    }
    if (engine::Sprite* lid = engine::Sprite::create("lid.png")) {
        lid->setPosition(kLidPosition);
        addChild(lid, 1, kLidName);
    }
    if (front) setContentSize(front->getContentSize());
    return true;
}

void IcePopJuiceMachine::setupWithFlavorIndex(int flavor) {
    setIsRunning(true);
    _isSwitchedOn = false;
    // The old pieces must go before new ones take their names, or a lookup could find the wrong
    // one. The lid is not listed, so it stays wherever it was slid.
    for (const char* name : {kFruitName, kFrontJuiceName, kBackJuiceName, kSwitchName}) {
        if (engine::Node* old = getChildByName(name)) old->removeFromParent();
    }
    _flavorIndex = flavor;

    if (engine::ClippingNode* frontJuice =
            createJuiceLayer(SceneParts::numberedFile("juicer", flavor, "_before.png"))) {
        addChild(frontJuice, kFrontJuiceZOrder, kFrontJuiceName);
    }
    if (engine::ClippingNode* backJuice = createJuiceLayer(SceneParts::numberedFile("juicer", flavor, "_after.png"))) {
        addChild(backJuice, kBackJuiceZOrder, kBackJuiceName);
    }
    if (engine::Sprite* fruit = engine::Sprite::create(fruitPicture(flavor, 1))) {
        fruit->setVisible(false);
        fruit->setPosition(kFruitPosition);
        addChild(fruit, kFruitZOrder, kFruitName);
    }
    if (engine::ImageButton* button = engine::ImageButton::create("off1.png")) {
        button->setPosition(kSwitchPosition);
        button->setTouchCallback([this](engine::Widget*, engine::Widget::TouchEventType type) {
            onSwitch(type == engine::Widget::TouchEventType::Ended);
        });
        addChild(button, kSwitchZOrder, kSwitchName);
    }
}

void IcePopJuiceMachine::removeMachineTop() {
    AppManager::getInstance()->playEffect("9_open the lid.mp3");
    if (engine::Node* lid = getChildByName(kLidName)) {
        // Only x changes: from its place on the jug the lid travels 405 points, from 5 to -400.
        lid->runAction(engine::MoveTo::create(kLidSlideSeconds, {kLidAwayX, lid->getPositionY()}));
    }
}

void IcePopJuiceMachine::showMachineTop() {
    if (engine::Node* lid = getChildByName(kLidName)) lid->runAction(engine::MoveTo::create(kLidSlideSeconds, kLidPosition));
}

void IcePopJuiceMachine::reset() {
    _isRunning = false;
    _isSwitchedOn = false;
    // Before the first set-up there is no such child, and the cast of null gives null, so the step
    // is skipped.
    if (auto* button = dynamic_cast<engine::ImageButton*>(getChildByName(kSwitchName))) button->setNormalImage("off1.png");
    if (auto* fruit = dynamic_cast<engine::Sprite*>(getChildByName(kFruitName))) {
        fruit->setTexture(fruitPicture(_flavorIndex, 1));
        fruit->setPosition(kResetFruitPosition);
        fruit->setVisible(false);
    }
    for (const char* layer : {kFrontJuiceName, kBackJuiceName}) {
        if (engine::Node* juice = juiceIn(layer)) juice->setPosition(0, 0);
    }
}

void IcePopJuiceMachine::onSwitch(bool ended) {
    // Only the end of a touch counts, and the lock is tested before the sound, so a refused press
    // is silent.
    if (!ended || _isRunning) return;
    engine::Node* fruit = getChildByName(kFruitName);
    if (!fruit) return;
    AppManager::getInstance()->playEffect("start.mp3");
    // Set before the drop starts, so a second press during the fall cannot start another sequence.
    // Nothing in the later stages clears it.
    _isRunning = true;
    fruit->runAction(engine::Sequence::create({
        engine::Delay::create(kDropWaitSeconds),
        engine::MoveTo::create(kDropSeconds, {fruit->getPositionX(), kFruitInJugY}),
        engine::CallStep::create([this] { onFruitDropped(); }),
    }));
}

// Runs 1.2 s after the press, 0.2 s of waiting plus 1 s of falling. It relies on the set-up having
// made both pieces, as the casts are unchecked.
void IcePopJuiceMachine::onFruitDropped() {
    auto* fruit = static_cast<engine::Sprite*>(getChildByName(kFruitName));
    auto* button = static_cast<engine::ImageButton*>(getChildByName(kSwitchName));
    fruit->setScale(1.0f);
    if (_isSwitchedOn) {
        // Pressed again after a run: the switch only goes off.
        button->setNormalImage("off1.png");
        _isSwitchedOn = false;
        return;
    }
    button->setNormalImage("on1.png");
    // Stays true after the run ends, until a further press, a reset or a new set-up clears it.
    _isSwitchedOn = true;
    blend();
}

void IcePopJuiceMachine::blend() {
    auto* fruit = static_cast<engine::Sprite*>(getChildByName(kFruitName));
    // Copied so that the queued steps keep this run's flavour, whatever the member holds later.
    const int flavor = _flavorIndex;
    std::vector<engine::Action*> steps{
        engine::Delay::create(kBlendWaitSeconds),
        engine::CallStep::create([fruit, flavor] {
            AppManager::getInstance()->playEffect("10_blender.mp3");
            fruit->setTexture(fruitPicture(flavor, 2));
        }),
    };
    // Picture 2 shows at 0.3 s, then pictures 3 to 6 at 0.8, 1.3, 1.8 and 2.3 s. Each step
    // captures its own copy of the stage, since the loop variable is gone when it runs.
    for (int stage = 3; stage <= 6; ++stage) {
        steps.push_back(engine::Delay::create(kBlendStageSeconds));
        steps.push_back(engine::CallStep::create([fruit, flavor, stage] { fruit->setTexture(fruitPicture(flavor, stage)); }));
    }
    steps.push_back(engine::Delay::create(kBlendStageSeconds));
    steps.push_back(engine::CallStep::create([this, fruit] {
        // At 2.8 s the sinking fruit and both layers start separate actions, so they move together
        // over the same 2 s.
        fruit->runAction(engine::MoveTo::create(kJuiceRiseSeconds, {fruit->getPositionX(), kFruitSunkY}));
        if (engine::Node* frontJuice = juiceIn(kFrontJuiceName)) {
            frontJuice->runAction(engine::MoveBy::create(kJuiceRiseSeconds, {0, kJuiceRisePoints}));
        }
        // Only the back layer's sequence ends in onJuiceRisen; hooking it to both layers would
        // report the finish twice.
        if (engine::Node* backJuice = juiceIn(kBackJuiceName)) {
            backJuice->runAction(engine::Sequence::create({
                engine::MoveBy::create(kJuiceRiseSeconds, {0, kJuiceRisePoints}),
                engine::CallStep::create([this] { onJuiceRisen(); }),
            }));
        }
    }));
    fruit->runAction(engine::Sequence::create(steps));
}

void IcePopJuiceMachine::onJuiceRisen() {
    // The sinking is only started here: the callback below runs while the juice is still up, 2.3 s
    // before it is down again.
    for (const char* layer : {kFrontJuiceName, kBackJuiceName}) {
        if (engine::Node* juice = juiceIn(layer)) {
            juice->runAction(engine::Sequence::create({
                engine::Delay::create(kJuiceRestSeconds),
                engine::MoveBy::create(kJuiceRiseSeconds, {0, -kJuiceRisePoints}),
            }));
        }
    }
    // From a copy: the scene may set a new callback from inside this one.
    if (FinishCallback finished = _finishCallback) finished(_flavorIndex);
}

// Null covers a missing layer as well as a layer without its picture, so callers test just once.
engine::Node* IcePopJuiceMachine::juiceIn(const char* clippingName) const {
    engine::Node* clipping = getChildByName(clippingName);
    return clipping ? clipping->getChildByName(kJuiceName) : nullptr;
}
