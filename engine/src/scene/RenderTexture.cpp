/*
 * Draws nodes into an off-screen target and shows the result through a sprite child. initWithSize
 * makes the target first and then the sprite, which uses the target's texture. begin and end
 * bracket a pass: one pushes a projection and opens the target, the other undoes both in reverse
 * order, and _passOpen keeps the pair balanced when either is called twice. captureAround runs
 * such a pass around a visit of one node. Until there is a target, begin, clear and
 * setVirtualViewport do nothing and newImage returns null.
 */
#include "engine/scene/RenderTexture.h"

#include <cmath>
#include <new>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace engine {

RenderTexture* RenderTexture::create(int pixelsWide, int pixelsHigh, PixelFormat format, unsigned depthStencilFormat) {
    return createAutoreleased(new (std::nothrow) RenderTexture(), [&](RenderTexture* texture) {
        return texture->initWithSize(pixelsWide, pixelsHigh, format, depthStencilFormat);
    });
}

RenderTexture* RenderTexture::captureAround(Node* node, const Vec2& centre, const Size& areaPoints) {
    if (!node) return nullptr;
    RenderTexture* texture = create(static_cast<int>(areaPoints.width), static_cast<int>(areaPoints.height),
                                    PixelFormat::RGBA8888, kDepth24Stencil8);
    if (!texture) return nullptr;
    // The texture's own projection, one pixel per point, with the area's lower-left corner moved to
    // its origin by whole pixels, as a viewport is placed: what lies off the screen is drawn too.
    const Vec2 lowerLeft = centre - Vec2(areaPoints.width / 2, areaPoints.height / 2);
    // A centre of (100, 50) with an area of 41 x 20 has its lower-left corner at (79.5, 40) and
    // gives a shift of (-80, -40).
    const AffineTransform shift{1, 0, 0, 1, -std::round(lowerLeft.x), -std::round(lowerLeft.y)};
    Renderer* renderer = SceneManager::getInstance()->getRenderer();
    texture->begin();
    node->visit(renderer, shift, FLAG_NONE);
    texture->end();
    renderer->render();
    return texture;
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    // A texture destroyed between begin and end closes its own pass; otherwise its projection
    // would stay pushed on the renderer.
    if (_passOpen) end();
}

bool RenderTexture::initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format, unsigned depthStencilFormat) {
    // A second call fails here instead of replacing the target whose texture the sprite already
    // shows.
    if (!Node::init() || _target) return false;
    _target.reset(FrameBuffer::create(pixelsWide, pixelsHigh, format, depthStencilFormat));
    if (!_target) return false;
    _sprite.reset(Sprite::createWithTexture(_target->getTexture()));
    if (!_sprite) return false;
    // Row 0 of the texture is the bottom of what was drawn: flipped, the sprite shows it upright.
    _sprite->setFlippedY(true);
    _sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    addChild(_sprite.get());
    return true;
}

void RenderTexture::begin() {
    if (!_target || _passOpen) return;
    SceneManager* manager = SceneManager::getInstance();
    manager->getRenderer()->pushProjection(_keepProjection ? manager->getProjection() : _target->getOwnProjection());
    _target->begin();
    _passOpen = true;
}

void RenderTexture::end() {
    if (!_passOpen) return;
    _passOpen = false;
    _target->end();
    SceneManager::getInstance()->getRenderer()->popProjection();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (_target) _target->clear(r, g, b, a);
}

void RenderTexture::setVirtualViewport(const Vec2& origin, const Rect& fullRect, const Rect& fullViewport) {
    if (_target) _target->setVirtualViewport(origin, fullRect, fullViewport);
}

Image* RenderTexture::newImage() const { return _target ? _target->newImage() : nullptr; }

void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) {
    // Only the sprite is visited, so other children of this node are not drawn from here, and once
    // the sprite is taken out nothing is.
    if (!isVisible() || !_sprite || _sprite->getParent() != this) return;
    _sprite->visit(renderer, parentTransform * getNodeToParentTransform(), parentFlags);
}

}  // namespace engine
