#include "Model/v2.0/ScribblePatternNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/SearchPaths.h"
#include "Model/v2.0/ScribbleUtil.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GL.h"
#include "engine/render/TextureCache.h"
#include "game/Model/v2.0/ScribbleFixture.h"
#include "support/FrameClock.h"

namespace {

using engine::Rgba;
using engine::Vec2;
using testsupport::pixelAtFromBottom;

const Rgba kLeftRegion(255, 255, 0, 255);
const Rgba kRightRegion(0, 0, 255, 255);

// The colour a scene picks from the region map under a canvas point.
engine::RgbaF regionUnder(const ScribblePatternNode* node, const Vec2& canvasPoint) {
    const Rgba c = ScribbleUtil::getColor(node->getPatternImage(), canvasPoint);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// A stroke as a finger draws it: a move every few points, each painted from the new point back
// to the one before.
void drag(ScribblePatternNode* node, const Vec2& fromCanvas, const Vec2& toCanvas, int moves) {
    const engine::RenderTexture* canvas = node->getCanvas();
    Vec2 previous = canvas->getSprite()->convertToWorldSpace(fromCanvas);
    for (int i = 1; i <= moves; ++i) {
        const Vec2 current =
            canvas->getSprite()->convertToWorldSpace(fromCanvas + (toCanvas - fromCanvas) * (float(i) / moves));
        node->paint(current, previous);
        previous = current;
    }
}

class ScribblePatternNodeTest : public testsupport::ScribbleFixture {
protected:
    void SetUp() override {
        ScribbleFixture::SetUp();
        // A 40 x 20 map of two regions, left and right, and a picture whose pixels say where they are.
        addPicture("regions.png", 40, 20, [](int x, int) { return x < 20 ? kLeftRegion : kRightRegion; });
        addPicture("sauce.png", 40, 20, [](int x, int y) { return Rgba(x * 6, y * 12, 77, 255); });
        addPicture("brush.png", 4, 4, [](int, int) { return kWhite; });
        held.reset(ScribblePatternNode::create({40, 20}));
        node = held.get();
        node->setPosition(200, 300);
    }

    // Pattern, brush and sauce as the ice-pop decoration sets them up.
    void prepareToPaint() {
        ASSERT_TRUE(node->setPattern("regions.png"));
        ASSERT_TRUE(node->useBrush("brush.png", Scribble::BrushType::Paint, 1.0f));
        node->useTarget(engine::Sprite::create("sauce.png"));
    }

    engine::RefPtr<ScribblePatternNode> held;
    ScribblePatternNode* node = nullptr;
};

TEST_F(ScribblePatternNodeTest, ANewCanvasErasesUntilItIsGivenABrushAndShowsPremultiplied) {
    EXPECT_EQ(node->getScribble()->getBrush()->getBlendFunc(), (engine::BlendFunc{GL_ZERO, GL_ZERO}));
    EXPECT_EQ(node->getCanvas()->getSprite()->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(node->getPatternImage(), nullptr);
    EXPECT_EQ(node->getScribble()->getTarget(), nullptr);
    prepareToPaint();
    EXPECT_EQ(node->getScribble()->getBrush()->getBlendFunc(), (engine::BlendFunc{GL_ONE, GL_ZERO}));
}

TEST_F(ScribblePatternNodeTest, APatternIsCentredWithHardPixelsAndDecodedAgainEachTime) {
    EXPECT_FALSE(node->setPattern("missing.png"));
    EXPECT_EQ(node->getScribble()->getTarget(), nullptr);

    ASSERT_TRUE(node->setPattern("regions.png"));
    engine::Sprite* pattern = node->getScribble()->getTarget();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->getTexture(), engine::TextureCache::getInstance()->find("regions.png"));
    EXPECT_EQ(pattern->getTexture()->getFilter(), engine::Texture2D::Filter::Nearest);
    EXPECT_EQ(pattern->getPosition(), Vec2(20, 10));
    const engine::Image* firstImage = node->getPatternImage();
    ASSERT_NE(firstImage, nullptr);
    EXPECT_EQ(ScribbleUtil::getColor(firstImage, {5, 5}), kLeftRegion);

    // The same picture again keeps the pattern where it stands, but reads its pixels anew.
    ASSERT_TRUE(node->setPattern("regions.png", {0, 0}));
    EXPECT_EQ(node->getScribble()->getTarget(), pattern);
    EXPECT_EQ(pattern->getPosition(), Vec2(20, 10));
    EXPECT_NE(node->getPatternImage(), firstImage);
    EXPECT_EQ(ScribbleUtil::getColor(node->getPatternImage(), {35, 5}), kRightRegion);

    EXPECT_FALSE(node->setPattern("missing.png"));
    EXPECT_EQ(node->getScribble()->getTarget(), pattern);
    EXPECT_NE(node->getPatternImage(), nullptr);
}

TEST_F(ScribblePatternNodeTest, AStrokeAcrossTwoRegionsPaintsOnlyThePickedOneWithTheSaucesPixels) {
    prepareToPaint();
    struct Row {
        std::string what;
        Vec2 pickedAt;  // canvas point where the stroke first touched the map
        bool leftHalf;
    };
    const std::vector<Row> rows = {{"the left region picked", {5, 10}, true}, {"the right region picked", {35, 10}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        node->setPatternColor(regionUnder(node, row.pickedAt));
        drag(node, {2, 10}, {38, 10}, 6);
        auto shot = read(node->getCanvas());
        int paintedCount = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Rgba pixel = pixelAtFromBottom(*shot, x, y);
                if (!isPainted(pixel)) continue;
                ++paintedCount;
                ASSERT_EQ(x < 20, row.leftHalf) << "at " << x << ", " << y;
                ASSERT_EQ(pixel, Rgba(x * 6, (19 - y) * 12, 77, 255)) << "at " << x << ", " << y;
            }
        }
        EXPECT_GE(paintedCount, 4 * 16) << "a 4-point line over 16 columns or more";

        EXPECT_TRUE(node->resetCanvas());
        EXPECT_EQ(paintedPixels(*read(node->getCanvas())), 0);
    }
}

TEST_F(ScribblePatternNodeTest, AGoneCanvasLetsGoOfEveryPictureItPaintedWith) {
    prepareToPaint();
    node->setPatternColor(regionUnder(node, {5, 10}));
    drag(node, {2, 10}, {38, 10}, 2);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    testsupport::step();
    cache->removeUnusedTextures();
    for (const char* file : {"regions.png", "sauce.png", "brush.png"}) EXPECT_NE(cache->find(file), nullptr) << file;

    held.reset();
    node = nullptr;
    testsupport::step();
    cache->removeUnusedTextures();
    for (const char* file : {"regions.png", "sauce.png", "brush.png"}) EXPECT_EQ(cache->find(file), nullptr) << file;
}

// The game's own region map and sauce, for a picture to look at.
class ScribbleRegionMapTest : public testsupport::ScribbleFixture {
protected:
    void SetUp() override {
        ScribbleFixture::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(ICETREATS_RESOURCE_DIR);
        setupSearchPaths();
    }
};

// A 420 x 520 canvas over the pop's map of four bands; one stroke top to bottom through all of
// them, picked in the first (top) band, paints that band only. The picture of the map with the
// paint over it is left in shots/ to look at.
TEST_F(ScribbleRegionMapTest, AStrokeThroughAllFourBandsPaintsTheFirstBandOnly) {
    engine::RefPtr<ScribblePatternNode> node(ScribblePatternNode::create({420, 520}));
    node->setPosition(320, 550);
    node->antiAliasing();
    ASSERT_TRUE(node->setPattern("decorate_model1_mask4.png"));
    ASSERT_TRUE(node->useBrush("solid_brush.png", Scribble::BrushType::Paint, 1.0f));
    engine::Sprite* sauce = engine::Sprite::create("Sauces1.png");
    ASSERT_NE(sauce, nullptr);
    node->useTarget(sauce);
    // Row 80 from the top lies in the first band, rows 30 to 144.
    const Rgba firstBand = ScribbleUtil::getColor(node->getPatternImage(), {210, 520 - 80});
    ASSERT_EQ(firstBand, Rgba(255, 255, 0, 255));
    node->setPatternColor(toFloats(firstBand));

    drag(node.get(), {150, 80}, {260, 510}, 40);
    drag(node.get(), {300, 500}, {300, 10}, 40);

    auto shot = read(node->getCanvas());
    engine::Image sauceImage;
    ASSERT_TRUE(sauceImage.initWithFile("Sauces1.png"));
    const Rgba sauceColor = testsupport::pixelAt(sauceImage, 0, 0);
    int paintedCount = 0;
    for (int row = 0; row < 520; ++row) {
        for (int x = 0; x < 420; ++x) {
            const Rgba pixel = testsupport::pixelAt(*shot, x, row);
            if (!isPainted(pixel)) continue;
            ++paintedCount;
            ASSERT_TRUE(row >= 30 && row <= 144 && x >= 70 && x <= 349) << "at " << x << ", row " << row;
            ASSERT_TRUE(testsupport::near(pixel, sauceColor)) << "at " << x << ", row " << row;
        }
    }
    EXPECT_GT(paintedCount, 2 * 115 * 20) << "two strokes across the band, 32 points wide";

    // The map with the paint over it, as the decoration shows it over the pop.
    engine::RenderTexture* picture = engine::RenderTexture::create(420, 520);
    engine::Sprite* map = engine::Sprite::create("decorate_model1_mask4.png");
    map->setPosition(210, 260);
    engine::Sprite* paint = engine::Sprite::createWithTexture(node->getCanvas()->getSprite()->getTexture());
    paint->setFlippedY(true);
    paint->setPosition(210, 260);
    picture->begin();
    map->visit();
    paint->visit();
    picture->end();
    std::filesystem::create_directories(ICETREATS_SHOT_DIR);
    auto composed = testsupport::adopt(picture->newImage());
    EXPECT_TRUE(composed->saveToFile(std::string(ICETREATS_SHOT_DIR) + "/paint-first-band.png"));
}

}  // namespace
