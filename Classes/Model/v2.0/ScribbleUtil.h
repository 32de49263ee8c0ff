#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Image.h"

// Reading the painting kit's pictures.
class ScribbleUtil {
public:
    // The pixel of a decoded picture under `point`, in the picture's pixels with y upwards from
    // its bottom row; points beyond the picture read its nearest edge pixel. Colours are as the
    // image stores them (premultiplied where it has alpha); alpha is 255 for a picture without
    // alpha. A null or empty image gives (0, 0, 0, 0).
    static engine::Rgba getColor(const engine::Image* image, const engine::Vec2& point);
};
