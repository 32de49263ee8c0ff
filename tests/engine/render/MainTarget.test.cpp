/*
 * Checks the main target's size, stencil depth and read-back, the switch that turns its drawing
 * off, and a complete scene saved as PNG and decoded again. Scenes are drawn with y pointing up
 * from the bottom edge, while pixelAt() counts rows from the top, so scene height y is found near
 * row height - y. The drawing switch lives on the shared GLContext and the stencil clip is driven
 * through static calls, so a test has to put both back once it has finished with them.
 */
#include "engine/render/MainTarget.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FrameBuffer.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/StencilClip.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "support/GLTest.h"
#include "support/PictureFiles.h"
#include "support/Pixels.h"

using engine::GLContext;
using engine::Quad;
using engine::Rect;
using engine::Rgba;
using testsupport::pixelAt;

namespace {

using MainTargetTest = testsupport::GLTest;

TEST_F(MainTargetTest, HasTheFrameSizeAnEightBitStencilAndReadsBackUpright) {
    engine::RefPtr<engine::MainTarget> target(engine::MainTarget::create(64, 32));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->getFrameSize(), engine::Size(64, 32));
    GLint stencilBits = 0;
    // GL answers this for the framebuffer bound at the moment, so the check relies on create()
    // leaving the main target bound.
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(stencilBits, 8);

    target->clear(0, 0, 1, 1);
    // With y pointing up, 16 to 32 is the upper half, which is rows 0 to 15 of the picture. A
    // read-back that came out upside down would swap the two colours checked below.
    testsupport::fillRect(engine::Rect(0, 16, 64, 16), Rgba(255, 0, 0, 255), engine::Mat4::orthographic(0, 64, 0, 32));
    auto image = testsupport::adopt(target->newImage());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 64);
    EXPECT_EQ(image->getBitsPerPixel(), 32);
    EXPECT_EQ(pixelAt(*image, 5, 0), Rgba(255, 0, 0, 255));  // the top half is the upper rectangle
    EXPECT_EQ(pixelAt(*image, 5, 31), Rgba(0, 0, 255, 255));
}

TEST_F(MainTargetTest, DrawingSwitchedOffSkipsTheMainTargetButNotRenderTextures) {
    engine::RefPtr<engine::MainTarget> target(engine::MainTarget::create(16, 16));
    ASSERT_TRUE(target);
    target->clear(0, 0, 1, 1);
    engine::Mat4 projection = engine::Mat4::orthographic(0, 16, 0, 16);
    GLContext* context = GLContext::getInstance();
    // The target is already blue at this point. The green clear and the red fill that follow must
    // both be dropped, so blue is the colour that proves it.
    context->setMainTargetDrawingEnabled(false);

    target->clear(0, 1, 0, 1);
    testsupport::fillRect(engine::Rect(0, 0, 16, 16), Rgba(255, 0, 0, 255), projection);
    engine::RefPtr<engine::FrameBuffer> offscreen(engine::FrameBuffer::create(16, 16));
    offscreen->begin();
    // Whether drawing is skipped depends on the current target as well as the switch: it is false
    // between begin() and end() and true again afterwards.
    EXPECT_FALSE(context->isDrawingSkipped());
    testsupport::fillRect(engine::Rect(0, 0, 16, 16), Rgba(255, 0, 0, 255), projection);
    offscreen->end();
    EXPECT_TRUE(context->isDrawingSkipped());
    // The flag belongs to the shared context, so leaving it off would blank later drawing to a
    // main target.
    context->setMainTargetDrawingEnabled(true);

    auto main = testsupport::adopt(target->newImage());
    auto captured = testsupport::adopt(offscreen->newImage());
    EXPECT_EQ(pixelAt(*main, 8, 8), Rgba(0, 0, 255, 255));  // neither the clear nor the draw landed
    EXPECT_EQ(pixelAt(*captured, 8, 8), Rgba(255, 0, 0, 255));
}

// A small scene through the screenshot seam: a backdrop, an ice pop with two bites out of
// it, crumbs, a caption and a translucent band, read back and saved as PNG. The file stays
// in the test temporary folder ("main-target-sample.png") for a developer to look at.
TEST_F(MainTargetTest, AScreenshotOfADrawnSceneSavesAsPng) {
    engine::RefPtr<engine::MainTarget> screen(engine::MainTarget::create(320, 480));
    ASSERT_TRUE(screen);
    engine::Mat4 projection = engine::Mat4::orthographic(0, 320, 0, 480);
    engine::DrawParams textured;
    textured.projection = projection;

    // As bytes this is 140, 204, 242, the backdrop colour expected inside the bite at the end.
    screen->clear(0.55f, 0.8f, 0.95f, 1);
    testsupport::fillRect(Rect(0, 0, 320, 90), Rgba(250, 230, 190, 255), projection);

    // The pop: a bar with a round top fading from strawberry to lemon, on a stick.
    auto pop = testsupport::makeImage(120, 220, [](int x, int y) {
        // Row 0 is the top. Below row 60 the bar has its full width; above it a pixel must lie
        // within 60 of (59.5, 60). The corner pixel (0, 0) is about 84 away, so it stays
        // transparent.
        bool inside = y >= 60 || std::hypot(x - 59.5f, 60.0f - y) <= 60.0f;
        if (!inside) return Rgba(0, 0, 0, 0);
        // t goes from 0 on the top row to 1 on row 219, taking green from 80 to 230 and blue from
        // 120 to 60. Red stays at 240 throughout.
        float t = y / 219.0f;
        return Rgba(static_cast<std::uint8_t>(240), static_cast<std::uint8_t>(80 + 150 * t),
                    static_cast<std::uint8_t>(120 - 60 * t), 255);
    });
    engine::RefPtr<engine::Texture2D> popTexture(engine::Texture2D::createWithImage(pop.get()));
    testsupport::fillRect(Rect(150, 70, 20, 80), Rgba(205, 160, 100, 255), projection);
    auto bite = testsupport::makeImage(50, 50, [](int x, int y) {
        float d = std::hypot(x - 24.5f, y - 24.5f);
        return d < 22 ? Rgba(255, 255, 255, 255) : Rgba(0, 0, 0, 0);
    });
    engine::RefPtr<engine::Texture2D> biteTexture(engine::Texture2D::createWithImage(bite.get()));
    // The discs drawn from here to beginContent() act as a mask and do not show up as white. The
    // threshold keeps the transparent corners of their quads out of the mask, so the bites are
    // round.
    engine::StencilClip::beginMark(0.01f);
    textured.texture = biteTexture.get();
    engine::ImmediateDraw::drawQuad(Quad::fromRect(Rect(175, 305, 50, 50)), textured);
    engine::ImmediateDraw::drawQuad(Quad::fromRect(Rect(90, 280, 50, 50)), textured);
    // Passing true keeps the content outside the marked area, which cuts the discs out of the pop.
    // The order mark, content, end matters, because end() lets the later drawing cover the bites
    // again.
    engine::StencilClip::beginContent(true);
    textured.texture = popTexture.get();
    engine::ImmediateDraw::drawQuad(Quad::fromRect(Rect(100, 140, 120, 220)), textured);
    engine::StencilClip::end();

    // Crumbs around the bites.
    std::vector<Quad> crumbs;
    // The radius cycles through 30, 36, 42, 48 and 54 around the right bite's centre at (200,
    // 330). Even the nearest 5 x 5 crumb stays clear of that centre, which is sampled later. Green
    // peaks at 120 + 23 * 4 = 212, so the cast does not overflow.
    for (int i = 0; i < 24; ++i) {
        float angle = i * 0.7f, radius = 30.0f + (i % 5) * 6.0f;
        Rect r(200 + radius * std::cos(angle), 330 + radius * std::sin(angle), 5, 5);
        crumbs.push_back(Quad::fromRect(r, Rgba(240, static_cast<std::uint8_t>(120 + i * 4), 100, 255)));
    }
    engine::DrawParams flat;
    flat.projection = projection;
    engine::ImmediateDraw::drawQuads(crumbs.data(), crumbs.size(), flat);

    // The caption, centred, and a translucent band over the floor.
    engine::Font* font = engine::Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // The font comes from a fixed system path; on a machine without it the test fails here, before
    // a PNG is written.
    ASSERT_NE(font, nullptr);
    engine::TextLayoutOptions options;
    options.fontSize = 28;
    options.alignment = engine::TextAlignment::Center;
    engine::TextLayout caption = engine::TextLayout::layout(font, "Ice pop\nbite it!", options);
    auto captionImage = testsupport::adopt(engine::TextRasterizer::rasterize(caption, Rgba(210, 248, 255, 255)));
    engine::RefPtr<engine::Texture2D> captionTexture(engine::Texture2D::createWithImage(captionImage.get()));
    engine::Size size = caption.getSize();
    // The box is 8 wider than the text on either side and 4 taller above and below, since the
    // caption itself starts at y = 404. Both are centred on x = 160.
    testsupport::fillRect(Rect(160 - size.width / 2 - 8, 400, size.width + 16, size.height + 8), Rgba(40, 60, 120, 255),
                          projection);
    textured.texture = captionTexture.get();
    engine::ImmediateDraw::drawQuad(Quad::fromRect(Rect(160 - size.width / 2, 404, size.width, size.height)), textured);
    // The colour is premultiplied: blue equals alpha, so this is full blue at 64/255, about a
    // quarter opacity.
    testsupport::fillRect(Rect(0, 20, 320, 30), Rgba(0, 0, 64, 64), projection);

    auto shot = testsupport::adopt(screen->newImage());
    ASSERT_TRUE(shot);
    std::string path = ::testing::TempDir() + "main-target-sample.png";
    ASSERT_TRUE(shot->saveToFile(path, true));
    testsupport::DecodedFile decoded = testsupport::decodeIndependently(path);
    ASSERT_EQ(decoded.error, "");
    ASSERT_EQ(decoded.width, 320);
    ASSERT_EQ(decoded.height, 480);
    // The points fall on the backdrop, the pop, the right bite and the translucent band, so the
    // file is compared in differently drawn areas.
    for (auto [x, yFromTop] : {std::pair{5, 5}, {160, 200}, {200, 150}, {160, 450}}) {
        // Decoded pixels are packed as three bytes each, rows from the top. For (200, 150) the
        // offset is (150 * 320 + 200) * 3 = 144600.
        const unsigned char* p = &decoded.pixels[(yFromTop * 320 + x) * 3];
        EXPECT_EQ(Rgba(p[0], p[1], p[2], 255), pixelAt(*shot, x, yFromTop)) << x << "," << yFromTop;
    }
    EXPECT_EQ(pixelAt(*shot, 200, 480 - 330), Rgba(140, 204, 242, 255));  // the bite shows the backdrop
    // Just red is compared, because green and blue vary with the height on the pop.
    EXPECT_EQ(pixelAt(*shot, 160, 480 - 250).r, 240);                     // the uneaten pop
}

}  // namespace
