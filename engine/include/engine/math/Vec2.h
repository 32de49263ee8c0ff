#pragma once

#include <cmath>

namespace engine {

// A point or vector in points (floats).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static const Vec2 ZERO;

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // z of the 3D cross product: positive when `o` is counter-clockwise of this.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const {
        float len = length();
        return len > 0.0f ? Vec2(x / len, y / len) : Vec2();
    }
    void normalize() { *this = getNormalized(); }

    // Unsigned angle between two vectors, in radians [0, pi]; 0 when either is zero.
    static float angle(const Vec2& a, const Vec2& b) {
        float lengths = a.length() * b.length();
        if (lengths == 0.0f) return 0.0f;
        float c = a.dot(b) / lengths;
        return std::acos(c > 1.0f ? 1.0f : (c < -1.0f ? -1.0f : c));
    }
    // Signed angle from this to `o`, counter-clockwise positive, in radians (-pi, pi].
    float getAngle(const Vec2& o) const { return std::atan2(cross(o), dot(o)); }
};

inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};

inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

}  // namespace engine
