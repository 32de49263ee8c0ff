/*
 * Keeps a scene's backdrop in one of two states: the animated default scene, or a custom picture
 * found by its tag. init builds the default scene and starts a keyed schedule whose ticks reach
 * runTreeAnimate, while the flashes and the cloud loop through repeating actions on their own
 * sprites. setCustomBg stops that schedule first, then looks for the tag: without a tagged picture
 * it empties the layer, otherwise it fades the old picture out while the new one fades in.
 */
#include "Layer/IcePopBgLayer.h"

#include <new>

#include "App/ZoVisibleRect.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/PlayAnimation.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kTreeUpdateKey = "treeAnimateUpdate";
constexpr float kTreeEverySeconds = 5.0f;
constexpr float kTreeFrameSeconds = 0.3f;
constexpr float kCrossFadeSeconds = 0.3f;
constexpr float kCloudCrossingSeconds = 15.0f;
constexpr int kBackdropZOrder = 1;
constexpr int kSceneryZOrder = 2;

// A flash grows and dims while it turns one way, then shrinks and brightens turning back.
engine::Action* makePulse() {
    // One round lasts 1.7 + 0.7 = 2.4 s, since each group ends with its longest step. The turns of
    // 45 and -45 degrees cancel out, so the angle does not drift over many rounds.
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::Together::create({engine::ScaleTo::create(1.7f, 0.7f), engine::RotateBy::create(0.7f, 45.0f),
                                  engine::FadeTo::create(0.5f, 70)}),
        engine::Together::create({engine::ScaleTo::create(0.7f, 0.5f), engine::RotateBy::create(0.7f, -45.0f),
                                  engine::FadeTo::create(0.7f, 255)}),
    }));
}

}  // namespace

IcePopBgLayer* IcePopBgLayer::create() {
    return engine::createAutoreleased(new (std::nothrow) IcePopBgLayer(),
                                      [](IcePopBgLayer* layer) { return layer->init(); });
}

// Defined here, where the animation types held by the RefPtr members are complete; the header only
// forward-declares them.
IcePopBgLayer::~IcePopBgLayer() = default;

bool IcePopBgLayer::init() {
    if (!Layer::init()) return false;
    setupDefaultBg();
    return true;
}

void IcePopBgLayer::setupDefaultBg() {
    removeAllChildren();
    const engine::Size size = getContentSize();
    const engine::Vec2 offset = namespaceZo::ZoVisibleRect::getDesignOffset();

    engine::Sprite* backdrop = engine::Sprite::create("bg.jpg");
    if (backdrop) {
        backdrop->setPosition(size.width / 2, size.height / 2);
        addChild(backdrop, kBackdropZOrder);
    }

    // The flashes hang in the design area, so they keep their place in the sky on tall screens.
    const struct {
        const char* picture;
        engine::Vec2 designPosition;
    } flashes[] = {{"flash1.png", {235, 815}}, {"flash2.png", {385, 810}}, {"flash2.png", {307, 830}}};
    for (const auto& flash : flashes) {
        engine::Sprite* sprite = engine::Sprite::create(flash.picture);
        if (!sprite) continue;
        // With a design offset of (0, 50), for example, the first flash lands at (235, 865).
        sprite->setPosition(offset + flash.designPosition);
        sprite->runAction(makePulse());
        addChild(sprite, kSceneryZOrder);
    }

    // The cloud hugs the screen's top and crosses from fully off the left edge.
    engine::Sprite* cloud = engine::Sprite::create("cloud.png");
    if (cloud) {
        const engine::Size cloudSize = cloud->getContentSize();
        // With a cloud 200 wide on a layer 640 wide, the centre travels from x = -200 to 640 + 100
        // = 740, where the cloud's left edge has just passed the right side.
        const engine::Vec2 start(-cloudSize.width, size.height - cloudSize.height / 2);
        cloud->setPosition(start);
        // MoveTo heads for a fixed point, so the jump back to the start is needed in each round;
        // without it the second round would begin at its own target and the cloud would stay out
        // of sight.
        cloud->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveTo::create(kCloudCrossingSeconds, {size.width + cloudSize.width / 2, start.y}),
            engine::CallStep::create([cloud, start] { cloud->setPosition(start); }),
        })));
        addChild(cloud, kSceneryZOrder);
    }

    _treeSprite = engine::Sprite::create("tree_1.png");
    if (_treeSprite) {
        _treeSprite->setPosition(size.width / 2, size.height - _treeSprite->getContentSize().height / 2);
        addChild(_treeSprite, kSceneryZOrder);
    }
    // The frames survive a rebuild of the default scene, so a second call does not load the
    // pictures again.
    if (!_treeFrames) {
        _treeFrames.reset(engine::FrameAnimation::createWithFiles(
            {"tree_1.png", "tree_2.png", "tree_3.png", "tree_4.png"}, kTreeFrameSeconds));
    }

    schedule([this](float seconds) { treeAnimateUpdate(seconds); }, kTreeUpdateKey, kTreeEverySeconds);
}

void IcePopBgLayer::setCustomBg(const std::string& file) {
    unschedule(kTreeUpdateKey);
    const engine::Size size = getContentSize();
    // Looked up before the new picture is added under the same tag; afterwards the tag would match
    // two children.
    engine::Node* shown = getChildByTag(kCustomBgTag);

    if (!shown) removeAllChildren();
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) return;
    picture->setPosition(size.width / 2, size.height / 2);
    addChild(picture, kSceneryZOrder, kCustomBgTag);
    if (!shown) return;

    // The fade-in has to start from transparent, or the new picture would cover the old one at
    // once.
    picture->setOpacity(0);
    picture->runAction(engine::FadeIn::create(kCrossFadeSeconds));
    // The outgoing picture gives up the tag at once, so a quick next call fades the picture now
    // coming in rather than this one again, and every outgoing picture is removed.
    shown->setTag(engine::Node::INVALID_TAG);
    shown->runAction(engine::Sequence::create({
        engine::FadeOut::create(kCrossFadeSeconds),
        engine::RemoveSelf::create(),
    }));
}

void IcePopBgLayer::runTreeAnimate() {
    if (!_treeAnimate) _treeAnimate = engine::PlayAnimation::create(_treeFrames.get());
    if (!_treeSprite || !_treeAnimate) return;
    // The same action object is played each time, so an earlier run has to be stopped before it is
    // started again.
    _treeSprite->stopAllActions();
    _treeSprite->runAction(_treeAnimate.get());
}

void IcePopBgLayer::treeAnimateUpdate(float /*secondsSinceLastCall*/) { runTreeAnimate(); }

void IcePopBgLayer::removeChild(engine::Node* child, bool cleanup) {
    // The pointer does not own the sprite, so it is cleared before the base call, which may
    // destroy the child.
    if (child && child == _treeSprite) _treeSprite = nullptr;
    Layer::removeChild(child, cleanup);
}
