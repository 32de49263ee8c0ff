/*
 * Checks that pictures reach the screen unchanged through a texture, with the right pixel format,
 * filter and edge behaviour. A texture comes either from TextureCache by path or straight from an
 * Image, and drawn() puts it on a quad in an off-screen target and returns the pixels. The targets
 * are as small as the quads, so single pixels can be worked out by hand. Exact comparisons switch
 * the filter to Nearest first, because Linear is the default and can mix neighbours.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/render/FrameBuffer.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/TextureCache.h"
#include "support/GLTest.h"
#include "support/PictureFiles.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

using engine::FrameBuffer;
using engine::Quad;
using engine::Rect;
using engine::Rgba;
using engine::Texture2D;
using testsupport::pixelAt;

namespace {

class Texture2DTest : public testsupport::GLTest {
protected:
    void TearDown() override {
        // The cache is one shared instance; its textures are dropped before the base class tears
        // down, so none carries over into the next test.
        engine::TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }

    // Draws the quad with the texture replacing whatever is in a w x h target, and reads it back.
    engine::RefPtr<engine::Image> drawn(Texture2D* texture, const Quad& quad, int w, int h) {
        engine::RefPtr<FrameBuffer> target(FrameBuffer::create(w, h));
        engine::DrawParams params;
        params.projection = target->getOwnProjection();
        params.texture = texture;
        // Source times one plus destination times zero: the texel's colour and alpha land as they
        // are, which lets partly transparent pixels be compared exactly.
        params.blend = {1, 0};
        target->begin();
        engine::ImmediateDraw::drawQuad(quad, params);
        target->end();
        return testsupport::adopt(target->newImage());
    }

    testsupport::TempFolder folder;
};

TEST_F(Texture2DTest, AnNpotPictureDrawsUprightWithTheImagesPremultipliedBytes) {
    // 3 x 5, every pixel different and partly transparent.
    std::vector<Rgba> pixels;
    pixels.reserve(15);
    for (int i = 0; i < 15; ++i) {
        // Over i = 0..14 red runs from 0 to 238, green from 255 down to 129 and alpha from 40 to
        // 236, so nothing wraps around in a byte. Red alone tells any two pixels apart, so a
        // flipped or shifted row would show.
        pixels.emplace_back(static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i * 9), 77,
                            static_cast<std::uint8_t>(40 + i * 14));
    }
    std::string path = folder.at("sticker.png");
    testsupport::writePng(path, 3, 5, testsupport::PngKind::Rgba, pixels);
    Texture2D* texture = engine::TextureCache::getInstance()->load(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), engine::Size(3, 5));
    EXPECT_EQ(texture->getPixelFormat(), engine::PixelFormat::RGBA8888);
    texture->setFilter(Texture2D::Filter::Nearest);

    auto image = testsupport::adopt(new engine::Image());
    // The expected values come from decoding the same file into an Image, not from the list above,
    // since loading premultiplies the colours by alpha.
    ASSERT_TRUE(image->initWithFile(path));
    auto screen = drawn(texture, Quad::fromRect(Rect(0, 0, 3, 5)), 3, 5);
    for (int y = 0; y < 5; ++y) {
        // Both images are read with the same row order, so a picture drawn upside down fails here.
        for (int x = 0; x < 3; ++x) EXPECT_EQ(pixelAt(*screen, x, y), pixelAt(*image, x, y)) << x << "," << y;
    }
}

TEST_F(Texture2DTest, OpaquePicturesAreStoredAsRgb) {
    auto image = testsupport::adopt(new engine::Image());
    const unsigned char rgb[6] = {10, 20, 30, 40, 50, 60};
    // Two pixels of 24 bits make up the 6 bytes. With no alpha channel in the data, the texture is
    // stored as RGB888 and reads back with alpha 255.
    ASSERT_TRUE(image->initWithRawData(rgb, 6, 2, 1, 24));
    engine::RefPtr<Texture2D> texture(Texture2D::createWithImage(image.get()));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelFormat(), engine::PixelFormat::RGB888);
    EXPECT_FALSE(texture->hasAlpha());
    texture->setFilter(Texture2D::Filter::Nearest);
    auto screen = drawn(texture.get(), Quad::fromRect(Rect(0, 0, 2, 1)), 2, 1);
    EXPECT_EQ(pixelAt(*screen, 1, 0), Rgba(40, 50, 60, 255));
}

TEST_F(Texture2DTest, FilteringIsLinearUntilSwitchedToNearest) {
    auto image =
        testsupport::makeImage(2, 1, [](int x, int) { return x == 0 ? Rgba(0, 0, 0, 255) : Rgba(255, 255, 255, 255); });
    engine::RefPtr<Texture2D> texture(Texture2D::createWithImage(image.get()));
    EXPECT_EQ(texture->getFilter(), Texture2D::Filter::Linear);
    Quad stretched = Quad::fromRect(Rect(0, 0, 8, 1));

    auto linear = drawn(texture.get(), stretched, 8, 1);
    // Two texels are stretched over 8 pixels. The centre of pixel 3 lies at 3.5 / 4 = 0.875
    // texels, between the texel centres at 0.5 and 1.5, so linear filtering gives a grey.
    EXPECT_GT(pixelAt(*linear, 3, 0).r, 0);
    EXPECT_LT(pixelAt(*linear, 3, 0).r, 255);

    texture->setFilter(Texture2D::Filter::Nearest);
    auto nearest = drawn(texture.get(), stretched, 8, 1);
    // With nearest sampling 0.875 still belongs to the black texel, while pixel 4 at 4.5 / 4 =
    // 1.125 belongs to the white one.
    EXPECT_EQ(pixelAt(*nearest, 3, 0), Rgba(0, 0, 0, 255));
    EXPECT_EQ(pixelAt(*nearest, 4, 0), Rgba(255, 255, 255, 255));
}

TEST_F(Texture2DTest, CoordinatesBeyondTheEdgeRepeatTheEdgePixel) {
    auto image =
        testsupport::makeImage(2, 1, [](int x, int) { return x == 0 ? Rgba(255, 0, 0, 255) : Rgba(0, 0, 255, 255); });
    engine::RefPtr<Texture2D> texture(Texture2D::createWithImage(image.get()));
    texture->setFilter(Texture2D::Filter::Nearest);
    Quad wide = Quad::fromRect(Rect(0, 0, 8, 1));
    wide.bottomRight.texCoord.x = wide.topRight.texCoord.x = 4;  // s runs 0..4
    auto screen = drawn(texture.get(), wide, 8, 1);
    EXPECT_EQ(pixelAt(*screen, 0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(*screen, 7, 0), Rgba(0, 0, 255, 255));
    // This is the telling pixel: its s is 4.5 / 2 = 2.25. Clamped to 1 it takes the blue edge,
    // whereas a repeating texture would wrap to 0.25 and give red. Pixel 7 would be blue either
    // way.
    EXPECT_EQ(pixelAt(*screen, 4, 0), Rgba(0, 0, 255, 255));
}

}  // namespace
