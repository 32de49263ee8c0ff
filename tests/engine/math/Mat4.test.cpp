/*
 * Pins the mapping of orthographic projections and the order of matrix products by transforming
 * single points.
 */
#include "engine/math/Mat4.h"

#include <gtest/gtest.h>

using engine::Mat4;
using engine::Vec2;

namespace {

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(Mat4Test, OrthographicMapsTheRectangleOntoClipSpace) {
    Mat4 ortho = Mat4::orthographic(0, 640, 0, 960);
    expectNear(ortho.transformPoint({0, 0}), {-1, -1});
    expectNear(ortho.transformPoint({640, 960}), {1, 1});
    expectNear(ortho.transformPoint({320, 480}), {0, 0});
    Mat4 offset = Mat4::orthographic(100, 150, 200, 250);
    // With x from 100 to 150 and y from 200 to 250 this is the upper-left corner: y = 2 * (250 -
    // 200) / 50 - 1 = 1.
    expectNear(offset.transformPoint({100, 250}), {-1, 1});
}

TEST(Mat4Test, ProductAppliesTheRightHandSideFirst) {
    engine::AffineTransform scale{2, 0, 0, 2, 0, 0};
    engine::AffineTransform move{1, 0, 0, 1, 10, 0};
    Mat4 moveAfterScale = Mat4::fromAffine(move) * Mat4::fromAffine(scale);
    // Scaling first gives (2, 2), then (12, 2); the other order would give (22, 2).
    // AffineTransform products follow the same order.
    expectNear(moveAfterScale.transformPoint({1, 1}), {12, 2});
    expectNear(Mat4::fromAffine(move * scale).transformPoint({1, 1}), {12, 2});
    EXPECT_EQ(Mat4::IDENTITY * moveAfterScale, moveAfterScale);
}

}  // namespace
