/*
 * Checks the plain program with one dab per row of a table: how the brush texel, the target pixel,
 * the solid flag, the rate and the alpha test together decide the canvas pixel. The canvas starts
 * in a known colour, which tells a skipped pixel, which keeps that colour, from one painted
 * transparent, which becomes all zero.
 */
#include "Model/v2.0/ScribbleShader_frag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/v2.0/Scribble.h"
#include "game/Model/v2.0/ScribbleFixture.h"

namespace {

using engine::Rgba;

// What the canvas holds before the dab: whatever the program leaves alone keeps this.
const Rgba kCanvasColor(40, 80, 120, 255);

class ScribbleShaderTest : public testsupport::ScribbleFixture {};

TEST_F(ScribbleShaderTest, OneDabOfThePlainPainterWithPaintSetLast) {
    struct Row {
        std::string what;
        Rgba brushTexel;
        Rgba targetPixel;
        bool solid;
        float rate;
        float targetAlphaTest;
        Rgba canvasAfter;
    };
    // In the second row red 128 / 255 is about 0.5, so white becomes 128 in each colour channel,
    // and the rate of 0.5 halves alpha once more to 64. For the alpha test of 0.5, 127 / 255 is
    // about 0.498 and fails, while 128 / 255 is about 0.502 and passes.
    const std::vector<Row> rows = {
        {"solid copies the target", {255, 255, 255, 255}, {200, 100, 50, 255}, true, 1.0f, 0.0f, {200, 100, 50, 255}},
        {"not solid weighs by the brush's red, alpha by the rate too",
         {128, 128, 128, 255}, {255, 255, 255, 255}, false, 0.5f, 0.0f, {128, 128, 128, 64}},
        {"not solid, a red brush passes the target whole", {255, 0, 0, 255}, {100, 150, 200, 255}, false, 1.0f, 0.0f,
         {100, 150, 200, 255}},
        {"not solid, a brush without red gives nothing", {0, 255, 255, 255}, {100, 150, 200, 255}, false, 1.0f, 0.0f,
         {0, 0, 0, 0}},
        {"a target less opaque than its test is skipped", {255, 255, 255, 255}, {127, 127, 127, 127}, true, 1.0f, 0.5f,
         kCanvasColor},
        {"a target as opaque as its test paints", {255, 255, 255, 255}, {128, 128, 128, 128}, true, 1.0f, 0.5f,
         {128, 128, 128, 128}},
        {"a brush texel no more opaque than its test is skipped", {0, 0, 0, 0}, {200, 100, 50, 255}, true, 1.0f, 0.0f,
         kCanvasColor},
        {"a transparent target pixel still passes a test of 0", {255, 255, 255, 255}, {0, 0, 0, 0}, true, 1.0f, 0.0f,
         {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::RenderTexture* canvas = canvasAt(4, 4, {}, kCanvasColor);
        // Passing false leaves the brush type to be set below, after the target settings.
        auto scribble = painter<Scribble>(flatSprite(row.brushTexel), false);
        engine::Sprite* target = flatSprite(row.targetPixel);
        target->setPosition(2, 2);
        scribble->setTarget(target);
        scribble->setTargetSolid(row.solid, row.rate);
        scribble->setTargetAlphaTestValue(row.targetAlphaTest);
        // With Paint the program's output replaces the canvas pixel, alpha included, so the rows
        // can expect it unblended.
        scribble->setBrushType(Scribble::BrushType::Paint);

        scribble->paint(canvas, worldOf(canvas, {2, 2}));
        auto shot = read(canvas);
        // Compared with a tolerance, as the weighted products are rounded to 8 bits.
        EXPECT_TRUE(testsupport::near(testsupport::pixelAtFromBottom(*shot, 1, 1), row.canvasAfter))
            << testing::PrintToString(testsupport::pixelAtFromBottom(*shot, 1, 1));
    }
}

}  // namespace
