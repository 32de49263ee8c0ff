/*
 * Runs an action that moves a progress timer's percentage from one value to another, and checks it
 * half way, at its end and on a node of another kind.
 */
#include "engine/actions/ProgressFromTo.h"

#include <gtest/gtest.h>

#include "ActionTest.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "support/FrameClock.h"

namespace {

class ProgressFromToTest : public ActionTest {};

TEST_F(ProgressFromToTest, DrivesATimersPercentageAndEndsOnTheTarget) {
    engine::Sprite* bar = engine::Sprite::create();
    bar->setTextureRect(engine::Rect(0, 0, 100, 10));
    engine::ProgressTimer* timer = engine::ProgressTimer::create(bar);
    scene->addChild(timer);
    timer->runAction(engine::ProgressFromTo::create(8, 0, 100));
    // The first frame only starts the action, hence the extra one: 4 s of 8 s then gives 50
    // percent.
    testsupport::advance(4.0 + testsupport::kFrameSeconds);
    EXPECT_NEAR(timer->getPercentage(), 50, 0.01);
    testsupport::advance(4.0);
    EXPECT_EQ(timer->getPercentage(), 100);
    EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);

    // On a node that is no timer it does nothing.
    node->runAction(engine::ProgressFromTo::create(1, 0, 100));
    testsupport::advance(1.1);
}

}  // namespace
