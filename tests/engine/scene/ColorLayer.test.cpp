/*
 * Checks that a colour layer fills the window, takes its opacity from the colour's alpha and
 * blends over what lies beneath it. Both tests add layers to the running scene, have the fixture
 * render a frame and read single pixels back. Sampled values therefore depend on the order of
 * adding and on how many frames have been stepped.
 */
#include "engine/scene/ColorLayer.h"

#include <gtest/gtest.h>

#include "engine/actions/FadeTo.h"
#include "engine/scene/Scene.h"
#include "support/DrawingFixture.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"

using engine::ColorLayer;
using engine::Rgba;
using testsupport::pixelAtFromBottom;

namespace {

class ColorLayerTest : public testsupport::DrawingFixture {};

TEST_F(ColorLayerTest, CoversTheWindowWithItsColoursAlphaAsOpacity) {
    engine::Scene* scene = runScene();
    ColorLayer* mask = ColorLayer::create(Rgba(0, 0, 0, 180));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getContentSize(), kViewSize);
    EXPECT_EQ(mask->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(mask->getColor(), engine::Rgb(0, 0, 0));
    EXPECT_EQ(mask->getOpacity(), 180);

    scene->addChild(ColorLayer::create(Rgba(200, 100, 0, 255)));
    scene->addChild(mask);
    auto shot = frame();
    // 75 / 255 of the orange shows through the dark mask, in both corners.
    EXPECT_TRUE(testsupport::near(pixelAtFromBottom(*shot, 0, 0), Rgba(59, 29, 0, 255)));
    // The orange gives 200 x 75 / 255 = 58.8 and 100 x 75 / 255 = 29.4, hence 59 and 29.
    EXPECT_TRUE(testsupport::near(pixelAtFromBottom(*shot, 79, 79), Rgba(59, 29, 0, 255)));
}

TEST_F(ColorLayerTest, FadesWithOpacityActions) {
    engine::Scene* scene = runScene();
    ColorLayer* mask = ColorLayer::create(Rgba(255, 255, 255, 0));
    scene->addChild(mask);
    EXPECT_EQ(pixelAtFromBottom(*frame(), 40, 40), Rgba(0, 0, 0, 255));
    mask->runAction(engine::FadeTo::create(0.3f, 200));
    testsupport::advance(0.3 + testsupport::kFrameSeconds);  // it starts at the next frame
    EXPECT_EQ(mask->getOpacity(), 200);
    // White at opacity 200 over the black background leaves 255 x 200 / 255 = 200 in each colour
    // channel.
    EXPECT_EQ(pixelAtFromBottom(*frame(), 40, 40), Rgba(200, 200, 200, 255));
}

}  // namespace
