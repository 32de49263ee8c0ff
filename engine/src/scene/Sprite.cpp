/*
 * Draws a rectangle of a texture as a single quad. Creation from a file or a texture ends in
 * initWithTexture, which keeps the texture and sizes the sprite to the rectangle. draw has
 * makeQuad combine the content size, which places the corners, with the texture rectangle, which
 * picks the texels, and passes the quad to the renderer.
 */
#include "engine/scene/Sprite.h"

#include <new>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "render/Premultiply.h"

namespace engine {

Sprite* Sprite::create() {
    return createAutoreleased(new (std::nothrow) Sprite(), [](Sprite* sprite) { return sprite->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return createAutoreleased(new (std::nothrow) Sprite(),
                              [&file](Sprite* sprite) { return sprite->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rectFromTopLeft) {
    // An empty name or a failed load returns null before any sprite is made.
    Texture2D* texture = file.empty() ? nullptr : TextureCache::getInstance()->load(file);
    if (!texture) return nullptr;
    return createAutoreleased(new (std::nothrow) Sprite(), [&](Sprite* sprite) {
        return sprite->initWithTexture(texture, rectFromTopLeft);
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createAutoreleased(new (std::nothrow) Sprite(), [texture](Sprite* sprite) {
        return sprite->initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    });
}

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (file.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->load(file);
    return texture && initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rectFromTopLeft) {
    if (!texture || !init()) return false;
    _texture.reset(texture);
    setTextureRect(rectFromTopLeft);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    // If the file cannot be loaded, the current picture stays.
    if (Texture2D* texture = TextureCache::getInstance()->load(file)) setTexture(texture);
}

void Sprite::setTexture(Texture2D* texture) {
    _texture.reset(texture);
    // A null texture leaves the rectangle and the content size as they were; draw then skips the
    // sprite.
    if (texture) setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rectFromTopLeft) {
    _textureRect = rectFromTopLeft;
    // Resets the size to the rectangle's. A content size set afterwards stretches the picture,
    // because makeQuad takes the corners from the size and the texels from the rectangle.
    setContentSize(rectFromTopLeft.size);
}

// The part is given in fractions of the sprite, from 0 to 1, with y counted upwards from its
// bottom edge.
Quad Sprite::makeQuad(const AffineTransform& transform, std::uint8_t opacity, const Rect& part) const {
    const Size& box = getContentSize();
    const float left = part.getMinX() * box.width, right = part.getMaxX() * box.width;
    const float bottom = part.getMinY() * box.height, top = part.getMaxY() * box.height;

    // Texture coordinates run from the picture's top-left corner, t downwards.
    float u0 = 0, u1 = 0, tTop = 0, tBottom = 0;
    // Without a texture the coordinates stay 0, while positions and colour are still filled in.
    if (_texture) {
        const Size pixels = _texture->getContentSize();
        const float x = _textureRect.origin.x, y = _textureRect.origin.y;
        const float w = _textureRect.size.width, h = _textureRect.size.height;
        u0 = (x + part.getMinX() * w) / pixels.width;
        u1 = (x + part.getMaxX() * w) / pixels.width;
        // Turns the upward fractions into downward rows. For a whole 100 x 50 texture, a part with
        // y from 0 to 0.5 gets tTop = 0.5 and tBottom = 1, the lower half of the picture.
        tTop = (y + (1 - part.getMaxY()) * h) / pixels.height;
        tBottom = (y + (1 - part.getMinY()) * h) / pixels.height;
        // Mirrors the rows within the rectangle: the same part now gets tTop = 0.5 and tBottom =
        // 0, the picture's upper half upside down.
        if (_flippedY) {
            tTop = (y + part.getMaxY() * h) / pixels.height;
            tBottom = (y + part.getMinY() * h) / pixels.height;
        }
    }
    const Rgba color = premultipliedColor(getColor(), opacity);
    return {{transform.apply({left, bottom}), {u0, tBottom}, color},
            {transform.apply({right, bottom}), {u1, tBottom}, color},
            {transform.apply({left, top}), {u0, tTop}, color},
            {transform.apply({right, top}), {u1, tTop}, color}};
}

void Sprite::draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t) {
    if (!_texture || getContentSize().width == 0 || getContentSize().height == 0) return;
    Quad quad = makeQuad(worldTransform, getDisplayedOpacity());
    renderer->drawQuads(&quad, 1, _texture.get(), _blend, getProgramState());
}

}  // namespace engine
