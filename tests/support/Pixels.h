#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"

namespace engine {
class Sprite;
// Lets GoogleTest print colours in failure messages.
inline void PrintTo(const Rgba& c, std::ostream* out) {
    *out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace testsupport {

// The pixel at column x, row y counted from the top, of a 24- or 32-bit image (alpha 255
// for 24 bits).
engine::Rgba pixelAt(const engine::Image& image, int x, int yFromTop);
// The same with rows counted from the bottom, as GL and scene points count them.
engine::Rgba pixelAtFromBottom(const engine::Image& image, int x, int yFromBottom);
// The number of pixels for which `test` holds.
int countPixels(const engine::Image& image, const std::function<bool(const engine::Rgba&)>& test);
// The distinct colours of the image's fully opaque pixels, in the order they are first met.
std::vector<engine::Rgba> opaqueColors(const engine::Image& image);
// True when every channel differs by at most `tolerance`.
bool near(const engine::Rgba& a, const engine::Rgba& b, int tolerance = 1);

// A 32-bit image whose pixel (x, y from the top) is `color(x, y)`, taken as already premultiplied.
engine::RefPtr<engine::Image> makeImage(int width, int height, const std::function<engine::Rgba(int, int)>& color);
// A sprite (autoreleased) showing a picture made like makeImage's, at its pixel size.
engine::Sprite* pictureSprite(int width, int height, const std::function<engine::Rgba(int, int)>& color);
// Adopts an image its maker handed over with one reference (newImage and the like).
engine::RefPtr<engine::Image> adopt(engine::Image* image);

// Draws a flat rectangle in the current target through the engine's colour program.
void fillRect(const engine::Rect& rect, const engine::Rgba& color, const engine::Mat4& projection,
              engine::BlendFunc blend = engine::BlendFunc::ALPHA_PREMULTIPLIED);

}  // namespace testsupport
