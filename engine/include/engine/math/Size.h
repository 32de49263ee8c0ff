/*
 * Pairs two floats as a constexpr value whose scaling operators return a new Size, leaving the
 * operand unchanged.
 */
#pragma once

namespace engine {

// A width and height in points.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    static const Size ZERO;

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    // Exact float comparison, so sizes differing only by rounding are unequal.
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

// Defined out here because Size is still incomplete inside its own body.
inline constexpr Size Size::ZERO{0.0f, 0.0f};

}  // namespace engine
