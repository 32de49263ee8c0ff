/*
 * Draws laid-out text in one colour into a new 32-bit image with premultiplied pixels. Glyph
 * coverage is first gathered in a byte map the size of the text, then each byte scales the colour
 * into a pixel.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"
#include "render/Premultiply.h"

namespace engine {

// The caller owns the image returned. Null means no font or an empty area, as for the layout of an
// empty string.
Image* TextRasterizer::rasterize(const TextLayout& layout, const Rgba& color) {
    Font* font = layout.getFont();
    int width = static_cast<int>(std::ceil(layout.getSize().width));
    int height = static_cast<int>(std::ceil(layout.getSize().height));
    if (!font || width <= 0 || height <= 0) return nullptr;

    // Coverage first, so overlapping glyph edges add up instead of blending twice.
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height, 0);
    for (const TextLayout::Line& line : layout.getLines()) {
        // Rounded once per line, so all its glyphs stand on the same pixel row.
        int baseline = static_cast<int>(std::lround(line.baselineY));
        for (const TextLayout::PlacedGlyph& placed : line.glyphs) {
            const Font::Glyph& glyph = font->getGlyph(placed.character, layout.getPixelSize());
            int originX = static_cast<int>(std::lround(placed.penX)) + glyph.left;
            // Rows count downwards: baseline 20 and top 15 start the glyph at row 5.
            int originY = baseline - glyph.top;
            for (int gy = 0; gy < glyph.height; ++gy) {
                int y = originY + gy;
                // Glyph parts reaching outside the image are cut off.
                if (y < 0 || y >= height) continue;
                for (int gx = 0; gx < glyph.width; ++gx) {
                    int x = originX + gx;
                    if (x < 0 || x >= width) continue;
                    unsigned char& target = coverage[static_cast<std::size_t>(y) * width + x];
                    target = static_cast<unsigned char>(
                        std::min(255, target + glyph.coverage[static_cast<std::size_t>(gy) * glyph.width + gx]));
                }
            }
        }
    }

    std::vector<unsigned char> pixels(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // Colour alpha 128 under coverage 128 gives 64, and red 200 then becomes 50.
        unsigned char alpha = premultiply(color.a, coverage[i]);
        pixels[i * 4 + 0] = premultiply(color.r, alpha);
        pixels[i * 4 + 1] = premultiply(color.g, alpha);
        pixels[i * 4 + 2] = premultiply(color.b, alpha);
        pixels[i * 4 + 3] = alpha;
    }
    auto* image = new Image();
    image->initWithRawData(pixels.data(), pixels.size(), width, height, 32);
    return image;
}

}  // namespace engine
