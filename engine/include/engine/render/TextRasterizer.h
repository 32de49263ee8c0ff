#pragma once

#include "engine/math/Color.h"

namespace engine {

class Image;
class TextLayout;

// Turns laid-out text into a picture a texture can show.
class TextRasterizer {
public:
    // A new 32-bit image of the layout's size (rounded up to whole pixels), transparent
    // except for the glyphs, which carry the colour times their coverage, premultiplied.
    // The caller owns it. Null for an empty layout.
    static Image* rasterize(const TextLayout& layout, const Rgba& color);
};

}  // namespace engine
