/*
 * Checks where a pattern painter takes its paint from, a picture or a plain colour, and what
 * happens when its pattern is set again. Brush, pattern, picture and canvas are all 4 x 4, so one
 * dab in the middle covers the whole canvas and a single pixel tells the result. Pattern and
 * picked colour are both white, so the pattern never hides the paint.
 */
#include "Model/v2.0/ScribblePattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Model/v2.0/ScribbleFixture.h"

namespace {

using engine::Rgba;

const Rgba kPicture(200, 0, 0, 255);
const Rgba kColor(0, 0, 255, 255);

class ScribblePatternTest : public testsupport::ScribbleFixture {
protected:
    void SetUp() override {
        ScribbleFixture::SetUp();
        startPainter();
    }

    // A painter over a white 4 x 4 pattern centred on the canvas, picking white.
    void startPainter() {
        scribble = painter<ScribblePattern>(flatSprite(kWhite));
        engine::Sprite* pattern = flatSprite(kWhite);
        pattern->setPosition(2, 2);
        scribble->setPattern(pattern);
        scribble->setPatternColor(toFloats(kWhite));
        picture = flatSprite(kPicture);
    }

    // What one dab in the middle of a fresh 4 x 4 canvas paints.
    Rgba dab() {
        // A new canvas for each dab, so paint from an earlier one can't be mistaken for this
        // one's.
        engine::RenderTexture* canvas = canvasAt(4, 4);
        scribble->paint(canvas, worldOf(canvas, {2, 2}));
        return testsupport::pixelAtFromBottom(*read(canvas), 1, 1);
    }

    std::unique_ptr<ScribblePattern> scribble;
    engine::Sprite* picture = nullptr;
};

TEST_F(ScribblePatternTest, TheLastTargetSetDecidesBetweenPictureAndColour) {
    struct Row {
        std::string what;
        std::function<void(ScribblePattern&, engine::Sprite*)> choose;
        Rgba paints;
    };
    const std::vector<Row> rows = {
        {"a picture", [](ScribblePattern& s, engine::Sprite* p) { s.setTarget(p); }, kPicture},
        {"a colour", [](ScribblePattern& s, engine::Sprite*) { s.setTarget(toFloats(kColor)); }, kColor},
        {"a picture, then a colour",
         [](ScribblePattern& s, engine::Sprite* p) {
             s.setTarget(p);
             s.setTarget(toFloats(kColor));
         },
         kColor},
        {"the same picture again after a colour",
         [](ScribblePattern& s, engine::Sprite* p) {
             s.setTarget(p);
             s.setTarget(toFloats(kColor));
             // This picture was the target before the colour came, so treating it as unchanged and
             // returning early would leave the colour in force.
             s.setTarget(p);
         },
         kPicture},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new painter for each row; otherwise the target chosen by the row before would still be
        // set.
        startPainter();
        row.choose(*scribble, picture);
        EXPECT_EQ(dab(), row.paints);
    }
}

TEST_F(ScribblePatternTest, APictureAlreadyInPlaceChangesNothingWhereverItsNewSpriteStands) {
    // For this painter getTarget returns the sprite of the pattern, not the picture it paints
    // with.
    engine::Sprite* pattern = scribble->getTarget();
    // A different sprite on the same texture: the painter goes by the texture when it decides that
    // the pattern is already in place.
    engine::Sprite* samePattern = engine::Sprite::createWithTexture(pattern->getTexture());
    // Far outside the 4 x 4 canvas, so a position wrongly taken over would show.
    samePattern->setPosition(40, 40);
    scribble->setPattern(samePattern);
    EXPECT_EQ(scribble->getTarget(), pattern);
    EXPECT_EQ(pattern->getPosition(), engine::Vec2(2, 2));
    scribble->setTarget(toFloats(kColor));
    EXPECT_EQ(dab(), kColor) << "the dab is still placed in the old pattern's grid";
}

}  // namespace
