/*
 * Draws into off-screen FrameBuffer targets with GL and reads the pixels back through newImage.
 * Drawing belongs between begin, which binds the target and its viewport, and end, which puts back
 * the framebuffer and viewport that were there before. The later tests shift and scale the
 * viewport so that a target captures one part of a larger scene.
 */
#include "engine/render/FrameBuffer.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/MainTarget.h"
#include "support/GLTest.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"

using engine::FrameBuffer;
using engine::PixelFormat;
using engine::Rect;
using engine::Rgba;
using testsupport::adopt;
using testsupport::pixelAt;
using testsupport::pixelAtFromBottom;

namespace {

using FrameBufferTest = testsupport::GLTest;

TEST_F(FrameBufferTest, ANewTargetIsTransparentWithTheRequestedBuffers) {
    engine::RefPtr<FrameBuffer> plain(FrameBuffer::create(30, 7));
    engine::RefPtr<FrameBuffer> stencilled(
        FrameBuffer::create(30, 7, PixelFormat::RGBA8888, FrameBuffer::kDepth24Stencil8));
    ASSERT_TRUE(plain);
    ASSERT_TRUE(stencilled);
    EXPECT_FALSE(plain->hasDepthStencil());
    EXPECT_TRUE(stencilled->hasDepthStencil());
    auto image = adopt(stencilled->newImage());
    EXPECT_EQ(image->getWidth(), 30);
    EXPECT_EQ(image->getHeight(), 7);
    EXPECT_EQ(image->getBitsPerPixel(), 32);
    // GL leaves a texture's storage undefined when it is allocated without data, so transparent
    // black in all 210 pixels has to come from an explicit clear.
    EXPECT_EQ(testsupport::countPixels(*image, [](const Rgba& c) { return c == Rgba(0, 0, 0, 0); }), 30 * 7);

    stencilled->begin();
    GLint stencilBits = 0;
    // GL_STENCIL_BITS describes the framebuffer bound at that moment, so the query has to sit
    // between begin and end.
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    stencilled->end();
    EXPECT_EQ(stencilBits, 8);
}

TEST_F(FrameBufferTest, RefusesSizesBelowOneAndUnknownDepthFormats) {
    testsupport::LogCapture log;
    EXPECT_EQ(FrameBuffer::create(0, 10), nullptr);
    EXPECT_EQ(FrameBuffer::create(10, -1), nullptr);
    EXPECT_EQ(FrameBuffer::create(10, 10, PixelFormat::RGBA8888, 0x81A6), nullptr);  // depth 24 alone
    EXPECT_TRUE(log.contains("unknown depth-stencil format 0x81A6"));
}

TEST_F(FrameBufferTest, BeginAndEndRestoreTheFramebufferAndViewport) {
    engine::RefPtr<engine::MainTarget> screen(engine::MainTarget::create(100, 80));
    // The inset viewport differs from the target's 20 x 10 in position and size, so a restore to
    // the full screen or a missing restore would show below.
    screen->setViewport(Rect(10, 5, 80, 70));
    screen->bind();
    engine::RefPtr<FrameBuffer> target(FrameBuffer::create(20, 10));
    target->begin();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 20);
    EXPECT_EQ(viewport[3], 10);
    target->end();

    GLint bound = 0;
    // Binding and viewport are read before the screen is bound again, since that bind could itself
    // set them and hide an end() that restored nothing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint screenName = 0;
    screen->bind();
    // The screen's framebuffer name is asked for, not assumed to be 0, because a main target may
    // draw into a framebuffer object of its own.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenName);
    EXPECT_EQ(bound, screenName);
    EXPECT_EQ(viewport[0], 10);
    EXPECT_EQ(viewport[1], 5);
    EXPECT_EQ(viewport[2], 80);
    EXPECT_EQ(viewport[3], 70);
}

TEST_F(FrameBufferTest, ClearWorksInsideAndOutsideAPass) {
    engine::RefPtr<FrameBuffer> target(FrameBuffer::create(8, 8));
    target->clear(1, 0, 0, 1);
    EXPECT_EQ(pixelAt(*adopt(target->newImage()), 3, 3), Rgba(255, 0, 0, 255));
    target->begin();
    target->clear(0, 0, 0, 0);
    // Taken before end(), so reading back must also work while the target is the one being drawn
    // to.
    auto insidePass = adopt(target->newImage());
    target->end();
    EXPECT_EQ(pixelAt(*insidePass, 3, 3), Rgba(0, 0, 0, 0));
}

TEST_F(FrameBufferTest, BeginDoesNotClear) {
    engine::RefPtr<FrameBuffer> target(FrameBuffer::create(8, 8));
    target->begin();
    testsupport::fillRect(Rect(0, 0, 4, 8), Rgba(0, 0, 255, 255), target->getOwnProjection());
    target->end();
    // The second pass paints just the right half. Blue at x = 1 afterwards shows that begin kept
    // what the first pass drew.
    target->begin();
    testsupport::fillRect(Rect(4, 0, 4, 8), Rgba(0, 255, 0, 255), target->getOwnProjection());
    target->end();
    auto image = adopt(target->newImage());
    EXPECT_EQ(pixelAt(*image, 1, 1), Rgba(0, 0, 255, 255));
    EXPECT_EQ(pixelAt(*image, 6, 1), Rgba(0, 255, 0, 255));
}

TEST_F(FrameBufferTest, NewImageIsUprightAndPremultiplied) {
    engine::RefPtr<FrameBuffer> target(FrameBuffer::create(10, 10));
    target->begin();
    // The upper half (higher y) is half-transparent red, premultiplied.
    testsupport::fillRect(Rect(0, 5, 10, 5), Rgba(128, 0, 0, 128), target->getOwnProjection());
    target->end();
    auto image = adopt(target->newImage());
    // GL counts rows from the bottom and Image from the top, so y from 5 to 10 lands in rows 0 to
    // 4. Red stays 128 beside alpha 128; straight alpha would read 255.
    EXPECT_EQ(pixelAt(*image, 4, 0), Rgba(128, 0, 0, 128));  // first row = top
    EXPECT_EQ(pixelAt(*image, 4, 9), Rgba(0, 0, 0, 0));
}

TEST_F(FrameBufferTest, AnRgbTargetReadsBackAt24Bits) {
    engine::RefPtr<FrameBuffer> target(FrameBuffer::create(4, 4, PixelFormat::RGB888));
    ASSERT_TRUE(target);
    target->clear(0, 1, 0, 1);
    auto image = adopt(target->newImage());
    EXPECT_EQ(image->getBitsPerPixel(), 24);
    EXPECT_EQ(pixelAt(*image, 2, 2), Rgba(0, 255, 0, 255));
}

TEST_F(FrameBufferTest, TheTextureOutlivesTheTarget) {
    engine::RefPtr<engine::Texture2D> texture;
    {
        engine::RefPtr<FrameBuffer> target(FrameBuffer::create(4, 4));
        texture = target->getTexture();
        // The pool's pending references are dropped while the RefPtr still holds the target. The
        // closing brace then releases the target, and a count of 1 means that the texture is left
        // with a single owner.
        engine::AutoreleasePool::getInstance().drain();
    }
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    EXPECT_TRUE(glIsTexture(texture->getName()));
}

TEST_F(FrameBufferTest, VirtualViewportCapturesAnOffsetAreaOnePixelPerPoint) {
    // A 640 x 960 scene with a 3 x 3 marker whose lower-left corner is at (300, 400), captured
    // into 50 x 50 pixels starting at (275, 375) with the scene's own projection.
    engine::RefPtr<FrameBuffer> target(FrameBuffer::create(50, 50));
    Rect window(0, 0, 640, 960);
    // The same rectangle is passed for points and pixels, so one point is one pixel. The viewport
    // keeps the scene's full size and moves by (-275, -375), which puts scene point (275, 375) at
    // the target's lower-left pixel.
    target->setVirtualViewport(engine::Vec2(275, 375), window, window);
    EXPECT_EQ(target->getViewport(), Rect(-275, -375, 640, 960));
    target->begin();
    engine::Mat4 sceneProjection = engine::Mat4::orthographic(0, 640, 0, 960);
    testsupport::fillRect(window, Rgba(0, 0, 255, 255), sceneProjection);
    testsupport::fillRect(Rect(300, 400, 3, 3), Rgba(255, 0, 0, 255), sceneProjection);
    target->end();
    auto image = adopt(target->newImage());
    // The marker starts at 300 - 275 = 25 and 400 - 375 = 25 and covers pixels 25 to 27 both ways,
    // 9 in total. The probes at 24 and 28 fall just outside it.
    EXPECT_EQ(testsupport::countPixels(*image, [](const Rgba& c) { return c == Rgba(255, 0, 0, 255); }), 9);
    EXPECT_EQ(pixelAtFromBottom(*image, 25, 25), Rgba(255, 0, 0, 255));
    EXPECT_EQ(pixelAtFromBottom(*image, 27, 27), Rgba(255, 0, 0, 255));
    EXPECT_EQ(pixelAtFromBottom(*image, 24, 25), Rgba(0, 0, 255, 255));
    EXPECT_EQ(pixelAtFromBottom(*image, 28, 28), Rgba(0, 0, 255, 255));
}

TEST_F(FrameBufferTest, VirtualViewportScalesWhenPixelsAndPointsDiffer) {
    engine::RefPtr<FrameBuffer> target(FrameBuffer::create(10, 10));
    target->setVirtualViewport(engine::Vec2(20, 10), Rect(0, 0, 320, 480), Rect(0, 0, 640, 960));
    // 640 pixels over 320 points is a scale of 2, so the offset (20, 10) becomes (-40, -20), while
    // the size is that of the pixel window.
    EXPECT_EQ(target->getViewport(), Rect(-40, -20, 640, 960));
    target->clearVirtualViewport();
    EXPECT_EQ(target->getViewport(), Rect(0, 0, 10, 10));
}

}  // namespace
