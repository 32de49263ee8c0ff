/*
 * Checks the stack of clip rectangles by filling a whole target with red and counting what got
 * through. Each push narrows the limit already in force and each pop brings the previous one back,
 * so the two must be paired. A FrameBuffer pass starts without the outer limit and restores it at
 * its end. Rectangles are in pixels of the bound viewport, which pushBox works out from a node's
 * size, transform and projection.
 */
#include "engine/render/ScissorClip.h"

#include <gtest/gtest.h>

#include "engine/render/FrameBuffer.h"
#include "support/GLTest.h"
#include "support/Pixels.h"

using engine::Rect;
using engine::Rgba;
using engine::ScissorClip;

namespace {

using ScissorClipTest = testsupport::GLTest;

// Boxes pass through a projection in floating point, so they are compared with a small tolerance
// rather than for equality.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-4);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-4);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-4);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-4);
}

// Counts exact opaque red, so a blended or half-covered pixel would lower the total.
int countRed(const engine::Image& image) {
    return testsupport::countPixels(image, [](const Rgba& c) { return c == Rgba(255, 0, 0, 255); });
}

TEST_F(ScissorClipTest, NestedRectanglesNarrowAndPopRestores) {
    engine::RefPtr<engine::FrameBuffer> target(engine::FrameBuffer::create(40, 40));
    engine::Mat4 projection = target->getOwnProjection();
    target->begin();
    ScissorClip::push(Rect(0, 0, 20, 40));
    ScissorClip::push(Rect(10, 10, 20, 20));  // cut to (10, 10, 10, 20)
    EXPECT_EQ(ScissorClip::current(), Rect(10, 10, 10, 20));
    // The fill covers the full 40 x 40 target, so the count below measures the clip alone: 10 * 20
    // = 200 pixels.
    testsupport::fillRect(Rect(0, 0, 40, 40), Rgba(255, 0, 0, 255), projection);
    ScissorClip::pop();
    EXPECT_TRUE(ScissorClip::isActive());
    ScissorClip::pop();
    EXPECT_FALSE(ScissorClip::isActive());
    target->end();
    auto image = testsupport::adopt(target->newImage());
    EXPECT_EQ(countRed(*image), 10 * 20);
    EXPECT_EQ(testsupport::pixelAtFromBottom(*image, 15, 15), Rgba(255, 0, 0, 255));

    // A second pass with an empty stack must fill 40 * 40 = 1600 pixels, which shows that the last
    // pop lifted the limit in GL too and not just in the stack.
    target->begin();
    testsupport::fillRect(Rect(0, 0, 40, 40), Rgba(255, 0, 0, 255), projection);
    target->end();
    EXPECT_EQ(countRed(*testsupport::adopt(target->newImage())), 40 * 40);
}

TEST_F(ScissorClipTest, ARenderTexturePassIsNotCutByTheScreensScissor) {
    engine::RefPtr<engine::FrameBuffer> target(engine::FrameBuffer::create(20, 20));
    // Pushed before begin, so it belongs to the screen. Were it to leak into the pass, 25 pixels
    // would be red instead of 400.
    ScissorClip::push(Rect(0, 0, 5, 5));
    target->begin();
    testsupport::fillRect(Rect(0, 0, 20, 20), Rgba(255, 0, 0, 255), target->getOwnProjection());
    EXPECT_FALSE(ScissorClip::isActive());
    target->end();
    EXPECT_EQ(ScissorClip::current(), Rect(0, 0, 5, 5));  // the screen's limit is back
    ScissorClip::pop();
    EXPECT_EQ(countRed(*testsupport::adopt(target->newImage())), 20 * 20);
}

TEST_F(ScissorClipTest, ANodesBoxIsCutAtThePixelsItCoversInTheBoundViewport) {
    // A 40 x 40 target showing a 20 x 20 world scaled up twice: a box at (5, 5) covers twice its size.
    engine::RefPtr<engine::FrameBuffer> target(engine::FrameBuffer::create(40, 40));
    target->begin();
    const engine::AffineTransform at{1, 0, 0, 1, 5, 5};
    ScissorClip::pushBox(engine::Size(10, 10), at, engine::Mat4::orthographic(0, 20, 0, 20));
    expectNear(ScissorClip::current(), Rect(10, 10, 20, 20));
    ScissorClip::pop();

    // Turned a quarter, the cut is the box around its corners.
    const engine::AffineTransform turned{0, -1, 1, 0, 5, 15};
    // This transform sends (x, y) to (y + 5, 15 - x). The 10 x 4 box therefore spans x 5..9 and y
    // 5..15, giving the rectangle (5, 5, 4, 10).
    ScissorClip::pushBox(engine::Size(10, 4), turned, target->getOwnProjection());
    expectNear(ScissorClip::current(), Rect(5, 5, 4, 10));
    ScissorClip::pop();
    target->end();
}

}  // namespace
