/*
 * Draws the content rectangle as one quad of a single premultiplied colour, without a texture. The
 * size starts as Layer's window size, and a zero width, height or alpha draws nothing.
 */
#include "engine/scene/ColorLayer.h"

#include <new>

#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"
#include "render/Premultiply.h"

namespace engine {

ColorLayer* ColorLayer::create(const Rgba& color) {
    return createAutoreleased(new (std::nothrow) ColorLayer(),
                              [&color](ColorLayer* layer) { return layer->initWithColor(color); });
}

bool ColorLayer::initWithColor(const Rgba& color) {
    if (!Layer::init()) return false;
    setColor(Rgb(color.r, color.g, color.b));
    // Alpha is kept as node opacity, so cascading parents scale it: 128 under a parent at 128
    // shows as 64.
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t) {
    const Size& size = getContentSize();
    const Rgba color = premultipliedColor(getColor(), getDisplayedOpacity());
    if (color.a == 0 || size.width == 0 || size.height == 0) return;
    Quad quad = Quad::fromRect(Rect(Vec2::ZERO, size), color).transformed(worldTransform);
    renderer->drawQuads(&quad, 1, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, getProgramState());
}

}  // namespace engine
