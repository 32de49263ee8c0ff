/*
 * Draws a part of a sprite's picture according to a percentage. The sprite is held outside the
 * child list and serves as a source of quad, texture, blend and program; this node supplies the
 * transform and the displayed opacity.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <new>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// The shown stretch [low, low + length] of one axis, in fractions of the picture.
void shownStretch(float midpoint, float rate, float fraction, float& low, float& length) {
    // At rate 1 the length follows the fraction, at rate 0 the axis stays whole. With fraction 0.3
    // and rate 1, midpoint 0 shows 0 to 0.3, and midpoint 0.5 shows 0.35 to 0.65.
    length = (1.0f - rate) + rate * fraction;
    low = midpoint - length * midpoint;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased(new (std::nothrow) ProgressTimer(),
                              [sprite](ProgressTimer* timer) { return timer->initWithSprite(sprite); });
}

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() = default;

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite.reset(sprite);
    // The size is taken over once; a sprite resized later must be set again.
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t) {
    // Zero needs its own exit, as with both rates at 0 the whole picture would show.
    if (!_sprite || !_sprite->getTexture() || _percentage <= 0.0f) return;
    const float fraction = _percentage / 100.0f;
    Rect part;
    shownStretch(_midpoint.x, _barChangeRate.x, fraction, part.origin.x, part.size.width);
    shownStretch(_midpoint.y, _barChangeRate.y, fraction, part.origin.y, part.size.height);
    // Both opacities count: 200 here and 128 on the sprite give 100, cut to a whole number.
    const auto opacity = static_cast<std::uint8_t>(getDisplayedOpacity() * _sprite->getOpacity() / 255);
    Quad quad = _sprite->makeQuad(worldTransform, opacity, part);
    renderer->drawQuads(&quad, 1, _sprite->getTexture(), _sprite->getBlendFunc(), _sprite->getProgramState());
}

}  // namespace engine
