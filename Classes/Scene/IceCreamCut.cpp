/*
 * Cuts the block in three passes, with a step number that counts down from 4 to 2. A pass runs
 * from armKnife through the player's drop and endMoveKnife to afterCut, which arms the next pass
 * or, after the last, sends the knife away and calls finishBlock. The knife's move component is
 * the gate: it is off from the drop until the next armKnife, so two passes cannot overlap. The
 * block must exist before the first armKnife, because the drop area is measured from it.
 */
#include "Scene/IceCreamCut.h"

#include <vector>

#include "App/AppManager.h"
#include "Model/ComponentBase.h"
#include "Model/ComponentMove.h"
#include "Scene/IceCreamCreate.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/IceCreamParts.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

using engine::Vec2;

constexpr int kBackgroundZOrder = 1;
constexpr int kDeskZOrder = 2;
constexpr int kBlockZOrder = 3;
constexpr int kKnifeZOrder = 4;
// The same level as the knife, which has left the screen by the time the slice is added.
constexpr int kSliceZOrder = 4;

// Design points.
constexpr float kBlockDesignY = 440.0f;
constexpr float kKnifeRestDesignX = 562.0f;
// The cuts, the first (step 4, the right line) to the last (step 2): the knife stands just left
// of the line it cuts, and saws down from there.
constexpr float kKnifeTargetDesignY = 474.0f;
constexpr int kFirstStep = 4;
// The count runs downwards, so the last step is the lower bound in endMoveKnife's range check.
constexpr int kLastStep = 2;
// Step 2 is the default case. Other numbers do not get here, as endMoveKnife turns them away
// first.
float knifeTargetDesignX(int step) {
    switch (step) {
        case 4:
            return 355.0f;
        case 3:
            return 286.0f;
        default:
            return 220.0f;
    }
}
// Each cut done narrows the drop area by this much from the right.
constexpr float kDropNarrowingPerCut = 100.0f;
constexpr float kSawStrokeDepth = 193.0f;
// An odd number, so the knife ends at the bottom of a stroke: from 474 it goes to 281, 474, 281,
// 474 and 281.
constexpr int kSawStrokes = 5;

constexpr float kBlockWaitSeconds = 1.1f;
constexpr float kBlockSlideSeconds = 0.5f;
constexpr float kBlockRestSeconds = 0.3f;
constexpr float kBlockTurnSeconds = 0.3f;
constexpr float kKnifeSlideSeconds = 0.5f;
constexpr float kKnifeToLineSeconds = 0.3f;
constexpr float kSawStrokeSeconds = 0.3f;
// The saw is heard from just after the knife sets off until a moment after it stops.
constexpr float kSawSoundDelaySeconds = 0.1f;
constexpr float kSawSoundTailSeconds = 0.3f;
constexpr float kKnifeLeaveWaitSeconds = 0.5f;
constexpr float kKnifeLeaveSeconds = 0.3f;
constexpr float kSliceFadeSeconds = 0.6f;

constexpr const char* kSawSound = "18_shortcut.mp3";
// Whichever cream was cut, the slice is the first cream's picture.
constexpr const char* kSlicePicture = "ice_cream1.png";

}  // namespace

bool IceCreamCut::init() {
    if (!BaseScene::init()) return false;

    // Starts invisible and not scaled out, so finishBlock has to bring it back with
    // showInvisibleButton.
    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::Invisible,
                                 [] { StepFrame::goForward<IceCreamCreate>(); });
    refreshButtonsPosition();

    const engine::Size size = getContentSize();
    SceneParts::addSprite(this, "ice_cream_bg.png", {size.width / 2, size.height / 2}, kBackgroundZOrder);

    SceneParts::addRisingDesk(this, _designOffsetY, kDeskZOrder);

    _knife = engine::Node::create();
    addChild(_knife, kKnifeZOrder);
    if (engine::Sprite* cutter = SceneParts::addSprite(_knife, "cutter.png", Vec2::ZERO, kKnifeZOrder)) {
        // A plain node has no size of its own. It takes the picture's, because the places off the
        // right edge, here and in afterCut, are reckoned from the knife's width.
        _knife->setContentSize(cutter->getContentSize());
    }
    _knife->setPosition(size.width + _knife->getContentSize().width, _designOffsetY + kBlockDesignY);

    _iceCreamParts = BaseNode::create<IceCreamParts>();
    if (!_iceCreamParts) return false;
    _iceCreamParts->setupWithIndex(AppManager::getInstance()->getIceCreamCreamIndex());
    _iceCreamParts->setRotation(-90.0f);
    // Waits off the left edge but already at its final height, which dropRectAfterCuts reads
    // before the block has moved.
    _iceCreamParts->setPosition(-_iceCreamParts->getContentSize().width, _designOffsetY + kBlockDesignY);
    addChild(_iceCreamParts, kBlockZOrder);
    // The block is in place and upright at 1.1 + 0.5 + 0.3 + 0.3 = 2.2 s. The knife then needs 0.5
    // s, so the first guide line shows at about 2.7 s.
    _iceCreamParts->runAction(engine::Sequence::create({
        engine::Delay::create(kBlockWaitSeconds),
        engine::CallStep::create([] { AppManager::getInstance()->playEffect("17_icecream.mp3"); }),
        SceneParts::createEasedMove(kBlockSlideSeconds, {size.width / 2, _designOffsetY + kBlockDesignY}),
        engine::Delay::create(kBlockRestSeconds),
        engine::RotateTo::create(kBlockTurnSeconds, 0.0f),
        engine::CallStep::create([this] {
            // Started from the block's last step and not by a delay of its own, so the knife still
            // follows if the times above change.
            _knife->runAction(engine::Sequence::create({
                SceneParts::createEasedMove(kKnifeSlideSeconds,
                                            {_designOffsetX + kKnifeRestDesignX, _knife->getPositionY()}),
                engine::CallStep::create([this] { _iceCreamParts->showGuideLine(kFirstStep); }),
            }));
        }),
    }));

    auto* move = ComponentBase::create<ComponentMove>();
    if (!move) return false;
    move->setEnabled(true);
    _knife->addComponent(move);
    armKnife(kFirstStep, dropRectAfterCuts(0));
    return true;
}

// Takes x from the middle of the screen and not from the block, which is still off to the left at
// the first call. The left edge stays and the right one moves in: on a 640-wide screen a 400-wide
// block gives 120 to 520, then 120 to 420 and 120 to 320.
engine::Rect IceCreamCut::dropRectAfterCuts(int cutsDone) const {
    const engine::Size block = _iceCreamParts->getContentSize();
    return engine::Rect(getContentSize().width / 2 - block.width / 2,
                        _iceCreamParts->getPositionY() - block.height / 2,
                        block.width - kDropNarrowingPerCut * static_cast<float>(cutsDone), block.height);
}

void IceCreamCut::armKnife(int step, const engine::Rect& dropRect) {
    // Finds the component added in init by its name. The cast is unchecked, so nothing of another
    // type may be added to the knife under "move".
    auto* move = static_cast<ComponentMove*>(_knife->getComponent("move"));
    if (!move) return;
    // Needed from the second pass on, because the drop before has switched dragging off.
    move->setEnabled(true);
    move->setTargetRectCallback(dropRect, [this, move, step] {
        // No second drag while this cut saws.
        move->setEnabled(false);
        endMoveKnife(step);
    });
}

// Takes over from the player's hand: the knife goes to the line in 0.3 s and saws five strokes of
// 0.3 s, so afterCut comes 1.8 s after the drop.
void IceCreamCut::endMoveKnife(int step) {
    if (step < kLastStep || step > kFirstStep) return;
    // Runs on the scene, so the wait for the sound does not hold up the knife's own sequence.
    runAction(engine::Sequence::create({
        engine::Delay::create(kSawSoundDelaySeconds),
        engine::CallStep::create([] { AppManager::getInstance()->playLoopEffect(kSawSound); }),
    }));

    std::vector<engine::Action*> saw = {engine::MoveTo::create(
        kKnifeToLineSeconds, {_designOffsetX + knifeTargetDesignX(step), _designOffsetY + kKnifeTargetDesignY})};
    for (int stroke = 0; stroke < kSawStrokes; ++stroke) {
        // Even strokes go down and odd ones up by the same amount, so the knife stays on its line
        // without drifting.
        const float down = stroke % 2 == 0 ? -kSawStrokeDepth : kSawStrokeDepth;
        saw.push_back(engine::MoveBy::create(kSawStrokeSeconds, {0.0f, down}));
    }
    saw.push_back(engine::CallStep::create([this, step] { afterCut(step); }));
    _knife->runAction(engine::Sequence::create(saw));
}

void IceCreamCut::afterCut(int step) {
    // The loop does not end by itself. Heard from 0.1 s after the drop, it stops at 1.8 + 0.3 =
    // 2.1 s.
    runAction(engine::Sequence::create({
        engine::Delay::create(kSawSoundTailSeconds),
        engine::CallStep::create([] { AppManager::getInstance()->stopLoopEffect(kSawSound); }),
    }));
    _iceCreamParts->showPart(step);

    // No further line or drop area after step 2. The knife keeps its height and leaves to the
    // right, to the same x it started from.
    if (step == kLastStep) {
        _knife->runAction(engine::Sequence::create({
            engine::Delay::create(kKnifeLeaveWaitSeconds),
            engine::MoveTo::create(kKnifeLeaveSeconds, {getContentSize().width + _knife->getContentSize().width,
                                                        _knife->getPositionY()}),
            engine::CallStep::create([this] { finishBlock(); }),
        }));
        return;
    }
    const int nextStep = step - 1;
    // After step 4 this is 1 and the next area is 100 narrower; after step 3 it is 2 and the area
    // is 200 narrower.
    const int cutsDone = kFirstStep - step + 1;
    _iceCreamParts->showGuideLine(nextStep);
    armKnife(nextStep, dropRectAfterCuts(cutsDone));
}

// Swaps the cut block for the slice by fading one out and the other in over the same 0.6 s at the
// same spot.
void IceCreamCut::finishBlock() {
    _iceCreamParts->runAction(engine::FadeOut::create(kSliceFadeSeconds));
    engine::Sprite* slice = SceneParts::addSprite(this, kSlicePicture, _iceCreamParts->getPosition(), kSliceZOrder);
    // Shared by both ways out, so the step ends with sparkles and next even when the slice has no
    // picture.
    auto done = [this] {
        StepFrame::celebrateStepDone(this);
        StepFrame::showInvisibleButton(_topRightButton);
    };
    if (!slice) {
        done();
        return;
    }
    // The fade-in has to start from nothing, or the slice would show at once over the block.
    slice->setOpacity(0);
    slice->runAction(engine::Sequence::create({
        engine::FadeIn::create(kSliceFadeSeconds),
        engine::CallStep::create(done),
    }));
}
