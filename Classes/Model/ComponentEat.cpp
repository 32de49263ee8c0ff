/*
 * Turns touches on a treat into holes and decides when the treat is gone. Each accepted touch adds
 * a bite sprite to a stencil node, and the inverted clipping node hides the treat wherever a bite
 * lies. The same clipping node is then shrunk for a moment, captured into a texture and counted
 * pixel by pixel; a low enough share ends the eating. Set-up must have built the nodes first, and
 * a reset empties the stencil for another round.
 */
#include "Model/ComponentEat.h"

#include "App/AppManager.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleConfigCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

// Bites cut wherever their picture is not wholly transparent.
constexpr float kBiteAlphaThreshold = 0.01f;
// The treat is counted at this fraction of its size: a 500 x 500 treat on 2,500 pixels.
constexpr float kMeasureScale = 0.1f;
constexpr int kTreatZ = 1;
constexpr int kCrumbsZ = 10;
constexpr const char* kBiteShapeFile = "eatshape_mask.png";
constexpr const char* kCrumbsFile = "biting.plist";

}  // namespace

// The listener calls back into this object through a bound this pointer, so it must go before the
// object does.
ComponentEat::~ComponentEat() { removeTouchListener(_touchListener); }

bool ComponentEat::init() {
    if (!ComponentBase::init()) return false;
    setName("eat");
    using namespace std::placeholders;
    _touchListener = addTouchListener(std::bind(&ComponentEat::onTouchBegan, this, _1, _2), nullptr, nullptr, nullptr);
    return true;
}

void ComponentEat::setupWithEatSprite(engine::Sprite* eatSprite, const Callback& doneCallback) {
    engine::Node* owner = getOwner();
    ENGINE_ASSERT(owner, "Must set owner first!");
    ENGINE_ASSERT(eatSprite, "EatSprite must not be nil!");
    if (!owner || !eatSprite) return;

    _doneCallback = doneCallback;
    _eatSprite.reset(eatSprite);
    _biteShape.reset(engine::TextureCache::getInstance()->load(kBiteShapeFile));
    // Read now, so that the first burst of crumbs finds its list read.
    engine::ParticleConfigCache::getInstance()->load(kCrumbsFile);
    _clippingNode.reset(engine::ClippingNode::create());
    owner->addChild(_clippingNode.get(), kTreatZ);
    _biteStencil.reset(engine::Node::create());
    _biteStencil->setPosition(0, 0);
    _clippingNode->setStencil(_biteStencil.get());
    // Inverted, the stencil marks what is hidden: with no bites in it yet, the whole treat shows.
    _clippingNode->setInverted(true);
    _clippingNode->setAlphaThreshold(kBiteAlphaThreshold);
    _clippingNode->addChild(_eatSprite.get());
}

void ComponentEat::reset() {
    if (!isSetUp()) return;
    _biteStencil->removeAllChildren();
    // The treat survives leaving the node because _eatSprite still holds a reference to it.
    _clippingNode->removeAllChildren();
    _clippingNode->addChild(_eatSprite.get());
    setEnabled(true);
}

bool ComponentEat::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!acceptsTouches() || !isSetUp()) return false;
    if (!isTouchInCentredBox(touch, _eatSprite->getContentSize())) return false;

    engine::Node* owner = getOwner();
    AppManager::getInstance()->playEffect("eat.mp3");
    engine::Sprite* bite = _biteShape ? engine::Sprite::createWithTexture(_biteShape.get()) : nullptr;
    if (bite) {
        bite->setPosition(_clippingNode->convertTouchToNodeSpace(touch));
        _biteStencil->addChild(bite);
    }
    engine::ParticleSystem* crumbs = engine::ParticleSystem::create(kCrumbsFile);
    if (crumbs) {
        crumbs->setPosition(owner->convertTouchToNodeSpace(touch));
        crumbs->setAutoRemoveOnFinish(true);
        owner->addChild(crumbs, kCrumbsZ);
    }

    // For a 500 x 500 treat counted on 2,500 pixels the limit is 12.5: 12 visible pixels (0.0048)
    // end it, 13 (0.0052) do not.
    if (checkEatFinshed() < kEatenUpFraction) {
        // Switched off before the callback runs, so a callback that calls reset leaves the
        // component on.
        setEnabled(false);
        runCallback(_doneCallback);
    }
    // Never taken: the next bite needs the finger to lift and come down again.
    return false;
}

// Every failure gives 1, the value of an untouched treat, so a failed measurement cannot end the
// eating.
float ComponentEat::checkEatFinshed() {
    if (!isSetUp()) return 1.0f;
    engine::Node* owner = getOwner();

    // The shrunk treat lies in the area of a tenth of its size around the owner.
    _clippingNode->setScale(kMeasureScale);
    const engine::Size& treatSize = _eatSprite->getContentSize();
    engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::captureAround(
        owner, owner->getPosition(), engine::Size(treatSize.width * kMeasureScale, treatSize.height * kMeasureScale)));
    // Restored before the null check, so the early return too leaves the treat at full size.
    _clippingNode->setScale(1.0f);
    if (!texture) {
        engine::log("The treat is too small to measure");
        return 1.0f;
    }

    engine::Image* image = texture->newImage();
    const float fraction = image ? visibleFraction(*image) : 1.0f;
    engine::log("%f", fraction);
    if (image) image->release();
    return fraction;
}

float ComponentEat::visibleFraction(const engine::Image& image) {
    const int pixelCount = image.getWidth() * image.getHeight();
    if (pixelCount == 0) return 0.0f;
    if (!image.hasAlpha()) return 1.0f;
    const unsigned char* data = image.getData();
    int visible = 0;
    // Four bytes a pixel with alpha last; any alpha above 0 adds 1, so 10 faint pixels out of
    // 2,500 give 0.004.
    for (int i = 0; i < pixelCount; ++i) visible += data[i * 4 + 3] != 0;
    return static_cast<float>(visible) / static_cast<float>(pixelCount);
}
