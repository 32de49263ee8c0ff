/*
 * Lets the player pour two juices in turn into an ice pop mould, by tilting the device or tapping
 * the cup, until the last layer is in. Chained actions slide the mould and both cups in, then one
 * cup is offered at a time; its tilt samples and its tap lead to the same timed pour, which ends
 * by turning the cup upright and offering the other cup. Whether a cup is listening for tilt is
 * the state that decides if it may pour, so pours never overlap. A shared step counter picks the
 * mould layer and tells when to finish.
 */
#include "Scene/IcePopMixJuice.h"

#include <string>

#include "App/AppManager.h"
#include "App/Utils.h"
#include "Model/ComponentAcceleration.h"
#include "Model/ComponentClipping.h"
#include "Model/ComponentTouch.h"
#include "Scene/IcePopFroozen.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/IcePopMould.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Together.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr int kTableZOrder = 2;
constexpr int kCupZOrder = 3;
// Level with the cups and under the mould, so the mould stays bright above the veil at the end.
constexpr int kVeilZOrder = 3;
constexpr int kMouldZOrder = 4;
constexpr int kGuideZOrder = 12;
// Counted among the mould's children, since the stream is added to the mould and not to the scene.
constexpr int kStreamZOrder = 2;
// These three order the parts inside a cup: the clipped juice lies between the back and front
// pictures.
constexpr int kCupBackZOrder = 1;
constexpr int kCupJuiceZOrder = 2;
constexpr int kCupFrontZOrder = 3;
constexpr int kJuiceTag = 1;
// Used both to set up the mould and to recognise the last pour, so the two cannot drift apart.
constexpr int kLayerCount = 4;

constexpr float kMouldDesignY = 320.0f;
constexpr float kCupDesignY = 614.0f;
constexpr float kLeftCupDesignX = 100.0f;
constexpr float kRightCupDesignX = 540.0f;
const engine::Vec2 kJuiceInCup{36.0f, -50.0f};
constexpr float kJuiceScaleX = 0.85f;
// The juice stretches while it runs out of the cup.
constexpr float kPouringJuiceScaleX = 1.4f;

constexpr float kMouldWaitSeconds = 1.1f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kPourSeconds = 5.0f;
constexpr float kFinishSeconds = 0.3f;
constexpr float kFinishedMouldScale = 1.2f;
constexpr std::uint8_t kVeilOpacity = 200;

// Past this tilt, in g, the waiting cup pours; up to it, it leans 90 degrees per g.
constexpr double kPourTilt = 0.52;
constexpr double kDegreesPerG = 90.0;
// The cup's angle while it pours: as far as the tilt can lean it.
constexpr float kPourDegrees = static_cast<float>(kPourTilt * kDegreesPerG);

constexpr float kGuideSwingDegrees = 30.0f;
constexpr float kGuideSwingSeconds = 0.5f;
constexpr float kGuideRestSeconds = 0.2f;
constexpr float kGuideHiddenSeconds = 1.0f;

// The helpers below find a cup's components by these names, so they must match the names given
// when the cup is built.
const char* const kClipping = "clipping";
const char* const kAcceleration = "acceleration";

ComponentClipping* clippingOf(engine::Node* cup) {
    return static_cast<ComponentClipping*>(cup->getComponent(kClipping));
}

// The cast is unchecked and callers such as offerPour use the result directly, so pass only cups
// built by createJuiceCup.
ComponentAcceleration* accelerationOf(engine::Node* cup) {
    return static_cast<ComponentAcceleration*>(cup->getComponent(kAcceleration));
}

// The juice inside the cup, clipped to its shape.
engine::Node* juiceOf(engine::Node* cup) {
    // Null when the cup has no clipping or its juice picture did not load; callers then skip the
    // juice and the pour goes on.
    ComponentClipping* clipping = clippingOf(cup);
    return clipping ? clipping->getClippedNode(kJuiceTag) : nullptr;
}

// The stream of juice from a cup, coloured like the fruit's juice.
engine::ParticleSystem* createStream(bool leftStream, int flavour) {
    engine::ParticleSystem* stream =
        engine::ParticleSystem::create(leftStream ? "pourJuiceLeft.plist" : "pourJuiceRight.plist");
    // Without the particle file there is no stream, and makeIcePop still fills the layer and keeps
    // its timing.
    if (!stream) return nullptr;
    engine::Image drop;
    if (drop.initWithFile(SceneParts::numberedFile("particle", flavour, ".png"))) {
        stream->setTexture(engine::Texture2D::createWithImage(&drop));
    }
    return stream;
}

}  // namespace

// Builds the scene and queues the entrance as nested sequences, each started by the end of the one
// before. The waits add up to 1.1 + 0.3 + 0.3 + 0.3 = 2.0 seconds before cup 1 can pour and the
// busy flag clears.
bool IcePopMixJuice::init() {
    if (!BaseScene::init()) return false;
    const float width = getContentSize().width;
    const float offX = _designOffsetX;
    const float offY = _designOffsetY;

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::Invisible,
                                 [] { StepFrame::goForward<IcePopFroozen>(); });
    refreshButtonsPosition();
    StepFrame::addDefaultBackground(this);

    if (!SceneParts::addRisingTable(this, offY, kTableZOrder)) return false;
    _isBusy = true;

    AppManager* app = AppManager::getInstance();
    _mould = BaseNode::create<IcePopMould>();
    if (!_mould) return false;
    _mould->setupWithMouldIndex(app->getIcePopCup(), kLayerCount);
    _mould->setPosition(-_mould->getContentSize().width, offY + kMouldDesignY);
    addChild(_mould, kMouldZOrder);

    _juiceCup1 = createJuiceCup(app->getIcePopFlavor1(), true);
    _juiceCup2 = createJuiceCup(app->getIcePopFlavor2(), false);
    if (!_juiceCup1 || !_juiceCup2) return false;
    // Mirrors the cup so that it faces the mould from the right; the juice rotation in
    // accelerationUpdate depends on this flip.
    _juiceCup2->setScaleX(-1.0f);
    // Both wait outside the screen's edges.
    _juiceCup1->setPosition(-_juiceCup1->getContentSize().width, offY + kCupDesignY);
    _juiceCup2->setPosition(width + _juiceCup2->getContentSize().width, offY + kCupDesignY);

    // The mould slides in, then cup 2, then cup 1, which then waits for the first pour.
    _mould->runAction(engine::Sequence::create({
        engine::Delay::create(kMouldWaitSeconds),
        SceneParts::createEasedMove(kSlideSeconds, {width / 2, _mould->getPositionY()}),
        engine::CallStep::create([this, offX] {
            _juiceCup2->runAction(engine::Sequence::create({
                SceneParts::createEasedMove(kSlideSeconds, {offX + kRightCupDesignX, _juiceCup1->getPositionY()}),
                engine::CallStep::create([this, offX] {
                    _juiceCup1->runAction(engine::Sequence::create({
                        SceneParts::createEasedMove(kSlideSeconds,
                                                    {offX + kLeftCupDesignX, _juiceCup1->getPositionY()}),
                        engine::CallStep::create([this] {
                            // Offered only once the cup has arrived, because the guide is placed
                            // at the cup's position at that moment.
                            offerPour(_juiceCup1, false);
                            _isBusy = false;
                        }),
                    }));
                }),
            }));
        }),
    }));
    return true;
}

// Builds a cup from back, clipped juice and front, and gives it its tilt and touch components.
// Returns null when the back picture is missing, as the cup takes its size from it. The cup starts
// out not listening for tilt, so a tap does nothing until offerPour is called for it.
engine::Node* IcePopMixJuice::createJuiceCup(int flavour, bool isLeftCup) {
    engine::Node* cup = engine::Node::create();
    engine::Sprite* back = SceneParts::addSprite(cup, "cup1_1.png", engine::Vec2::ZERO, kCupBackZOrder);
    if (!back) return nullptr;
    // The tag carries the fruit number; makeIcePop reads it back to choose the stream and the
    // layer.
    cup->setTag(flavour);
    cup->setContentSize(back->getContentSize());
    SceneParts::addSprite(cup, "cup1.png", engine::Vec2::ZERO, kCupFrontZOrder);

    // Each component is named and attached before its own set-up.
    auto* clipping = ComponentBase::create<ComponentClipping>();
    clipping->setName(kClipping);
    cup->addComponent(clipping);
    clipping->setStencil(engine::Sprite::create("cup1_mask.png"));
    clipping->setClippingNodeZorder(kCupJuiceZOrder);
    if (engine::Sprite* juice = engine::Sprite::create(SceneParts::numberedFile("pour1_juice", flavour, ".png"))) {
        juice->setPosition(kJuiceInCup);
        juice->setScaleX(kJuiceScaleX);
        clipping->addClippedNode(juice, kJuiceTag, 1);
    }

    auto* acceleration = ComponentBase::create<ComponentAcceleration>();
    acceleration->setName(kAcceleration);
    cup->addComponent(acceleration);

    auto* touch = ComponentBase::create<ComponentTouch>();
    cup->addComponent(touch);
    const bool isRightCup = !isLeftCup;
    touch->setTouchInCallback([this, cup, isRightCup] { onCupTapped(cup, isRightCup); });

    addChild(cup, kCupZOrder);
    return cup;
}

// Makes this the waiting cup: shows the guide beside it and starts its tilt samples. Call it for
// one cup at a time, after the previous pour has ended, since both cups share the guide and the
// step counter.
void IcePopMixJuice::offerPour(engine::Node* cup, bool isRightCup) {
    showAccelerationGuide(cup->getPosition(), isRightCup);
    accelerationOf(cup)->beginAcceleration([this, cup, isRightCup](const engine::Acceleration& sample, engine::Event*) {
        accelerationUpdate(sample, cup, isRightCup);
    });
}

// Turns one tilt sample into a lean or a pour. For cup 1, x = 0.3 gives a lean of 27 degrees with
// the juice at -27, so the juice stays level; x = 0.6 is past 0.52 and pours. Cup 2 uses negative
// x: at -0.3 both angles are -27, and the mirroring makes them cancel.
void IcePopMixJuice::accelerationUpdate(const engine::Acceleration& acceleration, engine::Node* cup,
                                        bool isRightCup) {
    ComponentClipping* clipping = clippingOf(cup);
    if (!clipping) return;
    const double x = acceleration.x;
    const float lean = static_cast<float>(kDegreesPerG * x);
    // The cup leans towards the mould as the device does, and its juice turns back to stay level;
    // cup 2 is mirrored, so its juice turns with the cup's own sign.
    if (!isRightCup) {
        if (x >= 0 && x < kPourTilt) {
            cup->setRotation(lean);
            clipping->setClippedNodeRotation(-lean);
        } else if (x < 0) {
            // Tilting away from the mould puts the cup upright instead of leaning it outwards.
            clipping->setClippedNodeRotation(0);
            cup->setRotation(0);
        } else if (x > kPourTilt) {
            startPour(cup, isRightCup);
        }
        return;
    }
    if (x >= -kPourTilt && x <= 0) {
        cup->setRotation(lean);
        clipping->setClippedNodeRotation(lean);
    } else if (x > 0) {
        clipping->setClippedNodeRotation(0);
        cup->setRotation(0);
    } else if (x < -kPourTilt) {
        startPour(cup, isRightCup);
    }
}

void IcePopMixJuice::onCupTapped(engine::Node* cup, bool isRightCup) {
    // Only the waiting cup pours; once it pours, it no longer waits.
    ComponentAcceleration* acceleration = accelerationOf(cup);
    if (!acceleration || !acceleration->isAccelering()) return;
    startPour(cup, isRightCup);
}

// Both the tilt and the tap arrive here. A tap can come while the cup is upright, so the cup is
// first turned to the full 46.8 degrees, from whatever lean it has, before any juice runs.
void IcePopMixJuice::startPour(engine::Node* cup, bool isRightCup) {
    // Stopped before anything else, so that later samples and taps cannot start the same pour
    // again during the turn.
    accelerationOf(cup)->stopAcceleration();
    removeAccelerationGuide();
    // The layer is fixed now and handed along the whole pour; the counter moves on only when
    // endPour offers the next cup.
    const int layer = _pourStep;
    cup->runAction(engine::Sequence::create({
        engine::RotateTo::create(kTurnSeconds, isRightCup ? -kPourDegrees : kPourDegrees),
        engine::CallStep::create([this, cup, layer, isRightCup] {
            // The same sign serves both cups: cup 1 stands at +46.8, while cup 2 stands at -46.8
            // but is mirrored, so the juice comes out level in each.
            if (ComponentClipping* clipping = clippingOf(cup)) clipping->setClippedNodeRotation(-kPourDegrees);
            makeIcePop(cup, layer, !isRightCup);
        }),
    }));
}

// Runs the stream and fills the mould layer together, then hands over to endPour after 5 seconds.
// The delay runs on the scene, so it does not depend on the cup's own actions.
void IcePopMixJuice::makeIcePop(engine::Node* cup, int layer, bool leftStream) {
    const int flavour = cup->getTag();
    const engine::Size mould = _mould->getContentSize();
    engine::ParticleSystem* stream = createStream(leftStream, flavour);
    AppManager::getInstance()->playEffect("12_pour_new.mp3");
    if (stream) {
        // The two streams mirror each other about x = 0: a mould 400 wide puts them at -70 and 70.
        const float x = leftStream ? -mould.width / 4 + 30 : mould.width / 4 - 30;
        stream->setPosition(x, mould.height - 30);
        _mould->addChild(stream, kStreamZOrder);
    }
    _mould->showLayer(layer, flavour);
    if (engine::Node* juice = juiceOf(cup)) juice->setScaleX(kPouringJuiceScaleX);
    runAction(engine::Sequence::create({
        engine::Delay::create(kPourSeconds),
        engine::CallStep::create([this, cup, layer, stream] { endPour(cup, layer, stream); }),
    }));
}

// Undoes the pour: removes the stream, turns the cup upright in 0.3 seconds and only then restores
// the juice's width. After that it either finishes or offers the other cup, so the cups alternate
// from layer to layer.
void IcePopMixJuice::endPour(engine::Node* cup, int layer, engine::Node* stream) {
    if (stream) stream->removeFromParent();
    if (ComponentClipping* clipping = clippingOf(cup)) clipping->setClippedNodeRotation(0);
    cup->runAction(engine::Sequence::create({
        engine::RotateTo::create(kTurnSeconds, 0),
        engine::CallStep::create([this, cup, layer] {
            if (engine::Node* juice = juiceOf(cup)) juice->setScaleX(kJuiceScaleX);
            // Tested before the counter moves on: layer 3 leads to another pour, layer 4 ends the
            // step, and no cup listens any more.
            if (layer >= kLayerCount) {
                finish();
                return;
            }
            engine::Node* next = cup == _juiceCup1 ? _juiceCup2 : _juiceCup1;
            ++_pourStep;
            offerPour(next, next == _juiceCup2);
        }),
    }));
}

// Fades a veil in while the mould grows to 1.2 times its size and moves to the centre. The sound,
// the celebration and the stick wait for that move; the next button is shown without waiting for
// it.
void IcePopMixJuice::finish() {
    const engine::Size size = getContentSize();
    engine::ColorLayer* veil = Utils::createMaskLayer(0);
    veil->runAction(engine::FadeTo::create(kFinishSeconds, kVeilOpacity));
    addChild(veil, kVeilZOrder, "masklayer");

    _mould->runAction(engine::Sequence::create({
        engine::Together::create({
            engine::ScaleTo::create(kFinishSeconds, kFinishedMouldScale),
            engine::MoveTo::create(kFinishSeconds, {size.width / 2, size.height / 2}),
        }),
        engine::CallStep::create([this] {
            AppManager::getInstance()->playEffect("13_stick.mp3");
            StepFrame::celebrateStepDone(this);
            _mould->showStick(true);
        }),
    }));
    StepFrame::showInvisibleButton(_topRightButton);
}

// Shows the tilt hint as a loop of two swings and a pause, 0.5 + 0.2 + 0.5 + 1.0 = 2.2 seconds
// long.
void IcePopMixJuice::showAccelerationGuide(const engine::Vec2& position, bool right) {
    // The position is set only when the sprite is made, so the guide must be removed between cups
    // for it to appear at the new one.
    if (!_accelerationGuide) {
        _accelerationGuide = engine::Sprite::create();
        _accelerationGuide->setPosition(position);
        addChild(_accelerationGuide, kGuideZOrder);
    }
    _accelerationGuide->setTexture(right ? "incline_right.png" : "incline_left.png");
    const float swing = right ? kGuideSwingDegrees : -kGuideSwingDegrees;
    // Ends an earlier loop first, or two loops would turn and hide the same sprite at once.
    _accelerationGuide->stopAllActions();
    _accelerationGuide->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::Show::create(),
        engine::RotateTo::create(0, 0),
        engine::RotateTo::create(kGuideSwingSeconds, swing),
        engine::Delay::create(kGuideRestSeconds),
        engine::RotateTo::create(0, 0),
        engine::RotateTo::create(kGuideSwingSeconds, swing),
        engine::Hide::create(),
        engine::Delay::create(kGuideHiddenSeconds),
    })));
}

void IcePopMixJuice::removeAccelerationGuide() {
    if (_accelerationGuide) _accelerationGuide->removeFromParent();
    // Cleared because the sprite has left the scene; the next offer then makes a fresh one.
    _accelerationGuide = nullptr;
}
