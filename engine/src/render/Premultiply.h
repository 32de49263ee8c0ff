#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// A channel scaled by alpha, rounded to nearest: an opaque pixel keeps its colour, a
// transparent one becomes black. Pictures, text and everything else premultiply this one way.
inline unsigned char premultiply(int channel, int alpha) {
    return static_cast<unsigned char>((channel * alpha + 127) / 255);
}

// The straight colour back from a premultiplied channel; 0 where alpha is 0.
inline unsigned char unpremultiply(int channel, int alpha) {
    if (alpha == 0) return 0;
    return static_cast<unsigned char>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

// The vertex colour of a node's picture: its tint times its opacity, premultiplied.
inline Rgba premultipliedColor(const Rgb& tint, std::uint8_t opacity) {
    return Rgba(premultiply(tint.r, opacity), premultiply(tint.g, opacity), premultiply(tint.b, opacity), opacity);
}

// A straight colour of bytes, premultiplied.
inline Rgba premultipliedColor(const Rgba& straight) {
    return premultipliedColor(Rgb(straight.r, straight.g, straight.b), straight.a);
}

}  // namespace engine
