/*
 * Repeats an inner action without end and checks that rounds follow each other without losing
 * time, that a round of no length cannot hold up a frame, and that a step may stop the action
 * running it.
 */
#include "engine/actions/RepeatForever.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "support/FrameClock.h"
#include "ActionTest.h"

namespace {

using engine::CallStep;
using engine::RepeatForever;
using engine::Sequence;
using testsupport::step;

using RepeatForeverTest = ActionTest;

TEST_F(RepeatForeverTest, CarriesTheTimeLeftOverIntoTheNextRound) {
    std::vector<int> frames;
    int frame = 0;
    node->runAction(
        RepeatForever::create(Sequence::create({engine::Delay::create(0.25f), CallStep::create([&] { frames.push_back(frame); })})));
    // The callback reads the loop's own counter. Frame 0 only starts the action, so frame n stands
    // at n x 0.1 s and 0.25 s is first reached in frame 3.
    for (frame = 0; frame <= 10; ++frame) step(1, 0.1f);
    // Rounds end at 0.25, 0.5, 0.75 and 1.0 s: frames whose clock first reaches each.
    EXPECT_EQ(frames, (std::vector<int>{3, 5, 8, 10}));
}

TEST_F(RepeatForeverTest, KeepsTurningWithoutDrift) {
    node->runAction(RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
    // One frame starts the action and 600 more make 10 s, at 90 degrees a second.
    step(1 + 60 * 10);
    EXPECT_NEAR(node->getRotation(), 900.0f, 0.05f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(RepeatForeverTest, AZeroLengthRoundRunsOncePerFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(CallStep::create([&] { ++calls; })));
    step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(RepeatForeverTest, StopsWhenItsOwnStepStopsTheNode) {
    int calls = 0;
    node->runAction(RepeatForever::create(CallStep::create([&] {
        ++calls;
        // This ends the repeat from inside its own callback, so the two later frames must add no
        // call.
        node->stopAllActions();
    })));
    step(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
