/*
 * Checks stencil clipping by drawing a bite picture as the mark and a filled square as the
 * content, then sampling pixels. The calls have a fixed order: beginMark, draw the marks,
 * beginContent, draw what is to be clipped, end. The threshold decides which pixels of the marking
 * picture count by their alpha, and the inverted flag decides whether content shows on the marks
 * or off them. The target needs a stencil buffer, so the render textures here are created with
 * one.
 */
#include "engine/render/StencilClip.h"

#include <gtest/gtest.h>

#include "engine/render/FrameBuffer.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/MainTarget.h"
#include "engine/render/Texture2D.h"
#include "support/GLTest.h"
#include "support/Pixels.h"

using engine::FrameBuffer;
using engine::Rect;
using engine::Rgba;
using engine::StencilClip;
using testsupport::pixelAtFromBottom;

namespace {

const Rgba kTreat(200, 100, 0, 255);
// Fully transparent, the value of a target pixel that nothing was drawn to. The white bite must
// not show up in its place, since marking leaves no colour behind.
const Rgba kNothing(0, 0, 0, 0);

// A 20 x 20 bite picture: an opaque 10 x 10 middle, faint (alpha 2 of 255) around it.
engine::RefPtr<engine::Texture2D> makeBite() {
    auto image = testsupport::makeImage(20, 20, [](int x, int y) {
        bool middle = x >= 5 && x < 15 && y >= 5 && y < 15;
        // Alpha 2 of 255 is about 0.0078, just below the 0.01 threshold used in the tests, so the
        // ring is left out there but marked at threshold 1. The colour channels are 2 as well, to
        // suit premultiplied alpha.
        return middle ? Rgba(255, 255, 255, 255) : Rgba(2, 2, 2, 2);
    });
    engine::RefPtr<engine::Texture2D> texture(engine::Texture2D::createWithImage(image.get()));
    // Nearest sampling keeps the step from faint to opaque sharp, with no in-between alphas at the
    // border.
    texture->setFilter(engine::Texture2D::Filter::Nearest);
    return texture;
}

// Draws a 40 x 40 treat clipped by a bite at (10, 10)-(30, 30) in the current target.
void drawBittenTreat(const engine::Mat4& projection, engine::Texture2D* bite, float threshold, bool inverted) {
    StencilClip::beginMark(threshold);
    engine::DrawParams params;
    params.projection = projection;
    params.texture = bite;
    engine::ImmediateDraw::drawQuad(engine::Quad::fromRect(Rect(10, 10, 20, 20)), params);
    StencilClip::beginContent(inverted);
    testsupport::fillRect(Rect(0, 0, 40, 40), kTreat, projection);
    StencilClip::end();
}

class StencilClipTest : public testsupport::GLTest {};

TEST_F(StencilClipTest, ThresholdAndInversionDecideWhatShowsInsideARenderTexture) {
    // The bite lies at 10..30 and its opaque middle at 15..25. The samples at 2, 12 and 20 on the
    // diagonal thus fall outside the bite, in the faint ring and in the middle.
    struct Case {
        const char* name;
        float threshold;
        bool inverted;
        Rgba atCorner, inFaintRing, inOpaqueMiddle;
    } cases[] = {
        {"inverted bite at 0.01: only the opaque middle is bitten out", 0.01f, true, kTreat, kTreat, kNothing},
        {"inverted at the default 1: the whole bite rectangle is cut", 1.0f, true, kTreat, kNothing, kNothing},
        {"plain at 0.01: only the opaque middle shows", 0.01f, false, kNothing, kNothing, kTreat},
        {"plain at 1: the whole bite rectangle shows", 1.0f, false, kNothing, kTreat, kTreat},
    };
    auto bite = makeBite();
    for (const Case& c : cases) {
        // A fresh target for each case, so no colour or mark from the previous one can influence
        // the result.
        engine::RefPtr<FrameBuffer> target(
            FrameBuffer::create(40, 40, engine::PixelFormat::RGBA8888, FrameBuffer::kDepth24Stencil8));
        target->begin();
        drawBittenTreat(target->getOwnProjection(), bite.get(), c.threshold, c.inverted);
        target->end();
        auto image = testsupport::adopt(target->newImage());
        EXPECT_EQ(pixelAtFromBottom(*image, 2, 2), c.atCorner) << c.name;
        EXPECT_EQ(pixelAtFromBottom(*image, 12, 12), c.inFaintRing) << c.name;
        EXPECT_EQ(pixelAtFromBottom(*image, 20, 20), c.inOpaqueMiddle) << c.name;
    }
}

TEST_F(StencilClipTest, RegionsSideBySideEachClipOnTheirOwn) {
    engine::RefPtr<FrameBuffer> target(
        FrameBuffer::create(80, 40, engine::PixelFormat::RGBA8888, FrameBuffer::kDepth24Stencil8));
    auto bite = makeBite();
    engine::Mat4 projection = target->getOwnProjection();
    target->begin();
    drawBittenTreat(projection, bite.get(), 0.01f, true);
    // The second region is marked at x 50..70 only; the first region's marks are gone.
    StencilClip::beginMark(1.0f);
    testsupport::fillRect(Rect(50, 10, 20, 20), Rgba(255, 255, 255, 255), projection);
    StencilClip::beginContent(false);
    // This blue fill covers both regions, so a mark left over from the first bite would let blue
    // through at (20, 20). The pixel at (40, 20) lies outside both bites and just past the 40-wide
    // treat, so it stays empty.
    testsupport::fillRect(Rect(0, 0, 80, 40), Rgba(0, 0, 255, 255), projection);
    StencilClip::end();
    target->end();
    auto image = testsupport::adopt(target->newImage());
    EXPECT_EQ(pixelAtFromBottom(*image, 20, 20), kNothing);
    EXPECT_EQ(pixelAtFromBottom(*image, 60, 20), Rgba(0, 0, 255, 255));
    EXPECT_EQ(pixelAtFromBottom(*image, 40, 20), kNothing);
}

TEST_F(StencilClipTest, WorksInTheMainTarget) {
    engine::RefPtr<engine::MainTarget> screen(engine::MainTarget::create(40, 40));
    // Cleared to transparent so that a bitten-out pixel compares equal to kNothing here too.
    screen->clear(0, 0, 0, 0);
    auto bite = makeBite();
    drawBittenTreat(engine::Mat4::orthographic(0, 40, 0, 40), bite.get(), 0.01f, true);
    auto image = testsupport::adopt(screen->newImage());
    EXPECT_EQ(pixelAtFromBottom(*image, 12, 12), kTreat);
    EXPECT_EQ(pixelAtFromBottom(*image, 20, 20), kNothing);
}

}  // namespace
