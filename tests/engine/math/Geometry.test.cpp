/*
 * Checks the engine's 2D vectors, rectangles, affine transforms and projection against values
 * worked out by hand. Results that pass through trigonometry or matrix products are compared
 * within a small tolerance, rectangle results exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/AffineTransform.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

constexpr float kPi = 3.14159265f;

TEST(Vec2, AnglesBetweenVectors) {
    // The static angle has no direction, while getAngle is positive counter-clockwise: from (1, 0)
    // to (0, -1) they give pi/2 and -pi/2. A zero vector has no direction, and the last row
    // expects 0 for it, not NaN.
    struct Case {
        Vec2 a, b;
        float unsignedAngle, signedAngle;
    } cases[] = {
        {{1, 0}, {0, 1}, kPi / 2, kPi / 2},
        {{1, 0}, {0, -1}, kPi / 2, -kPi / 2},
        {{1, 0}, {-1, 0}, kPi, kPi},
        {{2, 2}, {3, 3}, 0, 0},
        {{0, 0}, {1, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vec2::angle(c.a, c.b), c.unsignedAngle, 1e-5);
        EXPECT_NEAR(c.a.getAngle(c.b), c.signedAngle, 1e-5);
    }
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5.0f);
    EXPECT_FLOAT_EQ(Vec2(1, 1).distance({4, 5}), 5.0f);
    EXPECT_FLOAT_EQ(Vec2(1, 0).cross({0, 1}), 1.0f);
}

TEST(Rect, ContainsEveryPointOnItsFourEdges) {
    // Spans x from 10 to 110 and y from 20 to 70, with the far edges counted as inside.
    const Rect box(10, 20, 100, 50);
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},  {{110, 70}, true},  {{110, 20}, true},   {{10, 70}, true},   {{60, 45}, true},
        {{9.9f, 45}, false}, {{110.1f, 45}, false}, {{60, 19.9f}, false}, {{60, 70.1f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(box.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    // Comparisons with NaN are false, so a check that merely looks for a reason to reject would
    // accept this point.
    EXPECT_FALSE(box.containsPoint({NAN, NAN}));
}

TEST(AffineTransform, InverseIsRefusedWhenSingular) {
    // The determinant is 0 * 1 - 0 * 0 = 0: x is flattened, and no inverse can bring it back.
    AffineTransform scaledOut{0, 0, 0, 1, 5, 5};
    AffineTransform out;
    EXPECT_FALSE(scaledOut.invert(out));

    AffineTransform t{0, -2, 2, 0, 10, 20};
    ASSERT_TRUE(t.invert(out));
    // (3, 4) goes to (2 * 4 + 10, -2 * 3 + 20) = (18, 14), and the inverse has to bring it back.
    Vec2 back = out.apply(t.apply({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-5);
    EXPECT_NEAR(back.y, 4, 1e-5);
}

TEST(AffineTransform, ARectTurnsIntoTheUprightBoxAroundItsCorners) {
    // A quarter turn (x' = -y, y' = x) and a shift: (1, 2)-(4, 3) becomes (7, 1)-(8, 4) shifted by (10, 0).
    const AffineTransform turned{0, 1, -1, 0, 10, 0};
    EXPECT_EQ(turned.apply(engine::Rect(1, 2, 3, 1)), engine::Rect(7, 1, 1, 3));
    EXPECT_EQ(AffineTransform::IDENTITY.apply(engine::Rect(1, 2, 3, 1)), engine::Rect(1, 2, 3, 1));
}

TEST(Mat4, OrthographicMapsTheWindowOntoTheUnitSquare) {
    engine::Mat4 projection = engine::Mat4::orthographic(0, 640, 0, 960, -1024, 1024);
    Vec2 centre = projection.transformPoint({320, 480});
    EXPECT_NEAR(centre.x, 0, 1e-6);
    EXPECT_NEAR(centre.y, 0, 1e-6);
    engine::Mat4 moved = projection * engine::Mat4::fromAffine({1, 0, 0, 1, 320, 480});
    // The move acts before the projection: (320, 480) becomes (640, 960), the window's far corner,
    // which maps to (1, 1).
    Vec2 corner = moved.transformPoint({320, 480});
    EXPECT_NEAR(corner.x, 1, 1e-6);
    EXPECT_NEAR(corner.y, 1, 1e-6);
}

}  // namespace
