#include "Widget/IcePopMould.h"

#include <string>

#include "Scene/SceneParts.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kBackZOrder = 1;
constexpr int kDroppingStickZOrder = 2;
constexpr int kJuiceZOrder = 3;
constexpr int kStickInZOrder = 4;
constexpr int kFrontZOrder = 5;

// Only the mask's nearly opaque pixels make the cavity.
constexpr float kMaskAlphaThreshold = 0.9f;
// Each layer fills a band this high.
constexpr float kBandHeight = 60.0f;
constexpr float kLayerRiseSeconds = 5.0f;
constexpr float kStickDropSeconds = 0.3f;
// The stick stands this far above the mould's centre, a quarter of its width to the right.
constexpr float kStickInY = 13.0f;

const char* const kDroppingStick = "bonzi.png";
const char* const kStickIn = "bangzi2.png";

std::string mouldPicture(int mould, const char* ending) { return SceneParts::numberedFile("model", mould, ending); }

}  // namespace

void IcePopMould::setupWithMouldIndex(int mould, int layers) {
    removeAllChildren();
    // The stick and the cavity went with the children; the next showStick makes a new stick.
    _stickSprite = nullptr;
    _clippingNode = nullptr;
    _mouldIndex = mould;
    _layerCount = layers;

    if (engine::Sprite* front = engine::Sprite::create(mouldPicture(mould, "_1.png"))) {
        addChild(front, kFrontZOrder);
        setContentSize(front->getContentSize());
    }
    if (engine::Sprite* back = engine::Sprite::create(mouldPicture(mould, "_3.png"))) addChild(back, kBackZOrder);

    _clippingNode = engine::ClippingNode::create(engine::Sprite::create(mouldPicture(mould, "_mask.png")));
    _clippingNode->setAlphaThreshold(kMaskAlphaThreshold);
    addChild(_clippingNode, kJuiceZOrder);
}

engine::Sprite* IcePopMould::addLayer(int layer, int flavour, int bandsFromBottom) {
    if (!_clippingNode) return nullptr;
    engine::Sprite* juice = engine::Sprite::create(SceneParts::numberedFile("pour_juice_", flavour, ".png"));
    if (!juice) return nullptr;
    // The picture reaches down below the mould, where the mask cuts it: its top edge stands
    // `bandsFromBottom` bands above the mould's bottom edge.
    const float height = juice->getContentSize().height;
    juice->setPosition(0.0f, -(getContentSize().height / 2 + height / 2) + kBandHeight * bandsFromBottom);
    // Each new layer goes behind the ones below it, so it shows only in its own band above them.
    _clippingNode->addChild(juice, _layerCount - layer);
    return juice;
}

void IcePopMould::showLayer(int layer, int flavour) {
    if (layer > _layerCount || layer < 1) return;
    // It starts one band low and rises into its band while the juice pours.
    if (engine::Sprite* juice = addLayer(layer, flavour, layer - 1)) {
        juice->runAction(engine::MoveBy::create(kLayerRiseSeconds, {0.0f, kBandHeight}));
    }
}

void IcePopMould::showAllLayers(int flavourA, int flavourB) {
    int flavour = flavourA;
    for (int layer = 1; layer <= _layerCount; ++layer) {
        addLayer(layer, flavour, layer);
        flavour = flavour == flavourA ? flavourB : flavourA;
    }
}

void IcePopMould::showStick(bool animated) {
    if (!_stickSprite) {
        _stickSprite = engine::Sprite::create(kDroppingStick);
        if (!_stickSprite) return;
        addChild(_stickSprite, kDroppingStickZOrder);
    }
    if (!animated) {
        _stickSprite->setTexture(kStickIn);
        _stickSprite->setLocalZOrder(kStickInZOrder);
        _stickSprite->setPosition(_stickSprite->getContentSize().width / 4, kStickInY);
        return;
    }
    const engine::Size stick = _stickSprite->getContentSize();
    _stickSprite->setLocalZOrder(kDroppingStickZOrder);
    _stickSprite->setPosition(stick.width / 4, getContentSize().height + stick.height / 2);
    engine::Sprite* dropped = _stickSprite;
    _stickSprite->runAction(engine::Sequence::create({
        engine::Ease::create(engine::MoveTo::create(kStickDropSeconds, {stick.width / 4, kStickInY}),
                             engine::Easing::exponentialInOut()),
        engine::CallStep::create([dropped] {
            dropped->setLocalZOrder(kStickInZOrder);
            dropped->setTexture(kStickIn);
        }),
    }));
}
