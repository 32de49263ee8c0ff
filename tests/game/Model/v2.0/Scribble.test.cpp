/*
 * Paints with small brushes on small canvases and compares the pixels read back with the target,
 * the picture or colour that painting brings out. The fixture builds the painter around a brush
 * sprite, the test gives it a target, and paint() takes a canvas with one world point for a dab or
 * two for a stroke. Brush type, solidity and alpha limits are state of the painter that later dabs
 * use, so the order of those calls matters. The program cache is shared between painters, and the
 * last tests check what happens when loading fails or another painter replaces the cached entry.
 */
#include "Model/v2.0/Scribble.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/v2.0/ScribblePattern.h"
#include "Model/v2.0/ScribbleShader_frag.h"
#include "engine/render/GL.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/Texture2D.h"
#include "game/Model/v2.0/ScribbleFixture.h"

namespace {

using engine::Rgba;
using engine::Vec2;
using testsupport::pixelAtFromBottom;

const Rgba kCanvasColor(40, 80, 120, 255);
const Rgba kTargetColor(200, 100, 50, 255);
// What a canvas pixel holds before it is painted, and also after it has been cleared.
const Rgba kNothing(0, 0, 0, 0);

class ScribbleTest : public testsupport::ScribbleFixture {
protected:
    // A painter with a 4 x 4 white brush, copying a flat target that covers a canvas of that size.
    std::unique_ptr<Scribble> copying(const Rgba& targetColor, int width, int height, bool paint = true) {
        // With `paint` false the painter keeps the blend that loading its program left behind,
        // which clears the canvas instead of copying the target.
        auto scribble = painter<Scribble>(flatSprite(kWhite), paint);
        engine::Sprite* target = flatSprite(targetColor, width, height);
        // A sprite is placed by its centre, so half the size puts its lower-left corner on canvas
        // point (0, 0).
        target->setPosition(width / 2.0f, height / 2.0f);
        scribble->setTarget(target);
        return scribble;
    }
};

// A painter whose program does not compile.
class BrokenScribble : public Scribble {
public:
    using Scribble::Scribble;
    // This source fails to compile whenever the brush's program is set, which leaves the brush
    // with the program it had, or with none.
    void setBrushShader() override { applyBrushShader("this is not a shader"); }
};

TEST_F(ScribbleTest, EveryPaintedPixelIsTheTargetPixelUnderIt) {
    // A 60 x 40 canvas away from the origin; a 50 x 36 target whose pixels say their own column
    // and row, standing with its lower-left corner on canvas point (5, 3).
    const Vec2 corner(170, 130);
    // A corner away from (0, 0) makes world and canvas points differ, so a mix-up of the two would
    // show in the pixels.
    engine::RenderTexture* canvas = canvasAt(60, 40, corner);
    auto scribble = painter<Scribble>(flatSprite(kWhite));
    // The largest values are 49 * 5 = 245 and 35 * 7 = 245, so each column and row keeps a value
    // of its own within a byte.
    engine::Sprite* target =
        testsupport::pictureSprite(50, 36, [](int x, int y) { return Rgba(x * 5, y * 7, 100, 255); });
    // Without Nearest, neighbouring texels could blend, and the exact comparison below would fail.
    target->getTexture()->setFilter(engine::Texture2D::Filter::Nearest);
    target->setPosition(30, 21);
    scribble->setTarget(target);

    // The dabs and the stroke stay within the target, which covers canvas x 5 to 55 and y 3 to 39,
    // so a painted pixel has a target pixel under it.
    for (const Vec2& point : {Vec2(10, 10), Vec2(40.5f, 25.25f), Vec2(8, 34)}) scribble->paint(canvas, worldOf(canvas, point));
    scribble->paint(canvas, worldOf(canvas, {12, 6}), worldOf(canvas, {50, 35}));

    auto shot = read(canvas);
    int painted = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const Rgba pixel = pixelAtFromBottom(*shot, x, y);
            if (!isPainted(pixel)) continue;
            ++painted;
            // Picture rows count from the top and canvas pixels from the bottom, hence the flip.
            // Canvas pixel (10, 10) is column 5 and row 35 - 7 = 28, so it has to be (25, 196,
            // 100).
            const int column = x - 5, rowFromTop = 35 - (y - 3);
            ASSERT_EQ(pixel, Rgba(column * 5, rowFromTop * 7, 100, 255)) << "at canvas pixel " << x << ", " << y;
        }
    }
    // Three dabs of 16 pixels and 38 columns of 4 make 200. This floor keeps the loop from passing
    // because little or nothing was painted.
    EXPECT_GT(painted, 3 * 16 + 38 * 4);
}

TEST_F(ScribbleTest, ATargetOnTheTextureAlreadyInPlaceChangesNothingWhereverItStands) {
    engine::RenderTexture* canvas = canvasAt(4, 4);
    auto scribble = painter<Scribble>(flatSprite(kWhite));
    engine::Sprite* target = testsupport::pictureSprite(4, 4, [](int x, int) { return Rgba(60 * x, 0, 0, 255); });
    target->setPosition(2, 2);
    scribble->setTarget(target);
    engine::Sprite* moved = engine::Sprite::createWithTexture(target->getTexture());
    moved->setPosition(40, 40);
    // The new sprite has the same texture, so the call is ignored, its position included. Had it
    // been taken, the target would cover 38 to 42, far off the 4 x 4 canvas.
    scribble->setTarget(moved);
    EXPECT_EQ(scribble->getTarget(), target);
    scribble->paint(canvas, worldOf(canvas, {2, 2}));
    auto shot = read(canvas);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixelAtFromBottom(*shot, x, 1), Rgba(60 * x, 0, 0, 255)) << "column " << x;
}

TEST_F(ScribbleTest, TheLastOfBrushTypeAndSolidDecidesHowADabMeetsTheCanvas) {
    struct Row {
        std::string what;
        std::function<void(Scribble&)> then;  // after the program is loaded
        Rgba canvasAfter;
    };
    // Each of these calls sets the blend, and the last one wins. In the row that is not solid the
    // output's alpha of 0.5 scales (40, 80, 120, 255) to (20, 40, 60, 127.5), with the alpha
    // rounded to 128.
    const std::vector<Row> rows = {
        {"the program alone ends on solid, which clears", [](Scribble&) {}, kNothing},
        {"Paint copies the target", [](Scribble& s) { s.setBrushType(Scribble::BrushType::Paint); }, kTargetColor},
        {"Erase clears",
         [](Scribble& s) {
             s.setBrushType(Scribble::BrushType::Paint);
             s.setBrushType(Scribble::BrushType::Erase);
         },
         kNothing},
        {"not solid after Paint scales the canvas by the output's alpha",
         [](Scribble& s) {
             s.setBrushType(Scribble::BrushType::Paint);
             s.setTargetSolid(false, 0.5f);
         },
         {20, 40, 60, 128}},
        {"an unknown type keeps the blend",
         [](Scribble& s) {
             s.setBrushType(Scribble::BrushType::Paint);
             s.setBrushType(static_cast<Scribble::BrushType>(7));
         },
         kTargetColor},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new canvas and painter for each row, so no blend or colour is carried over from the
        // row before.
        engine::RenderTexture* canvas = canvasAt(4, 4, {}, kCanvasColor);
        auto scribble = copying(kTargetColor, 4, 4, false);
        row.then(*scribble);
        scribble->paint(canvas, worldOf(canvas, {2, 2}));
        auto shot = read(canvas);
        EXPECT_TRUE(testsupport::near(pixelAtFromBottom(*shot, 2, 2), row.canvasAfter))
            << testing::PrintToString(pixelAtFromBottom(*shot, 2, 2));
    }
}

TEST_F(ScribbleTest, StrokesDabEveryStepFromTheirStartAndStopBeforeTheirEnd) {
    struct Row {
        std::string what;
        Vec2 from, to;
        float step;
        std::vector<Vec2> dabs;
    };
    // Slant: (1, 1) to (7, 9) is 10 points long, so a step of 4 moves by (2.4, 3.2). Step 2.5: the
    // distance goes 0, 2.5 cut to 2, 4.5 cut to 4, 6.5 cut to 6, and 8.5 is past the end at 7. A
    // stroke shorter than 1 point gives no dab at all, not even at its start.
    const std::vector<Row> rows = {
        {"shorter than 1 point", {0, 0}, {0.9f, 0}, 1, {}},
        {"10 points at step 4", {0, 0}, {10, 0}, 4, {{0, 0}, {4, 0}, {8, 0}}},
        {"along a slant", {1, 1}, {7, 9}, 4, {{1, 1}, {3.4f, 4.2f}, {5.8f, 7.4f}}},
        {"step 0 still moves on", {0, 0}, {3, 0}, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {"a step below 1 counts as 1", {0, 0}, {0, -3}, 0.5f, {{0, 0}, {0, -1}, {0, -2}}},
        {"a fractional step is added, then cut to whole points", {0, 0}, {7, 0}, 2.5f, {{0, 0}, {2, 0}, {4, 0}, {6, 0}}},
        {"from and to the same point", {5, 5}, {5, 5}, 4, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<Vec2> dabs = Scribble::interpolate(row.from, row.to, row.step);
        // Stops the test on a wrong count, since the loop below indexes both lists together.
        ASSERT_EQ(dabs.size(), row.dabs.size());
        for (std::size_t i = 0; i < dabs.size(); ++i) {
            EXPECT_NEAR(dabs[i].x, row.dabs[i].x, 1e-4);
            EXPECT_NEAR(dabs[i].y, row.dabs[i].y, 1e-4);
        }
    }
}

TEST_F(ScribbleTest, AStrokeLeavesItsEndPointUndabbed) {
    // A 4-wide brush dabs every point from canvas x 4 to 13, covering columns 2 to 14.
    engine::RenderTexture* canvas = canvasAt(20, 8, {50, 50});
    auto scribble = copying(kTargetColor, 20, 8);
    scribble->paint(canvas, worldOf(canvas, {4, 4}), worldOf(canvas, {14, 4}));
    auto shot = read(canvas);
    for (int x = 0; x < 20; ++x) {
        // The last dab, at 13, covers x 11 to 15 and so columns 11 to 14. A dab on the end point
        // 14 would also have painted column 15.
        EXPECT_EQ(pixelAtFromBottom(*shot, x, 4), x >= 2 && x <= 14 ? kTargetColor : kNothing) << "column " << x;
    }
}

TEST_F(ScribbleTest, APointOnTheCanvasEdgeIsPaintedAndOneJustOutsideIsNot) {
    struct Row {
        Vec2 canvasPoint;
        int pixelX, pixelY;  // the corner pixel a dab there covers
        bool painted;
    };
    // A dab 0.01 outside would still overlap the canvas by almost 2 points. That nothing is
    // painted there shows that the point itself is tested and the whole dab is dropped, not just
    // cut at the edge.
    const std::vector<Row> rows = {
        {{0, 0}, 0, 0, true},       {{20, 20}, 19, 19, true},   {{-0.01f, 0}, 0, 0, false},
        {{0, -0.01f}, 0, 0, false}, {{20.01f, 20}, 19, 19, false}, {{20, 20.01f}, 19, 19, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "at " << row.canvasPoint.x << ", " << row.canvasPoint.y);
        engine::RenderTexture* canvas = canvasAt(20, 20, {100, 100});
        auto scribble = copying(kTargetColor, 20, 20);
        scribble->paint(canvas, worldOf(canvas, row.canvasPoint));
        auto shot = read(canvas);
        EXPECT_EQ(paintedPixels(*shot) > 0, row.painted);
        EXPECT_EQ(pixelAtFromBottom(*shot, row.pixelX, row.pixelY), row.painted ? kTargetColor : kNothing);
    }
}

TEST_F(ScribbleTest, AnAlphaTestOutsideZeroToOneAssertsAndIsStillUsed) {
    engine::RenderTexture* canvas = canvasAt(4, 4);
    auto scribble = copying(kTargetColor, 4, 4);
    scribble->setTargetAlphaTestValue(-0.5f);
    EXPECT_TRUE(log.contains("Assert failed: Apha value must in [0.0,1.0]"));
    // Both setters log the same text, so the log is emptied to make the second check depend on the
    // second call.
    engine::LogSink::clear();
    scribble->setBrushAlphaTestValue(1.5f);
    EXPECT_TRUE(log.contains("Assert failed: Apha value must in [0.0,1.0]"));

    // No brush texel is more opaque than 1.5: nothing paints.
    scribble->paint(canvas, worldOf(canvas, {2, 2}));
    auto shot = read(canvas);
    EXPECT_EQ(paintedPixels(*shot), 0);
}

TEST_F(ScribbleTest, AProgramIsCachedUnderItsKeyUnlessItDoesNotCompile) {
    engine::ProgramCache* cache = engine::ProgramCache::getInstance();
    engine::ShaderProgram* made = Scribble::loadShader(ScribbleShader_frag, Scribble::kShaderCacheKey);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(cache->getProgram("kScribbleShaderName"), made);

    // A failed compile returns null and leaves the cached program in place, so painters that look
    // up the key later still find one that works.
    EXPECT_EQ(Scribble::loadShader("this is not a shader", Scribble::kShaderCacheKey), nullptr);
    EXPECT_EQ(cache->getProgram("kScribbleShaderName"), made);

    // A brush whose new program does not compile keeps the one it has.
    auto broken = painter<BrokenScribble>(flatSprite(kWhite), false);
    // The brush had no program before the failed load, so there was none to keep.
    EXPECT_EQ(broken->getBrush()->getProgram(), nullptr);
    // Another painter on the same brush gives it a program that works.
    auto working = painter<Scribble>(broken->getBrush());
    engine::ShaderProgram* kept = broken->getBrush()->getProgram();
    ASSERT_NE(kept, nullptr);
    // Fails again, but this time the brush has a program, and the failure must not take it away.
    broken->setBrushShader();
    EXPECT_EQ(broken->getBrush()->getProgram(), kept);
}

TEST_F(ScribbleTest, AGLErrorPendingWhenAProgramIsMadeIsLogged) {
    glEnable(0xFFFF);  // no such capability: GL_INVALID_ENUM
    // OpenGL keeps an error until glGetError reads it, so loadShader meets the one raised above
    // although its own calls succeed.
    ASSERT_NE(Scribble::loadShader(ScribbleShader_frag, Scribble::kShaderCacheKey), nullptr);
    // "OpenGL error 0x0500 in <path of Scribble.cpp> loadShader <line>\n"
    const auto isTheLine = [](const std::string& text) {
        const std::string head = "OpenGL error 0x0500 in ", call = "Scribble.cpp loadShader ";
        const std::size_t at = text.find(call);
        if (text.rfind(head, 0) != 0 || at == std::string::npos || text.back() != '\n') return false;
        // Takes what stands between the call's name and the closing newline: "loadShader 42\n"
        // leaves "42".
        const std::string line = text.substr(at + call.size(), text.size() - 1 - at - call.size());
        return !line.empty() && line.find_first_not_of("0123456789") == std::string::npos;
    };
    bool found = false;
    for (const engine::LogRecord& record : log.records()) found = found || isTheLine(record.text);
    EXPECT_TRUE(found);
    // Reading the error for the log also cleared it, so it does not surface in a later check.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ScribbleTest, APainterKeepsPaintingAfterAnotherReplacedTheCachedProgram) {
    engine::RenderTexture* first = canvasAt(4, 4);
    engine::RenderTexture* second = canvasAt(4, 4);
    auto firstPainter = copying(kTargetColor, 4, 4);
    // Made after firstPainter on purpose: loading this program replaces the cache entry that the
    // first one was stored under.
    auto secondPainter = painter<ScribblePattern>(flatSprite(kWhite));
    secondPainter->setPattern(flatSprite(kWhite));
    secondPainter->setPatternColor(toFloats(kWhite));
    secondPainter->setTarget(toFloats({0, 0, 255, 255}));
    ASSERT_EQ(engine::ProgramCache::getInstance()->getProgram(Scribble::kShaderCacheKey),
              secondPainter->getBrush()->getProgram());
    // The first brush still holds its own program, so replacing the cache entry neither swaps nor
    // frees it.
    ASSERT_NE(firstPainter->getBrush()->getProgram(), secondPainter->getBrush()->getProgram());

    firstPainter->paint(first, worldOf(first, {2, 2}));
    secondPainter->paint(second, worldOf(second, {2, 2}));
    // The first painter still copies its sprite target, while the second brings out its flat blue
    // through a white pattern.
    EXPECT_EQ(pixelAtFromBottom(*read(first), 1, 1), kTargetColor);
    EXPECT_EQ(pixelAtFromBottom(*read(second), 1, 1), Rgba(0, 0, 255, 255));
}

}  // namespace
