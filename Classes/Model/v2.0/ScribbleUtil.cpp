#include "Model/v2.0/ScribbleUtil.h"

#include <cmath>
#include <cstddef>

namespace {

// The whole number of `value` (truncated), kept within 0 to last; NaN gives 0.
int clampedIndex(double value, int last) {
    const double whole = std::trunc(value);
    if (!(whole > 0)) return 0;
    return whole >= last ? last : static_cast<int>(whole);
}

}  // namespace

engine::Rgba ScribbleUtil::getColor(const engine::Image* image, const engine::Vec2& point) {
    const engine::Rgba none(0, 0, 0, 0);
    if (!image) return none;
    const int width = image->getWidth(), height = image->getHeight();
    const int bytesPerPixel = image->getBitsPerPixel() / 8;
    // A picture that failed to decode has no pixels at all: there is nothing under any point.
    if (width <= 0 || height <= 0 || (bytesPerPixel != 3 && bytesPerPixel != 4)) return none;
    if (image->getDataLength() < static_cast<std::size_t>(width) * height * bytesPerPixel) return none;

    // Rows are stored top first, while the point counts from the bottom.
    const int row = clampedIndex(static_cast<double>(height) - point.y, height - 1);
    const int column = clampedIndex(point.x, width - 1);
    const unsigned char* pixel =
        image->getData() + static_cast<std::size_t>(bytesPerPixel) * (static_cast<std::size_t>(row) * width + column);
    return {pixel[0], pixel[1], pixel[2], bytesPerPixel == 4 ? pixel[3] : static_cast<unsigned char>(255)};
}
