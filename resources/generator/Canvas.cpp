/*
 * Fills shapes, given as yes-or-no tests on pixel coordinates, into an RGBA buffer.
 */
#include "Canvas.h"

namespace resources {

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _rgba(static_cast<std::size_t>(width) * height * 4, 0) {}

void Canvas::paint(const Region& region, Colour colour, std::uint8_t alpha) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (region(x, y)) set(x, y, colour, alpha);
        }
    }
}

void Canvas::set(int x, int y, Colour colour, std::uint8_t alpha) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    // Replaces the old pixel without blending. In a picture 10 wide, x = 2, y = 1 starts at byte
    // (1 x 10 + 2) x 4 = 48.
    std::uint8_t* pixel = &_rgba[(static_cast<std::size_t>(y) * _width + x) * 4];
    pixel[0] = colour.r;
    pixel[1] = colour.g;
    pixel[2] = colour.b;
    pixel[3] = alpha;
}

}  // namespace resources
