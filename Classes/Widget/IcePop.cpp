#include "Widget/IcePop.h"

#include <string>

#include "Scene/SceneParts.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kStickZOrder = 1;
constexpr int kOutlineZOrder = 3;
constexpr int kPopWidth = 420;
constexpr int kPopHeight = 520;
const engine::Vec2 kStickPosition{0.0f, -80.0f};
// Only what the mask covers keeps the fruit, in the fruit's own colours.
constexpr engine::BlendFunc kCutToMask{GL_DST_ALPHA, GL_ZERO};

std::string popPicture(int mould, const std::string& ending) {
    return SceneParts::numberedFile("decorate_model", mould, ending);
}

engine::RenderTexture* createPopTexture() {
    return engine::RenderTexture::create(kPopWidth, kPopHeight, engine::PixelFormat::RGBA8888,
                                         engine::RenderTexture::kDepth24Stencil8);
}

}  // namespace

IcePop::~IcePop() = default;

void IcePop::setupWithMouldIndex(int mould, int layers) {
    removeAllChildren();
    _stickSprite = nullptr;
    _mouldIndex = mould;
    _layerCount = layers;
    if (engine::Sprite* outline = engine::Sprite::create(popPicture(mould, "_1.png"))) {
        addChild(outline, kOutlineZOrder);
        setContentSize(outline->getContentSize());
    }
    _stickSprite = engine::Sprite::create("bonzi.png");
    if (!_stickSprite) return;
    _stickSprite->setPosition(kStickPosition);
    addChild(_stickSprite, kStickZOrder);
}

void IcePop::showAllLayers(int flavourA, int flavourB) {
    const engine::Vec2 middle(kPopWidth / 2.0f, kPopHeight / 2.0f);
    int flavour = flavourA;
    for (int layer = 1; layer <= _layerCount; ++layer) {
        // Drawn once, straight into the layer, never added to the tree.
        engine::Sprite* mask =
            engine::Sprite::create(popPicture(_mouldIndex, SceneParts::numberedFile("_mask", layer, ".png")));
        engine::Sprite* ice = engine::Sprite::create(SceneParts::numberedFile("ice", flavour, ".png"));
        engine::RenderTexture* texture = createPopTexture();
        flavour = flavour == flavourA ? flavourB : flavourA;
        if (!mask || !ice || !texture) continue;
        mask->setPosition(middle);
        ice->setPosition(middle);
        ice->setBlendFunc(kCutToMask);
        // Layer 1 in front, the last layer at the back.
        addChild(texture, _layerCount - layer - 1);

        texture->begin();
        mask->visit();
        ice->visit();
        texture->end();
        // Filled now, before the next layer is drawn.
        engine::SceneManager::getInstance()->getRenderer()->render();
    }
}

engine::Sprite* IcePop::getIcePopSprite() {
    // The decoration step puts in the stick the player chooses.
    if (_stickSprite) _stickSprite->setVisible(false);
    // The 420 x 520 points around the pop, one pixel per point.
    engine::RenderTexture* texture =
        engine::RenderTexture::captureAround(this, getPosition(), engine::Size(kPopWidth, kPopHeight));
    if (_stickSprite) _stickSprite->setVisible(true);
    if (!texture) return nullptr;

    // Free of the render texture, so that it can be added anywhere at once.
    engine::Sprite* snapshot = texture->getSprite();
    snapshot->removeFromParent();
    return snapshot;
}
