#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Vec2.h"

namespace engine {

// A 4x4 matrix stored column by column, as GLSL reads it: m[column * 4 + row].
// Used for projections; node transforms stay 2D affine and are applied on the CPU.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Mat4 IDENTITY;

    // Maps x in [left, right] and y in [bottom, top] to clip space -1..1; z in
    // [nearZ, farZ] likewise. The default depth range is wide enough for any 2D scene.
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ = -1024.0f,
                             float farZ = 1024.0f);
    // The same affine map in 4x4 form (z passes through unchanged).
    static Mat4 fromAffine(const AffineTransform& t);

    // this after `other`: applying the result equals applying `other`, then this.
    Mat4 operator*(const Mat4& other) const;
    // Applies the matrix to (x, y, 0, 1) and returns the resulting x and y (no perspective divide:
    // every matrix here is affine).
    Vec2 transformPoint(const Vec2& p) const;

    bool operator==(const Mat4& other) const;
    bool operator!=(const Mat4& other) const { return !(*this == other); }
};

inline const Mat4 Mat4::IDENTITY{};

}  // namespace engine
