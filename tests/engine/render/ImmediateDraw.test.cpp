/*
 * Draws quads and triangles into a 64 x 64 off-screen buffer and compares pixels of the result
 * with computed colours, to pin down coverage, vertex colour, blending and alpha testing. The
 * fixture starts drawing into the buffer before a test body runs. The body draws with the buffer's
 * own projection and then calls capture(), which ends drawing and returns the picture, so all
 * drawing has to come before it. Pixels are addressed from the bottom row up, matching the
 * coordinates used for drawing.
 */
#include "engine/render/ImmediateDraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FrameBuffer.h"
#include "engine/render/Texture2D.h"
#include "support/GLTest.h"
#include "support/Pixels.h"

using engine::BlendFunc;
using engine::FrameBuffer;
using engine::Rect;
using engine::Rgba;
using testsupport::pixelAtFromBottom;

namespace {

// These are OpenGL's own numbers for the blend factors, so they go straight into a BlendFunc as
// {source factor, destination factor}.
constexpr unsigned kZero = 0, kOne = 1, kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303, kDstAlpha = 0x0304;

class ImmediateDrawTest : public testsupport::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        target.reset(FrameBuffer::create(64, 64));
        // A failure here skips the test body, but TearDown() still runs, with target null.
        ASSERT_TRUE(target);
        target->begin();
    }
    void TearDown() override {
        // capture() has normally ended drawing already. This covers a test that stopped before
        // reaching it, and the null check covers a failed SetUp().
        if (target && target->isDrawing()) target->end();
        GLTest::TearDown();
    }
    engine::RefPtr<engine::Image> capture() {
        // Drawing ends before the read-back and is not started again, so a test can capture once.
        target->end();
        return testsupport::adopt(target->newImage());
    }

    engine::RefPtr<FrameBuffer> target;
};

TEST_F(ImmediateDrawTest, AQuadCoversExactlyThePixelsItsVerticesSay) {
    testsupport::fillRect(Rect(10, 20, 20, 5), Rgba(0, 255, 0, 255), target->getOwnProjection());
    auto image = capture();
    // Counting over the whole picture also catches stray pixels far from the rectangle. The edges
    // are half-open: x runs from 10 to 29 and y from 20 to 24, which makes 100 pixels, and the
    // checks below probe both sides of those limits.
    int inside = testsupport::countPixels(*image, [](const Rgba& c) { return c == Rgba(0, 255, 0, 255); });
    EXPECT_EQ(inside, 20 * 5);
    EXPECT_EQ(pixelAtFromBottom(*image, 10, 20), Rgba(0, 255, 0, 255));
    EXPECT_EQ(pixelAtFromBottom(*image, 29, 24), Rgba(0, 255, 0, 255));
    EXPECT_EQ(pixelAtFromBottom(*image, 9, 20), Rgba(0, 0, 0, 0));
    EXPECT_EQ(pixelAtFromBottom(*image, 30, 24), Rgba(0, 0, 0, 0));
    EXPECT_EQ(pixelAtFromBottom(*image, 10, 25), Rgba(0, 0, 0, 0));
}

TEST_F(ImmediateDrawTest, TrianglesUseTheirOwnVertexColours) {
    // The long edge joins (64, 0) and (0, 64), so the triangle covers points with x + y below 64:
    // (5, 5) sums to 10 and is red, (60, 60) sums to 120 and stays empty.
    const engine::Vertex vertices[] = {{{0, 0}, {0, 0}, Rgba(255, 0, 0, 255)},
                                       {{64, 0}, {0, 0}, Rgba(255, 0, 0, 255)},
                                       {{0, 64}, {0, 0}, Rgba(255, 0, 0, 255)}};
    const std::uint16_t indices[] = {0, 1, 2};
    engine::DrawParams params;
    params.projection = target->getOwnProjection();
    engine::ImmediateDraw::drawTriangles(vertices, 3, indices, 3, params);
    auto image = capture();
    EXPECT_EQ(pixelAtFromBottom(*image, 5, 5), Rgba(255, 0, 0, 255));  // below the diagonal
    EXPECT_EQ(pixelAtFromBottom(*image, 60, 60), Rgba(0, 0, 0, 0));    // above it
}

TEST_F(ImmediateDrawTest, BlendFunctionsCombineAsTheirFactorsSay) {
    // A premultiplied destination and a half-transparent premultiplied source.
    const Rgba destination(100, 60, 140, 200);
    const Rgba source(120, 40, 20, 128);
    auto scale = [](const Rgba& c, float f) {
        auto s = [f](int v) { return static_cast<std::uint8_t>(std::lround(v * f)); };
        return Rgba(s(c.r), s(c.g), s(c.b), s(c.a));
    };
    // Worked through for red: the destination keeps 1 - 128/255 = 0.498 of itself, so 100 becomes
    // 50, and 120 + 50 = 170. The whole result is (170, 70, 90, 228), so no channel passes 255.
    auto over = [&](const Rgba& s, const Rgba& d) {
        Rgba dd = scale(d, 1.0f - s.a / 255.0f);
        return Rgba(s.r + dd.r, s.g + dd.g, s.b + dd.b, s.a + dd.a);
    };
    struct Case {
        const char* name;
        BlendFunc blend;
        Rgba expected;
    } cases[] = {
        {"the output replaces the pixel", {kOne, kZero}, source},
        {"the pixel becomes transparent black", {kZero, kZero}, Rgba(0, 0, 0, 0)},
        {"the pixel is scaled by the output's alpha", {kZero, kSrcAlpha}, scale(destination, 128 / 255.0f)},
        {"premultiplied over", {kOne, kOneMinusSrcAlpha}, over(source, destination)},
        {"the output times the alpha already there", {kDstAlpha, kZero}, scale(source, 200 / 255.0f)},
    };
    engine::Mat4 projection = target->getOwnProjection();
    // Each case has its own 10-pixel column, from x = 0 to x = 40, so the cases cannot mix. The
    // destination is written with {kOne, kZero} so that its exact bytes are in place before the
    // blend under test.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        float x = static_cast<float>(i * 10);
        testsupport::fillRect(Rect(x, 0, 10, 10), destination, projection, BlendFunc{kOne, kZero});
        testsupport::fillRect(Rect(x, 0, 10, 10), source, projection, cases[i].blend);
    }
    auto image = capture();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Samples the middle of the column, for example x = 25 for case 2, well away from its
        // neighbours.
        Rgba actual = pixelAtFromBottom(*image, static_cast<int>(i * 10 + 5), 5);
        // A tolerance is needed because the GL may round a blended channel differently from
        // std::lround.
        EXPECT_TRUE(testsupport::near(actual, cases[i].expected))
            << cases[i].name << ": got " << ::testing::PrintToString(actual);
    }
}

TEST_F(ImmediateDrawTest, AlphaTestOverrideKeepsOnlyFragmentsAboveTheThreshold) {
    // Left half alpha 2 (below 0.01), right half alpha 3 (above).
    auto picture =
        testsupport::makeImage(2, 1, [](int x, int) { return x == 0 ? Rgba(2, 2, 2, 2) : Rgba(3, 3, 3, 3); });
    engine::RefPtr<engine::Texture2D> texture(engine::Texture2D::createWithImage(picture.get()));
    // Nearest filtering gives each half of the quad one texel's exact alpha; interpolation would
    // create values between 2 and 3 around the middle.
    texture->setFilter(engine::Texture2D::Filter::Nearest);
    engine::DrawParams params;
    params.projection = target->getOwnProjection();
    params.texture = texture.get();
    // With blending reduced to a plain copy, a fragment that passes lands with its bytes
    // unchanged, and one that is dropped leaves transparent black.
    params.blend = {kOne, kZero};
    // 0.01 falls between the two alphas: 2/255 is about 0.0078 and 3/255 about 0.0118.
    engine::ImmediateDraw::setAlphaTestOverride(0.01f);
    engine::ImmediateDraw::drawQuad(engine::Quad::fromRect(Rect(0, 0, 64, 32)), params);
    // Untextured shapes are tested on their colour's alpha.
    testsupport::fillRect(Rect(0, 32, 32, 32), Rgba(2, 2, 2, 2), params.projection, {kOne, kZero});
    testsupport::fillRect(Rect(32, 32, 32, 32), Rgba(3, 3, 3, 3), params.projection, {kOne, kZero});
    // The override is static state that outlasts a draw call, so it is cleared before anything
    // else draws.
    engine::ImmediateDraw::clearAlphaTestOverride();
    auto image = capture();
    // Row 10 lies in the textured quad and row 50 in the untextured shapes; x = 10 and x = 50 pick
    // the left and right halves.
    EXPECT_EQ(pixelAtFromBottom(*image, 10, 10), Rgba(0, 0, 0, 0));
    EXPECT_EQ(pixelAtFromBottom(*image, 50, 10), Rgba(3, 3, 3, 3));
    EXPECT_EQ(pixelAtFromBottom(*image, 10, 50), Rgba(0, 0, 0, 0));
    EXPECT_EQ(pixelAtFromBottom(*image, 50, 50), Rgba(3, 3, 3, 3));
}

}  // namespace
