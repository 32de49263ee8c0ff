/*
 * Reads, counts and compares the pixels of images, and makes images and sprites from a colour
 * function. The readers all go through pixelAt, which hides whether an image has 24 or 32 bits per
 * pixel. New images pass through adopt, so that the caller's RefPtr holds the only reference.
 */
#include "support/Pixels.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/render/ImmediateDraw.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace testsupport {

engine::Rgba pixelAt(const engine::Image& image, int x, int yFromTop) {
    int bytes = image.getBitsPerPixel() / 8;
    // Rows are taken as packed without padding: in a 32-bit image 10 wide, x 3 and row 2 start at
    // byte (2 * 10 + 3) * 4 = 92. The caller keeps x and y inside the image, as neither is
    // checked.
    const unsigned char* p = image.getData() + (static_cast<std::size_t>(yFromTop) * image.getWidth() + x) * bytes;
    return engine::Rgba(p[0], p[1], p[2], bytes == 4 ? p[3] : 255);
}

engine::Rgba pixelAtFromBottom(const engine::Image& image, int x, int yFromBottom) {
    // In an image 80 high, row 0 from the bottom is row 79 from the top.
    return pixelAt(image, x, image.getHeight() - 1 - yFromBottom);
}

int countPixels(const engine::Image& image, const std::function<bool(const engine::Rgba&)>& test) {
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) count += test(pixelAt(image, x, y)) ? 1 : 0;
    }
    return count;
}

std::vector<engine::Rgba> opaqueColors(const engine::Image& image) {
    std::vector<engine::Rgba> colors;
    std::set<std::uint32_t> seen;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const engine::Rgba c = pixelAt(image, x, y);
            // Alpha can stay out of the key because only pixels with alpha 255 are entered. The
            // set answers whether a colour was met before, while the vector keeps the order.
            const std::uint32_t packed = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
            if (c.a == 255 && seen.insert(packed).second) colors.push_back(c);
        }
    }
    return colors;
}

bool near(const engine::Rgba& a, const engine::Rgba& b, int tolerance) {
    // The channels are widened to int before subtracting, so 10 - 12 is -2 and not a wrapped byte.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

engine::RefPtr<engine::Image> makeImage(int width, int height, const std::function<engine::Rgba(int, int)>& color) {
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            engine::Rgba c = color(x, y);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    // A new image starts with one reference, which adopt hands over to the returned RefPtr.
    auto* image = new engine::Image();
    image->initWithRawData(pixels.data(), pixels.size(), width, height, 32);
    return adopt(image);
}

engine::Sprite* pictureSprite(int width, int height, const std::function<engine::Rgba(int, int)>& color) {
    auto image = makeImage(width, height, color);
    return engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(image.get()));
}

engine::RefPtr<engine::Image> adopt(engine::Image* image) {
    // The RefPtr takes its own reference before the maker's is released, so the count goes 1, 2,
    // 1; released first, the image would be gone before it was held. Null gives an empty RefPtr.
    engine::RefPtr<engine::Image> held(image);
    if (image) image->release();
    return held;
}

void fillRect(const engine::Rect& rect, const engine::Rgba& color, const engine::Mat4& projection,
              engine::BlendFunc blend) {
    engine::DrawParams params;
    params.projection = projection;
    params.blend = blend;
    engine::ImmediateDraw::drawQuad(engine::Quad::fromRect(rect, color), params);
}

}  // namespace testsupport
