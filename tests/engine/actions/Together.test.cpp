/*
 * Runs several actions side by side on one node, plain and inside an easing curve, and checks that
 * parts of different length finish on their own targets.
 */
#include "engine/actions/Together.h"

#include <gtest/gtest.h>

#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "support/FrameClock.h"
#include "ActionTest.h"

namespace {

using engine::Together;
using testsupport::step;

using TogetherTest = ActionTest;

TEST_F(TogetherTest, LastsAsLongAsItsLongestPartWhileShorterPartsHoldTheirEnds) {
    engine::Action* both =
        node->runAction(Together::create({engine::MoveTo::create(0.5f, {100, 0}), engine::ScaleTo::create(1.0f, 3.0f)}));
    EXPECT_FLOAT_EQ(both->getDuration(), 1.0f);
    // One frame to start and 30 for 0.5 s: the move is just complete and the scale is half way
    // from 1 to 3.
    step(31);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_NEAR(node->getScale(), 2.0f, 1e-3);
    node->setPositionX(40);  // a held part does not write any more
    step(30);
    EXPECT_EQ(node->getPositionX(), 40.0f);
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(TogetherTest, AnEasedTogetherEndsOnEveryPartsEnd) {
    node->runAction(engine::Ease::create(
        Together::create({engine::ScaleTo::create(0.8f, 1.5f), engine::RotateBy::create(0.4f, 360.0f)}),
        engine::Easing::elasticOut(0.7f)));
    // One frame to start and 48 for 0.8 s. An elastic curve swings past its target and back, yet
    // the final values must be exact, also for the 0.4 s part.
    step(49);
    EXPECT_EQ(node->getScale(), 1.5f);
    EXPECT_EQ(node->getRotation(), 360.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
