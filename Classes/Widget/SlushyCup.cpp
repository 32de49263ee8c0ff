#include "Widget/SlushyCup.h"

#include <cmath>
#include <new>

#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kBackZOrder = 1;
constexpr int kPourZOrder = 2;
constexpr int kStrawZOrder = 4;
constexpr int kFrontZOrder = 100;
constexpr int kHaloZOrder = 2;
// A slush sprite shown in the cup lies where the first layer would, over the straw.
constexpr int kSlushSpriteZOrder = 98;
constexpr int kSlushSpriteTag = 123;

constexpr float kLidY = 169.0f;
constexpr engine::Vec2 kStrawPosition{25.0f, 130.0f};
constexpr engine::Vec2 kLayerPosition{0.0f, 41.0f};
constexpr float kStencilAlphaThreshold = 0.9f;

// A layer's picture starts this far below its place, out of sight under the cup's stencil, and
// rises at one speed: this many points in kRiseSeconds.
constexpr float kRisePoints = 380.0f;
constexpr float kRiseSeconds = 7.0f;
constexpr float kFinishCheckSeconds = 0.1f;
constexpr const char* kFinishCheckKey = "checkFinish";

// A texture made from the file itself, not shared through the texture cache; null when the file
// cannot be read.
engine::Texture2D* textureFromFile(const std::string& file) {
    engine::RefPtr<engine::Image> image;
    if (auto* made = new (std::nothrow) engine::Image()) {
        image.reset(made);
        made->release();  // the RefPtr holds the one reference now
    }
    if (!image || !image->initWithFile(file)) return nullptr;
    return engine::Texture2D::createWithImage(image.get());
}

// A particle system from `plistFile` whose particles show the picture of `textureFile`.
engine::ParticleSystem* createParticles(const std::string& plistFile, const std::string& textureFile) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plistFile);
    if (particles) {
        if (engine::Texture2D* texture = textureFromFile(textureFile)) particles->setTexture(texture);
    }
    return particles;
}

}  // namespace

SlushyCup* SlushyCup::create() {
    return engine::createAutoreleased(new (std::nothrow) SlushyCup(), [](SlushyCup* cup) { return cup->init(); });
}

bool SlushyCup::init() {
    if (!Node::init()) return false;
    const struct {
        engine::Sprite** field;
        engine::Vec2 position;
        int zOrder;
    } pictures[] = {
        {&_cupFrontSprite, {0, 0}, kFrontZOrder},    {&_cupBackSprite, {0, 0}, kBackZOrder},
        {&_lidFrontSprite, {0, kLidY}, kFrontZOrder}, {&_lidBackSprite, {0, kLidY}, kBackZOrder},
        {&_strawSprite, kStrawPosition, kStrawZOrder},
    };
    for (const auto& picture : pictures) {
        engine::Sprite* sprite = engine::Sprite::create();
        if (!sprite) return false;
        sprite->setPosition(picture.position);
        addChild(sprite, picture.zOrder);
        *picture.field = sprite;
    }
    return true;
}

void SlushyCup::setupWithCupIndex(int cupNumber, int lidNumber) {
    const std::string cup = "cup_down" + std::to_string(cupNumber);
    const std::string lid = "cup_on" + std::to_string(lidNumber);
    _cupFrontSprite->setTexture(cup + "_1.png");
    _cupBackSprite->setTexture(cup + ".png");
    _lidFrontSprite->setTexture(lid + "_1.png");
    _lidBackSprite->setTexture(lid + ".png");
    const double height = static_cast<double>(_cupBackSprite->getContentSize().height) / 2 + kLidY +
                          static_cast<double>(_cupFrontSprite->getContentSize().height) / 2;
    setContentSize({_lidFrontSprite->getContentSize().width, static_cast<float>(height)});
}

void SlushyCup::startAddJuice(int flavorNumber) {
    stopAddJuice();
    const std::string flavor = std::to_string(flavorNumber);

    _pourParticle = createParticles("slushy_particle.plist", "slushy_particle" + flavor + ".png");
    if (_pourParticle) {
        _pourParticle->setPosition(0, _cupBackSprite->getContentSize().height - 1);
        addChild(_pourParticle, kPourZOrder);
    }

    // A change of flavour starts a new layer at the level reached, behind the layers before it.
    // The newest layer is always _currentIceSprite: two layers may carry the same flavour's tag.
    if (_currentFlavor != flavorNumber || !_currentIceSprite) {
        engine::ClippingNode* layer = engine::ClippingNode::create(engine::Sprite::create("slushy_cup_mask.png"));
        engine::Sprite* picture = engine::Sprite::create("cup_ice" + flavor + ".png");
        if (layer && picture) {
            layer->setPosition(kLayerPosition);
            layer->setAlphaThreshold(kStencilAlphaThreshold);
            picture->setPosition(_currentIceSprite ? _currentIceSprite->getPosition() : engine::Vec2(0, -kRisePoints));
            layer->addChild(picture);
            addChild(layer, _layerZOrder--, flavorNumber);
            _currentIceSprite = picture;
        }
    }
    if (_currentIceSprite) {
        riseCurrentLayer();
        _haloParticle = createParticles("LavaFlow2.plist", "halo_particles" + flavor + ".png");
        if (_haloParticle) {
            const engine::Size size = _currentIceSprite->getContentSize();
            _haloParticle->setPosition(size.width / 2, size.height - 1);
            _currentIceSprite->addChild(_haloParticle, kHaloZOrder);
        }
    }
    _currentFlavor = flavorNumber;
    schedule([this](float seconds) { checkFinish(seconds); }, kFinishCheckKey, kFinishCheckSeconds);
}

void SlushyCup::riseCurrentLayer() {
    const float seconds = std::fabs(_currentIceSprite->getPositionY()) / kRisePoints * kRiseSeconds;
    // The rise ends exactly at the top, which is what makes the cup full.
    _currentIceSprite->runAction(engine::MoveTo::create(seconds, engine::Vec2::ZERO));
}

void SlushyCup::stopAddJuice() {
    if (_currentIceSprite) _currentIceSprite->stopAllActions();
    unschedule(kFinishCheckKey);
    if (_pourParticle) _pourParticle->removeFromParent();
    if (_haloParticle) _haloParticle->removeFromParent();
    _pourParticle = nullptr;
    _haloParticle = nullptr;
}

void SlushyCup::checkFinish(float) {
    if (!isFinish()) return;
    stopAddJuice();
    if (_finishCallback) _finishCallback();
}

bool SlushyCup::isFinish() const { return _currentIceSprite && _currentIceSprite->getPositionY() == 0.0f; }

engine::Sprite* SlushyCup::getSlushySprite() {
    engine::Sprite* const pictures[] = {_strawSprite, _cupFrontSprite, _cupBackSprite, _lidFrontSprite,
                                        _lidBackSprite};
    for (engine::Sprite* picture : pictures) picture->setVisible(false);
    // The cup's box around its origin, drawn now with the slush alone.
    engine::RenderTexture* texture = engine::RenderTexture::captureAround(this, getPosition(), getContentSize());
    for (engine::Sprite* picture : pictures) picture->setVisible(true);
    return texture ? texture->getSprite() : nullptr;
}

void SlushyCup::showWithSlushySprite(engine::Sprite* sprite) {
    ENGINE_ASSERT(sprite != nullptr, "slushy sprite must not be nil!");
    if (!sprite) return;
    removeChildByTag(kSlushSpriteTag);
    // A sprite still held by the render texture that drew it moves here.
    engine::RefPtr<engine::Sprite> keep(sprite);
    sprite->removeFromParent(false);
    sprite->setPosition(engine::Vec2::ZERO);
    addChild(sprite, kSlushSpriteZOrder, kSlushSpriteTag);
}

void SlushyCup::showStraw(const std::string& file) { _strawSprite->setTexture(file); }

void SlushyCup::setFinishCallback(const FinishCallback& callback) { _finishCallback = callback; }
