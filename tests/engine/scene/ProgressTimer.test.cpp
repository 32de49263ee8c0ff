/*
 * Draws a progress timer into a 100 x 10 texture and reads back which columns are lit. The picture
 * is 100 pixels wide, so one percent is one column and the expected edges can be read straight
 * from the percentage. Type, midpoint, change rate and percentage are set first, and each capture
 * then shows the state at that moment.
 */
#include "engine/scene/ProgressTimer.h"

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/DrawingFixture.h"
#include "support/Pixels.h"

using engine::ProgressTimer;
using engine::RefPtr;
using engine::Rgba;
using engine::Sprite;
using engine::Vec2;

namespace {

const Rgba kBar(40, 200, 90, 255);

class ProgressTimerTest : public testsupport::DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        // A bar picture whose left half is a shade darker, so the texture's part can be told apart.
        addPicture("bar.png", 100, 10, [](int x, int) { return x < 50 ? Rgba(20, 100, 45, 255) : kBar; });
    }
    // The columns the timer draws, read from a 100 x 10 capture.
    static RefPtr<engine::Image> capture(ProgressTimer* timer) {
        // With the centre anchor, (50, 5) lays the 100 x 10 picture exactly over the texture. The
        // texture is new each time, so a smaller fill cannot show remains of a larger one.
        timer->setPosition(50, 5);
        RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(100, 10));
        texture->begin();
        timer->visit();
        texture->end();
        return testsupport::adopt(texture->newImage());
    }
};

TEST_F(ProgressTimerTest, StartsEmptyWithTheSpritesSizeAndTheCentreAnchor) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("bar.png"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::Bar);
    EXPECT_EQ(timer->getContentSize(), engine::Size(100, 10));
    EXPECT_EQ(timer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    auto image = capture(timer);
    EXPECT_EQ(testsupport::countPixels(*image, [](const Rgba& c) { return c.a != 0; }), 0);
}

TEST_F(ProgressTimerTest, ABarFromTheLeftAt37PercentShowsTheLeft37PercentAtFullHeight) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::create("bar.png"));
    timer->setType(ProgressTimer::Type::Bar);
    // The midpoint's x of 0 pins the left edge, and the change rate (1, 0) lets only the width
    // follow the percentage.
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(37);
    auto image = capture(timer);
    // Columns 0 to 36 are lit in the lowest and highest rows, which makes 37 x 10 = 370 pixels
    // below. Column 36 is still the dark shade; a whole picture squeezed into 37 columns would
    // show the bright half there.
    for (int y : {0, 9}) {
        EXPECT_EQ(testsupport::pixelAtFromBottom(*image, 0, y), Rgba(20, 100, 45, 255));
        EXPECT_EQ(testsupport::pixelAtFromBottom(*image, 36, y), Rgba(20, 100, 45, 255));
        EXPECT_EQ(testsupport::pixelAtFromBottom(*image, 37, y), Rgba(0, 0, 0, 0));
    }
    EXPECT_EQ(testsupport::countPixels(*image, [](const Rgba& c) { return c.a != 0; }), 370);

    timer->setPercentage(80);
    EXPECT_EQ(testsupport::pixelAtFromBottom(*capture(timer), 70, 5), kBar) << "the picture is not stretched";
    // Values above the range are held at 100.
    timer->setPercentage(150);
    EXPECT_EQ(timer->getPercentage(), 100);
}

}  // namespace
