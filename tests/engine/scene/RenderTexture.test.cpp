/*
 * Draws nodes into render textures and compares the pixels with known colours or with the same
 * area of the screen. A pass goes begin, visit, end, and newImage then gives the pixels to read.
 * Most checks use a 20 x 20 picture with a different colour in each quarter, so a shift, a flip or
 * a swapped axis changes the colour found at a point. Others cover capturing part of a scene,
 * showing a texture in the tree, the life of its sprite, saving to files and blending.
 */
#include "engine/scene/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "support/DrawingFixture.h"
#include "support/FrameClock.h"
#include "support/PictureFiles.h"
#include "support/Pixels.h"

using engine::Rect;
using engine::RefPtr;
using engine::RenderTexture;
using engine::Rgba;
using engine::Sprite;
using engine::Vec2;
using testsupport::adopt;
using testsupport::pixelAt;
using testsupport::pixelAtFromBottom;

namespace {

const Rgba kClear(0, 0, 0, 0);

class RenderTextureTest : public testsupport::DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        // Supplies quadrants.png: red top left, green top right, blue bottom left and white bottom
        // right, each 10 x 10.
        addQuadrants();
        scene = runScene();
    }
    // A sprite of the quadrants with its lower-left corner at `at`.
    static Sprite* quadrantsAt(const Vec2& at) {
        Sprite* sprite = Sprite::create("quadrants.png");
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(at);
        return sprite;
    }
    // Runs one whole pass and then the renderer at once, without waiting for a frame. It does not
    // clear the texture, so repeated calls add to what is there.
    static void drawInto(RenderTexture* texture, engine::Node* node) {
        texture->begin();
        node->visit();
        texture->end();
        engine::SceneManager::getInstance()->getRenderer()->render();
    }
    engine::Scene* scene = nullptr;
};

TEST_F(RenderTextureTest, CreationTakesWholePixelsAndStartsTransparent) {
    // A zero side and the depth format 0x1234 are refused with null, while 0x88F0 is accepted and
    // gives a depth and stencil buffer.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, 10, engine::PixelFormat::RGBA8888, 0x1234), nullptr);
    // Two different sides that are not powers of two would reveal a swap or a rounding up in the
    // image size.
    RenderTexture* texture = RenderTexture::create(12, 7, engine::PixelFormat::RGBA8888, 0x88F0);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->getFrameBuffer()->hasDepthStencil());
    EXPECT_EQ(texture->getAnchorPoint(), Vec2(0, 0));
    auto image = adopt(texture->newImage());
    EXPECT_EQ(image->getWidth(), 12);
    EXPECT_EQ(image->getHeight(), 7);
    EXPECT_EQ(image->getBitsPerPixel(), 32);
    EXPECT_EQ(testsupport::countPixels(*image, [](const Rgba& c) { return c != kClear; }), 0);
}

TEST_F(RenderTextureTest, BeginDoesNotClearAndClearWorksInsideAndOutsideAPass) {
    RefPtr<RenderTexture> texture(RenderTexture::create(40, 20));
    // The pictures lie side by side, at x 0 to 19 and 20 to 39, in two separate passes. If begin
    // cleared the texture, the pixel at (5, 15) would be empty after the second.
    drawInto(texture.get(), quadrantsAt({0, 0}));
    drawInto(texture.get(), quadrantsAt({20, 0}));
    auto both = adopt(texture->newImage());
    EXPECT_EQ(pixelAtFromBottom(*both, 5, 15), kRed);
    EXPECT_EQ(pixelAtFromBottom(*both, 25, 15), kRed) << "the second pass kept the first";

    // Outside a pass the clear takes effect by itself; the next one sits between begin and end.
    texture->clear(0, 0, 1, 1);
    EXPECT_EQ(pixelAtFromBottom(*adopt(texture->newImage()), 5, 15), kBlue);
    texture->begin();
    texture->clear(0, 0, 0, 0);
    texture->end();
    EXPECT_EQ(pixelAtFromBottom(*adopt(texture->newImage()), 5, 15), kClear);
}

TEST_F(RenderTextureTest, ANodeAtLLandsAtTexturePointLAndTheImageIsUprightAndPremultiplied) {
    RefPtr<RenderTexture> texture(RenderTexture::create(30, 30));
    Sprite* picture = quadrantsAt({4, 6});
    // At opacity 128 of 255 a full channel is stored as 128 next to alpha 128. Colour not
    // multiplied by alpha would read 255.
    picture->setOpacity(128);
    drawInto(texture.get(), picture);
    auto image = adopt(texture->newImage());
    // The picture covers x 4 to 23 and y 6 to 25, so this pixel and the next lie just outside its
    // left and bottom edges.
    EXPECT_EQ(pixelAtFromBottom(*image, 3, 6), kClear);
    EXPECT_EQ(pixelAtFromBottom(*image, 4, 5), kClear);
    EXPECT_EQ(pixelAtFromBottom(*image, 4, 6), Rgba(0, 0, 128, 128)) << "blue, bottom-left, at half opacity";
    // The picture's last pixel, 4 + 19 and 6 + 19. Seen from the top of the 30 rows, its top row
    // 25 is row 4, which the check below uses.
    EXPECT_EQ(pixelAtFromBottom(*image, 23, 25), Rgba(0, 128, 0, 128));
    // Upright: the first row is the top, where the red and green quadrants are.
    EXPECT_EQ(pixelAt(*image, 4, 4), Rgba(128, 0, 0, 128));
}

// Drawn with the window's projection through the virtual viewport, the texture holds exactly
// the points of the scene above its origin, one pixel per point.
TEST_F(RenderTextureTest, AKeptProjectionWithTheVirtualViewportCapturesAnAreaOfTheScene) {
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    engine::Node* content = engine::Node::create();
    content->addChild(quadrantsAt({20, 30}));
    content->addChild(quadrantsAt({45, 35}));
    scene->addChild(content);
    auto screen = frame();

    // The area spans x 27 to 51 and y 33 to 48. It cuts through both pictures and the gap between
    // them, so an offset in either direction shows up.
    const Vec2 origin(27, 33);
    RefPtr<RenderTexture> texture(RenderTexture::create(25, 16, engine::PixelFormat::RGBA8888, 0x88F0));
    // Both settings must be in place before drawInto begins the pass.
    texture->setKeepProjection(true);
    const engine::Size window = manager->getWindowSize();
    // The origin is the scene point that lands on the texture's lower-left pixel. The window is
    // given twice, in points and in pixels, because the two sizes can differ.
    texture->setVirtualViewport(origin, Rect(Vec2::ZERO, window), Rect(Vec2::ZERO, manager->getWindowSizeInPixels()));
    drawInto(texture.get(), content);
    EXPECT_EQ(manager->getRenderer()->getProjectionDepth(), 0u) << "end restored the projection";

    auto area = adopt(texture->newImage());
    // Counting mismatches gives one failure message instead of up to 25 x 16 = 400.
    int differing = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 25; ++x) {
            Rgba captured = pixelAtFromBottom(*area, x, y);
            Rgba onScreen = pixelAtFromBottom(*screen, 27 + x, 33 + y);
            // The screen shows the scene over opaque black, the texture over nothing.
            if (captured.a == 0) captured = Rgba(0, 0, 0, 255);
            differing += captured != onScreen;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(pixelAtFromBottom(*area, 0, 0), kBlue);  // (27, 33) is in the first picture's bottom half
}

TEST_F(RenderTextureTest, ACaptureAroundAPointHoldsWhatTheSceneShowsThereAtOnce) {
    engine::Node* content = engine::Node::create();
    content->addChild(quadrantsAt({20, 30}));
    content->addChild(quadrantsAt({45, 35}));
    scene->addChild(content);
    // The reference frame has to be taken before the main target's drawing is switched off below.
    auto screen = frame();
    // Captures happen in handlers and call steps, with the main target's drawing off.
    engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(false);

    // Both cases start at (27, 33). In the first, 39.5 - 12.5 = 27 and 41 - 8 = 33. In the second,
    // 40 - 12.95 = 27.05 and 41.25 - 8.25 = 33, cut to whole pixels, as the size 25.9 x 16.5 is
    // cut to 25 x 16.
    struct Case {
        const char* what;
        Vec2 centre;
        engine::Size area;
        int wide, high;
    } cases[] = {
        {"a whole area", {39.5f, 41}, {25, 16}, 25, 16},
        {"an area of part points, cut to whole pixels", {40, 41.25f}, {25.9f, 16.5f}, 25, 16},
    };
    for (const Case& c : cases) {
        RefPtr<RenderTexture> texture(RenderTexture::captureAround(content, c.centre, c.area));
        ASSERT_NE(texture, nullptr) << c.what;
        EXPECT_TRUE(texture->getFrameBuffer()->hasDepthStencil()) << c.what;
        auto area = adopt(texture->newImage());
        ASSERT_EQ(area->getWidth(), c.wide) << c.what;
        ASSERT_EQ(area->getHeight(), c.high) << c.what;
        int differing = 0;
        for (int y = 0; y < c.high; ++y) {
            for (int x = 0; x < c.wide; ++x) {
                Rgba captured = pixelAtFromBottom(*area, x, y);
                if (captured.a == 0) captured = Rgba(0, 0, 0, 255);
                differing += captured != pixelAtFromBottom(*screen, 27 + x, 33 + y);
            }
        }
        EXPECT_EQ(differing, 0) << c.what << ": the area's lower-left corner is (27, 33)";
    }
    // Off the screen too: the quadrants' bottom-left corner at (-50, -40).
    content->addChild(quadrantsAt({-50, -40}));
    // A 20 x 20 area around (-40, -30) runs from (-50, -40) to (-30, -20), exactly the picture, so
    // its opposite corners are blue and green.
    RefPtr<RenderTexture> offScreen(RenderTexture::captureAround(content, {-40, -30}, {20, 20}));
    auto corner = adopt(offScreen->newImage());
    EXPECT_EQ(pixelAtFromBottom(*corner, 0, 0), kBlue);
    EXPECT_EQ(pixelAtFromBottom(*corner, 19, 19), kGreen);

    // A width of 0.5 leaves no whole pixel, so there is nothing to create and the result is null,
    // as it is for a null node.
    EXPECT_EQ(RenderTexture::captureAround(content, {40, 40}, {0.5f, 10}), nullptr);
    EXPECT_EQ(RenderTexture::captureAround(nullptr, {40, 40}, {10, 10}), nullptr);
}

TEST_F(RenderTextureTest, InTheTreeItShowsItsContentUprightCentredOnItsPositionAndOnlyThat) {
    RefPtr<RenderTexture> texture(RenderTexture::create(20, 20));
    drawInto(texture.get(), quadrantsAt({0, 0}));
    Sprite* sprite = texture->getSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), texture.get());
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(sprite->isFlippedY());
    // The texture's colours are already multiplied by alpha; blending that multiplied them again
    // would darken half-transparent parts.
    EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);

    // Centred on (40, 40), the 20 x 20 content covers 30 to 49 both ways. Screen point (35, 45) is
    // then texture point (5, 15), which is red, and (45, 35) is (15, 5), which is white.
    texture->setPosition(40, 40);
    texture->addChild(engine::ColorLayer::create(Rgba(255, 255, 0, 255)));  // never drawn
    scene->addChild(texture.get());
    auto shot = frame();
    EXPECT_EQ(pixelAtFromBottom(*shot, 35, 45), kRed);
    EXPECT_EQ(pixelAtFromBottom(*shot, 45, 35), kWhite);
    EXPECT_EQ(pixelAtFromBottom(*shot, 5, 5), Rgba(0, 0, 0, 255));
    // Points convert through the sprite with the origin at the texture's lower left.
    EXPECT_EQ(sprite->convertToNodeSpace(Vec2(33, 34)), Vec2(3, 4));

    // Among its siblings it takes its place by z.
    Sprite* above = quadrantsAt({30, 30});
    // Tinting with black turns the whole picture black, so the pixel at (35, 45) tells which of
    // the two is on top. At z 1 the sprite hides the texture, and raising the texture to 2 brings
    // the red back.
    above->setColor(engine::Rgb(0, 0, 0));
    scene->addChild(above, 1);
    EXPECT_EQ(pixelAtFromBottom(*frame(), 35, 45), Rgba(0, 0, 0, 255));
    texture->setLocalZOrder(2);
    EXPECT_EQ(pixelAtFromBottom(*frame(), 35, 45), kRed);
}

TEST_F(RenderTextureTest, ItsSpriteOutlivesItDetachedOrNot) {
    // Declared outside the block so that these references still hold the sprites after the
    // textures' own references have gone.
    RefPtr<Sprite> detached, kept;
    {
        RefPtr<RenderTexture> first(RenderTexture::create(20, 20));
        RefPtr<RenderTexture> second(RenderTexture::create(20, 20));
        drawInto(first.get(), quadrantsAt({0, 0}));
        drawInto(second.get(), quadrantsAt({0, 0}));
        detached.reset(first->getSprite());
        // One sprite leaves its parent by hand. The other is still a child when its texture is
        // destroyed, so the destruction has to clear its parent link.
        detached->removeFromParent();
        kept.reset(second->getSprite());
    }
    // Leaving the block drops only the local references; draining the pool releases those still
    // held there.
    testsupport::drainPool();
    EXPECT_EQ(kept->getParent(), nullptr) << "the parent link is cleared";
    // The sprites cover x 10 to 29 and 50 to 69, so they do not overlap. The points read below are
    // (5, 15) in the first and (15, 5) in the second, and both still show the drawn content.
    detached->setPosition(20, 40);
    kept->setPosition(60, 40);
    scene->addChild(detached.get());
    scene->addChild(kept.get());
    auto shot = frame();
    EXPECT_EQ(pixelAtFromBottom(*shot, 15, 45), kRed);
    EXPECT_EQ(pixelAtFromBottom(*shot, 65, 35), kWhite);
}

// A captured picture saved the way the album and the e-mail share take it.
TEST_F(RenderTextureTest, ItsImageSavesAsJpegAndPngThatOthersRead) {
    RefPtr<RenderTexture> texture(RenderTexture::create(20, 20));
    drawInto(texture.get(), quadrantsAt({0, 0}));
    auto image = adopt(texture->newImage());
    struct Kind {
        const char* name;
        int tolerance;  // JPEG rings next to the sharp quadrant edges
    } kinds[] = {{"treat.jpg", 24}, {"treat.png", 0}};
    for (const Kind& kind : kinds) {
        const char* name = kind.name;
        std::string path = pictures.at(name);
        ASSERT_TRUE(image->saveToFile(path, true)) << name;
        // Reads the file with a decoder other than the engine's, so an error shared by its writing
        // and reading cannot cancel out.
        testsupport::DecodedFile decoded = testsupport::decodeIndependently(path);
        ASSERT_EQ(decoded.error, "") << name;
        EXPECT_EQ(decoded.width, 20);
        EXPECT_EQ(decoded.height, 20);
        EXPECT_EQ(decoded.channels, 3) << "alpha dropped";
        // Row 2, column 2 from the top at three bytes per pixel, which is byte 126. It lies well
        // inside the red quarter, away from the edges where JPEG is least exact.
        const unsigned char* topLeft = &decoded.pixels[(2 * 20 + 2) * 3];
        EXPECT_NEAR(topLeft[0], 255, kind.tolerance) << name;  // red, upright
        EXPECT_NEAR(topLeft[2], 0, kind.tolerance) << name;
    }
    // Saving into a folder that does not exist reports false.
    EXPECT_FALSE(image->saveToFile(pictures.at("no folder/treat.png"), true));
}

TEST_F(RenderTextureTest, PassesDrawWhileTheMainTargetIsSwitchedOff) {
    // Switched off before the pass, so the white pixel can only come from drawing into the
    // texture's own target.
    engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(false);
    RefPtr<RenderTexture> texture(RenderTexture::create(20, 20));
    drawInto(texture.get(), quadrantsAt({0, 0}));
    EXPECT_EQ(pixelAtFromBottom(*adopt(texture->newImage()), 15, 5), kWhite);
}

// A flavour drawn with {DST_ALPHA, ZERO} over a mask keeps only what the mask covers.
TEST_F(RenderTextureTest, AFlavourBlendedByTheAlphaAlreadyThereTakesTheMasksShape) {
    // The mask is opaque in columns 0 to 7 and empty from column 8 on.
    addPicture("mask.png", 20, 20, [](int x, int) { return x < 8 ? kWhite : kClear; });
    addPicture("flavour.png", 20, 20, [](int, int) { return Rgba(250, 120, 10, 255); });
    RefPtr<Sprite> mask(Sprite::create("mask.png"));
    RefPtr<Sprite> flavour(Sprite::create("flavour.png"));
    mask->setPosition(10, 10);
    flavour->setPosition(10, 10);
    // The source is multiplied by the alpha already in the texture and the old colour is dropped.
    // In column 3 that alpha is full and the flavour stays whole; in column 15 it is 0 and nothing
    // remains.
    flavour->setBlendFunc({0x0304 /* DST_ALPHA */, 0 /* ZERO */});
    RefPtr<RenderTexture> layer(RenderTexture::create(20, 20, engine::PixelFormat::RGBA8888, 0x88F0));
    layer->begin();
    // The mask has to come first, because the flavour's blend reads the alpha it leaves. In the
    // other order the flavour would meet an empty texture and vanish.
    mask->visit();
    flavour->visit();
    layer->end();
    auto image = adopt(layer->newImage());
    EXPECT_EQ(pixelAtFromBottom(*image, 3, 10), Rgba(250, 120, 10, 255));
    EXPECT_EQ(pixelAtFromBottom(*image, 15, 10), kClear);
}

}  // namespace
