/*
 * Follows the pointing finger through its guides: where it stands, how opaque it is and which
 * anchor it uses at set moments. Time is advanced by hand, and a guide begins with the frame after
 * runGuide(), so a step() comes before legs are timed. Starting, stopping and the form with its
 * own leg time are each covered.
 */
#include "Widget/FingerGuideSprite.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/GameSceneFixture.h"
#include "support/FrameClock.h"

namespace {

using engine::Vec2;

const Vec2 kFrom(100, 200);
const Vec2 kTo(400, 600);

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

class FingerGuideSpriteTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        engine::Scene* scene = runScene();
        hint = BaseSprite::create<FingerGuideSprite>("finger.png");
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use hint
        // unchecked.
        ASSERT_NE(hint, nullptr);
        scene->addChild(hint);
    }

    FingerGuideSprite* hint = nullptr;
};

TEST_F(FingerGuideSpriteTest, AGuideFadesInAtItsStartAndGoesToAndFroForEver) {
    EXPECT_EQ(hint->getAnchorPoint(), Vec2(0.5f, 0.5f)) << "as made";
    hint->setDuration(1.0f);
    hint->setVisible(false);
    hint->runGuide(kFrom, kTo);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->getPosition(), kFrom);
    EXPECT_EQ(hint->getOpacity(), 0);
    EXPECT_EQ(hint->getAnchorPoint(), Vec2(0.25f, 1.0f)) << "the fingertip points at the given points";
    testsupport::step();  // the guide starts with the next frame, at its time 0

    testsupport::advance(0.3);
    EXPECT_EQ(hint->getOpacity(), 255);
    testsupport::advance(0.7);
    expectNear(hint->getPosition(), kTo);
    testsupport::advance(1.0);
    expectNear(hint->getPosition(), kFrom);
    testsupport::advance(1.0);
    expectNear(hint->getPosition(), kTo);
    // With legs of 1 second, the finger is halfway back 3.5 seconds in, at (250, 400).
    testsupport::advance(0.5);
    expectNear(hint->getPosition(), (kFrom + kTo) * 0.5f);
    testsupport::advance(0.5);
    expectNear(hint->getPosition(), kFrom);
}

TEST_F(FingerGuideSpriteTest, ASecondGuideWhileOneRunsChangesNothing) {
    hint->setDuration(1.0f);
    hint->runGuide(kFrom, kTo);
    testsupport::step();
    testsupport::advance(0.5);
    const Vec2 halfWay = hint->getPosition();
    // Both forms of runGuide() are tried. Had either restarted the guide, the finger would not
    // reach kTo half a second later.
    hint->runGuide({0, 0}, {50, 50});
    hint->runGuide({0, 0}, {50, 50}, 0.1f);
    EXPECT_EQ(hint->getPosition(), halfWay);
    testsupport::advance(0.5);
    expectNear(hint->getPosition(), kTo);
    testsupport::advance(1.0);
    expectNear(hint->getPosition(), kFrom);
}

TEST_F(FingerGuideSpriteTest, AStoppedGuideHidesAndStartsAfreshFromTheNewPoint) {
    hint->runGuide(kFrom, kTo);
    testsupport::advance(0.2);
    hint->stopGuide();
    EXPECT_FALSE(hint->isVisible());
    // The actions have to be gone, because a guide still running would make the next runGuide() do
    // nothing.
    EXPECT_EQ(hint->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hint->getAnchorPoint(), Vec2(0.5f, 0.5f));

    const Vec2 newFrom(300, 300);
    hint->runGuide(newFrom, kTo);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->getPosition(), newFrom);
    EXPECT_EQ(hint->getOpacity(), 0);
    testsupport::step();
    testsupport::advance(0.5);  // the default leg
    expectNear(hint->getPosition(), kTo);
    testsupport::advance(0.5);
    expectNear(hint->getPosition(), newFrom);
}

TEST_F(FingerGuideSpriteTest, TheTimedFormRestsAtItsStartForOneLegFirst) {
    // If this 1 second governed the way back, the finger would be only 40 percent along it at the
    // last check, at (280, 440); standing at kFrom there shows that the 0.4 passed below applies.
    hint->setDuration(1.0f);
    hint->runGuide(kFrom, kTo, 0.4f);
    testsupport::step();
    testsupport::advance(0.4);
    expectNear(hint->getPosition(), kFrom);
    testsupport::advance(0.2);
    expectNear(hint->getPosition(), (kFrom + kTo) * 0.5f);
    testsupport::advance(0.2);
    expectNear(hint->getPosition(), kTo);
    // Then straight back to the start in one leg, not in the set duration.
    testsupport::advance(0.4);
    expectNear(hint->getPosition(), kFrom);
}

}  // namespace
