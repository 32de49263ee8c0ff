/*
 * Paints through real GL onto a canvas node, then reads the canvas back and counts or compares its
 * pixels. Most tests use a pattern node whose pattern and picked colour are both white, so the
 * pattern holds back no dab and the result depends on the brush, the brush type and the canvas.
 * Points are given in canvas coordinates and turned into world points before painting. The test of
 * targets taken from a file uses a plain node instead.
 */
#include "Model/v2.0/ScribbleNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/v2.0/ScribblePatternNode.h"
#include "engine/render/TextureCache.h"
#include "game/Model/v2.0/ScribbleFixture.h"
#include "support/FrameClock.h"

namespace {

using engine::Rgba;
using engine::Vec2;
using testsupport::pixelAtFromBottom;

// Opaque, so its premultiplied form, which is what a canvas read gives, has the same channels.
const Rgba kPaint(0, 128, 255, 255);
const Rgba kNothing(0, 0, 0, 0);

// The plain painter's canvas: the kit makes none, as the game paints only inside patterns.
class PlainScribbleNode : public ScribbleNode {
public:
    static PlainScribbleNode* create(const engine::Size& size) {
        return engine::createAutoreleased(new PlainScribbleNode(),
                                          [&size](PlainScribbleNode* node) { return node->initWithCanvasSize(size); });
    }

private:
    // The painter has to be in place before initWithCanvasSize runs on the node. Its brush is an
    // empty sprite until a test calls useBrush.
    PlainScribbleNode() {
        _scribble = std::make_unique<Scribble>(engine::Sprite::create());
        _scribble->setBrushShader();
    }
};

class ScribbleNodeTest : public testsupport::ScribbleFixture {
protected:
    // A 16 x 16 pattern canvas at (100, 100), all white so that every dab paints kPaint, with a
    // 4 x 4 opaque brush.
    void SetUp() override {
        // The base comes first: it provides the picture folder that the addPicture calls below
        // fill.
        ScribbleFixture::SetUp();
        addPicture("white.png", 16, 16, [](int, int) { return kWhite; });
        addPicture("brush.png", 4, 4, [](int, int) { return kWhite; });
        // Opaque in its top half only, so a brush upside down shows.
        addPicture("half.png", 4, 4, [](int, int y) { return y < 2 ? kWhite : kNothing; });
        held.reset(ScribblePatternNode::create({16, 16}));
        node = held.get();
        node->setPosition(100, 100);
        // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs on a half-prepared node.
        ASSERT_TRUE(node->setPattern("white.png"));
        node->useTarget(toFloats(kPaint));
        node->setPatternColor(toFloats(kWhite));
        ASSERT_TRUE(node->useBrush("brush.png", Scribble::BrushType::Paint, 1.0f));
    }

    // The world point of a canvas point: the canvas is centred on the node.
    Vec2 at(const Vec2& canvasPoint) const { return worldOf(node->getCanvas(), canvasPoint); }
    engine::RefPtr<engine::Image> canvasNow() const { return read(node->getCanvas()); }

    // Keeps the node alive across testsupport::step(); the plain pointer below names the same
    // object and holds no reference.
    engine::RefPtr<ScribblePatternNode> held;
    ScribblePatternNode* node = nullptr;
};

TEST_F(ScribbleNodeTest, TheCanvasIsCentredOnTheNode) {
    EXPECT_EQ(node->getCanvasSize(), engine::Size(16, 16));
    EXPECT_EQ(node->getContentSize(), engine::Size(16, 16));
    // The node stands at (100, 100) and half of 16 is 8, so the lower-left corner is at 100 - 8 =
    // 92 on both axes.
    EXPECT_EQ(at({0, 0}), Vec2(92, 92));
    EXPECT_EQ(paintedPixels(*canvasNow()), 0);
    // A canvas less than one pixel wide is refused with null instead of a node.
    EXPECT_EQ(ScribblePatternNode::create({0.5f, 16}), nullptr);
}

TEST_F(ScribbleNodeTest, UseBrushTakesAPictureAtAScaleOrKeepsTheOldBrush) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Hard pixels, so that the brush drawn at twice the size has a hard edge too.
    cache->load("half.png")->setFilter(engine::Texture2D::Filter::Nearest);
    struct Row {
        std::string what;
        std::string path;
        float scale;
        bool used;
    };
    const std::vector<Row> rows = {
        {"an empty path", "", 1.0f, false},
        {"a missing picture", "missing.png", 1.0f, false},
        {"a missing picture at a scale", "missing.png", 2.0f, false},
        {"almost 1 takes the cached picture", "half.png", 1.0005f, true},
        {"2 draws a brush of twice the size", "half.png", 2.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Puts the 4 x 4 brush back, so that no row depends on the one before and `before` is the
        // texture a refused call must keep.
        ASSERT_TRUE(node->useBrush("brush.png", Scribble::BrushType::Paint, 1.0f));
        engine::Texture2D* before = node->getScribble()->getBrush()->getTexture();
        node->resetCanvas();
        // The useBrush call above logs the same warning, so without this the check below could
        // pass on the old message.
        engine::LogSink::clear();

        EXPECT_EQ(node->useBrush(row.path, Scribble::BrushType::Paint, row.scale), row.used);
        EXPECT_TRUE(log.contains("Warning: Dot use this function frequently"));
        // An empty path is refused without this message; only a picture that can't be found causes
        // it.
        EXPECT_EQ(log.contains("brush is null"), row.path == "missing.png");
        engine::Sprite* brush = node->getScribble()->getBrush();
        if (!row.used) {
            EXPECT_EQ(brush->getTexture(), before);
        } else if (row.scale < 1.5f) {
            // At a scale this close to 1 nothing is redrawn: the brush uses the cache's own
            // texture.
            EXPECT_EQ(brush->getTexture(), cache->find("half.png"));
        } else {
            // 4 x 2 = 8 points a side, in a texture of its own, so the cached picture stays as it
            // was.
            EXPECT_EQ(brush->getContentSize(), engine::Size(8, 8));
            EXPECT_NE(brush->getTexture(), cache->find("half.png"));
        }

        // A frame later (what was made for the brush has been let go), one dab in the middle: the
        // old 4 x 4 square, or the half brush at its size, upright.
        testsupport::step();
        node->paint(at({8, 8}));
        auto shot = canvasNow();
        const int side = !row.used ? 4 : row.scale < 1.5f ? 4 : 8;
        // The old brush is solid: 4 x 4 = 16 pixels. The half brush paints 4 x 4 / 2 = 8, or 8 x 8
        // / 2 = 32 at twice the size.
        const int expected = !row.used ? side * side : side * side / 2;
        EXPECT_EQ(paintedPixels(*shot), expected);
        // A dab of side 4 at height 8 covers rows 6 to 9 from the bottom, one of side 8 rows 4 to
        // 11. The half brush must fill the top row and leave the bottom one empty.
        EXPECT_TRUE(isPainted(pixelAtFromBottom(*shot, 8, 8 + side / 2 - 1))) << "the top row of the dab";
        EXPECT_EQ(isPainted(pixelAtFromBottom(*shot, 8, 8 - side / 2)), !row.used) << "the bottom row of the dab";
    }
}

TEST_F(ScribbleNodeTest, UseBrushWithATypeOnlyKeepsTheBrush) {
    node->paint(at({8, 8}));
    EXPECT_TRUE(node->useBrush(Scribble::BrushType::Erase));
    // The first dab covers 6 to 9 on both axes, this one 5 to 8. They share 6 to 8, which is 3 x 3
    // = 9 pixels erased out of 16.
    node->paint(at({7, 7}));
    auto shot = canvasNow();
    EXPECT_EQ(paintedPixels(*shot), 16 - 9) << "the second dab erased most of the first";
}

TEST_F(ScribbleNodeTest, ResetWipesEveryPixelAndKeepsWhatTheNextStrokePaintsWith) {
    node->paint(at({2, 8}), at({14, 8}));
    // Without paint here the check for an empty canvas after the reset would prove nothing.
    ASSERT_GT(paintedPixels(*canvasNow()), 0);
    engine::Sprite* shown = node->getCanvas()->getSprite();
    // Opacity and tint belong to the sprite that shows the canvas, not to the canvas pixels, so
    // the reset has to restore them separately.
    shown->setOpacity(90);
    shown->setColor(engine::Rgb(255, 0, 0));

    EXPECT_TRUE(node->resetCanvas());
    EXPECT_EQ(paintedPixels(*canvasNow()), 0);
    EXPECT_EQ(shown->getOpacity(), 255);
    EXPECT_EQ(shown->getColor(), engine::Rgb::WHITE);

    // Brush, target colour and pattern colour are not set again; the stroke works only if the
    // reset kept them. Pixel (8, 8) lies midway between the end points, so the line between them
    // must be filled too.
    node->paint(at({2, 8}), at({14, 8}));
    EXPECT_EQ(pixelAtFromBottom(*canvasNow(), 8, 8), kPaint);
}

TEST_F(ScribbleNodeTest, APictureIsDrawnOntoTheCanvasFromItsLowerLeftCorner) {
    addPicture("patch.png", 4, 2, [](int, int) { return Rgba(255, 0, 0, 255); });
    node->paint(std::string("patch.png"));
    // A missing picture draws nothing and leaves the first one alone: the count stays at 4 x 2 =
    // 8.
    node->paint(std::string("missing.png"));
    auto shot = canvasNow();
    EXPECT_EQ(paintedPixels(*shot), 8);
    EXPECT_EQ(pixelAtFromBottom(*shot, 0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(pixelAtFromBottom(*shot, 3, 1), Rgba(255, 0, 0, 255));
}

TEST_F(ScribbleNodeTest, ATargetMadeFromAFileIsKeptUnderItsPathAndMovesWhenUsedAgain) {
    // Column x of the picture is (20 x, 0, 0): where it stands shows in the colours painted.
    addPicture("columns.png", 16, 16, [](int x, int) { return Rgba(20 * x, 0, 0, 255); });
    // No RefPtr holds this autoreleased node, so the test must not step a frame while it still
    // uses it.
    PlainScribbleNode* plain = PlainScribbleNode::create({16, 16});
    ASSERT_TRUE(plain->useBrush("brush.png", Scribble::BrushType::Paint, 1.0f));
    EXPECT_FALSE(plain->useTarget("missing.png"));
    ASSERT_TRUE(plain->useTarget("columns.png"));
    engine::Sprite* target = plain->getScribble()->getTarget();
    ASSERT_NE(target, nullptr);
    // With no position given the target goes to the middle of the canvas, 16 / 2 = 8.
    EXPECT_EQ(target->getPosition(), Vec2(8, 8));

    ASSERT_TRUE(plain->useTarget("columns.png", {10, 8}));
    // The same path gives the same sprite, moved, not a second one.
    EXPECT_EQ(plain->getScribble()->getTarget(), target);
    EXPECT_TRUE(plain->addTarget("columns.png", {0, 0}));
    EXPECT_EQ(target->getPosition(), Vec2(10, 8)) << "a kept path keeps its place";

    plain->paint(worldOf(plain->getCanvas(), {8, 8}));
    // Canvas column 8 lies over the picture's column 8 - (10 - 8) = 6.
    EXPECT_EQ(pixelAtFromBottom(*read(plain->getCanvas()), 8, 8), Rgba(120, 0, 0, 255));
}

}  // namespace
