#pragma once

#include <cstdint>

namespace engine {

// Byte RGB, used for tints.
struct Rgb {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Rgb() = default;
    constexpr Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Rgb& o) const { return !(*this == o); }

    static const Rgb WHITE;
    static const Rgb GRAY;
    static const Rgb BLACK;
};

inline constexpr Rgb Rgb::WHITE{255, 255, 255};
inline constexpr Rgb Rgb::GRAY{166, 166, 166};
inline constexpr Rgb Rgb::BLACK{0, 0, 0};

// Byte RGBA, used for colour layers and label text.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Rgba() = default;
    constexpr Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Rgba& o) const { return !(*this == o); }
};

// Float RGBA in 0..1, used for render-texture clears.
struct RgbaF {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    constexpr RgbaF() = default;
    constexpr RgbaF(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
};

// Source and destination blend factors, as OpenGL ES constants.
struct BlendFunc {
    unsigned src = 1;       // GL_ONE
    unsigned dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // {ONE, ONE_MINUS_SRC_ALPHA}: "over" for premultiplied colours, the default everywhere.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // {ONE, ZERO}: the source replaces the destination.
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
inline constexpr BlendFunc BlendFunc::DISABLE{1, 0};

}  // namespace engine
