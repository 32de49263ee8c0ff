/*
 * Checks the pattern program pixel by pixel: the pattern's colour decides where paint may land,
 * and the brush's alpha decides the shape of the dab. Each case builds a painter over a fresh
 * canvas, picks a pattern colour, dabs once in the middle and reads the result. Brush, pattern and
 * canvas are all 4 x 4 and share a centre, so their pixels line up one to one.
 */
#include "Model/v2.0/ScribblePatternShader_frag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/v2.0/ScribblePattern.h"
#include "game/Model/v2.0/ScribbleFixture.h"

namespace {

using engine::Rgba;

const Rgba kPaint(51, 102, 153, 255);
const Rgba kNothing(0, 0, 0, 0);

class ScribblePatternShaderTest : public testsupport::ScribbleFixture {
protected:
    // A pattern painter on `brush` over a 4 x 4 canvas whose pattern is `pattern`, painting kPaint.
    std::unique_ptr<ScribblePattern> paintOver(engine::Sprite* pattern, engine::Sprite* brush) {
        // Replaces the canvas of the previous call, so each painter starts on an empty one. The
        // caller still has to pick the pattern colour before painting.
        canvas = canvasAt(4, 4);
        auto scribble = painter<ScribblePattern>(brush);
        pattern->setPosition(2, 2);
        scribble->setPattern(pattern);
        scribble->setTarget(toFloats(kPaint));
        return scribble;
    }

    engine::RenderTexture* canvas = nullptr;
};

TEST_F(ScribblePatternShaderTest, PaintLandsOnlyOnThePatternColourWithinOneStepOfEachChannel) {
    struct Row {
        std::string what;
        Rgba patternPixel;  // premultiplied, as pictures are held
        engine::RgbaF patternColor;
        bool paints;
    };
    // Green 20 is passed as 20 / 255. A pattern pixel of 21 is 1 / 255 away, about 0.0039, and
    // takes paint; one of 22 is 2 / 255 away, about 0.0078, and does not.
    const engine::RgbaF k102030 = toFloats({10, 20, 30, 255});
    const std::vector<Row> rows = {
        {"the colour itself", {10, 20, 30, 255}, k102030, true},
        {"one step more red", {11, 20, 30, 255}, k102030, true},
        {"one step less red", {9, 20, 30, 255}, k102030, true},
        {"one step more green", {10, 21, 30, 255}, k102030, true},
        {"one step more blue", {10, 20, 31, 255}, k102030, true},
        {"two steps more green", {10, 22, 30, 255}, k102030, false},
        {"three steps more green", {10, 23, 30, 255}, k102030, false},
        {"alpha is not compared", {10, 20, 30, 255}, {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 0.5f}, true},
        {"a transparent pixel is black too, but takes no paint", {0, 0, 0, 0}, {0, 0, 0, 1}, false},
        {"an opaque black pixel takes paint", {0, 0, 0, 255}, {0, 0, 0, 1}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fully opaque brush, so that only the pattern can keep paint away.
        auto scribble = paintOver(flatSprite(row.patternPixel), flatSprite({255, 255, 255, 255}));
        scribble->setPatternColor(row.patternColor);
        scribble->paint(canvas, worldOf(canvas, {2, 2}));
        auto shot = read(canvas);
        EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 1, 1), row.paints ? kPaint : kNothing);
    }
}

TEST_F(ScribblePatternShaderTest, TheBrushGivesOnlyItsShape) {
    // Columns of brush texels of alpha 0, 1, 128 and 254, premultiplied white: only the first
    // column paints nothing, every other paints the full colour.
    const int alphas[] = {0, 1, 128, 254};
    engine::Sprite* brush = testsupport::pictureSprite(4, 4, [&alphas](int x, int) {
        const auto a = static_cast<std::uint8_t>(alphas[x]);
        return Rgba(a, a, a, a);
    });
    // The pattern is one colour all over and that colour is picked, so any gap in the dab comes
    // from the brush.
    auto scribble = paintOver(flatSprite({10, 20, 30, 255}), brush);
    scribble->setPatternColor(toFloats({10, 20, 30, 255}));
    scribble->paint(canvas, worldOf(canvas, {2, 2}));
    auto shot = read(canvas);
    // The brush is centred at (2, 2), so its column x falls on canvas column x. Even alpha 1 must
    // give kPaint in full, not 1 / 255 of it.
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(testing::Message() << "brush alpha " << alphas[x]);
        for (int y = 0; y < 4; ++y) EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, x, y), x == 0 ? kNothing : kPaint);
    }
}

}  // namespace
