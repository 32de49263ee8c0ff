#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Vec2.h"

namespace engine {

// A 4x4 matrix in column-major order, as GL takes it: m[column * 4 + row].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Mat4 IDENTITY;

    // An orthographic projection mapping [left, right] x [bottom, top] x [near, far] onto the unit cube.
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    // The same mapping as a 2D affine transform, with z left alone.
    static Mat4 fromAffine(const AffineTransform& t);

    // this after `other`: applying the result equals applying `other`, then this.
    Mat4 operator*(const Mat4& other) const;
    // Applies the matrix to (p.x, p.y, 0, 1) and returns x and y (no perspective divide: w stays 1
    // for every matrix the engine makes).
    Vec2 transformPoint(const Vec2& p) const;
    bool operator==(const Mat4& other) const;
    bool operator!=(const Mat4& other) const { return !(*this == other); }
};

inline constexpr Mat4 Mat4::IDENTITY{};

}  // namespace engine
