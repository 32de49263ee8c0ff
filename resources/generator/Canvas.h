#pragma once

#include "Colour.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace resources {

// A rectangle of pixels: its top-left corner and its size.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// An 8-bit RGBA picture, rows top first, fully transparent black when made.
class Canvas {
public:
    // Tells whether the pixel at column x, row y (top first) belongs to a shape.
    using Region = std::function<bool(int x, int y)>;

    Canvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    // Sets every pixel of the region to the colour at the given alpha (default opaque).
    void paint(const Region& region, Colour colour, std::uint8_t alpha = 255);
    // Sets one pixel; pixels outside the picture are ignored.
    void set(int x, int y, Colour colour, std::uint8_t alpha = 255);

    // Four bytes a pixel (R, G, B, A), rows top first.
    const std::vector<std::uint8_t>& rgba() const { return _rgba; }

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
};

}  // namespace resources
