/*
 * Runs lists of actions one after another on a node and checks order, timing and ownership.
 * Callback steps placed between the others note the node's state at that point, which shows
 * whether the step before had already reached its target. In these tests the first update after
 * runAction() only starts the sequence at time zero, so the frame counts include one extra.
 */
#include "engine/actions/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/RefPtr.h"
#include "support/FrameClock.h"
#include "ActionTest.h"

namespace {

using engine::CallStep;
using engine::Delay;
using engine::Sequence;
using engine::Vec2;
using testsupport::step;

using SequenceTest = ActionTest;

TEST_F(SequenceTest, ZeroLengthStepsAndTheStepsAfterThemRunInOneUpdateInOrder) {
    // Opacity and rotation start away from the values the steps set, so the notes taken by the
    // callbacks can only match if those steps took effect first.
    node->setOpacity(0);
    node->setRotation(45);
    std::vector<std::string> seen;
    node->runAction(Sequence::create({
        engine::FadeIn::create(0.0f),
        CallStep::create([&] { seen.push_back("opacity " + std::to_string(node->getOpacity())); }),
        engine::RotateTo::create(0.0f, 0.0f),
        Delay::create(0.0f),
        CallStep::create([&] { seen.push_back("rotation " + std::to_string(int(node->getRotation()))); }),
        engine::MoveTo::create(0.0f, {7, 8}),
        CallStep::create([&] { seen.push_back(node->getPosition() == Vec2(7, 8) ? "moved" : "not moved"); }),
        engine::FadeOut::create(0.0f),
    }));
    // A single update has to carry out the whole list, since none of its steps takes time.
    step();
    EXPECT_EQ(seen, (std::vector<std::string>{"opacity 255", "rotation 0", "moved"}));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, StepsDueInOneLongUpdateFinishBeforeTheNextStarts) {
    std::vector<std::string> seen;
    node->runAction(Sequence::create({
        engine::MoveTo::create(0.1f, {100, 0}),
        CallStep::create([&] { seen.push_back("x " + std::to_string(int(node->getPositionX()))); }),
        engine::MoveTo::create(0.1f, {100, 100}),
        CallStep::create([&] { seen.push_back("y " + std::to_string(int(node->getPositionY()))); }),
    }));
    step();
    // One second covers both moves of 0.1 s. The callback between them must still read x = 100, so
    // the first move has to be finished on its target before going on.
    step(1, 1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"x 100", "y 100"}));
}

TEST_F(SequenceTest, TheTimeLeftAtTheEndOfAStepGoesOnToTheNext) {
    // With 0.1 s frames a 0.25 s wait ends 0.05 s into its third frame: the 0.1 s move after it
    // has moved by half by then.
    node->runAction(Sequence::create({Delay::create(0.25f), engine::MoveTo::create(0.1f, {100, 0})}));
    // This update only starts the sequence; its 0.1 s does not count towards the wait.
    step(1, 0.1f);
    step(3, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3);
}

TEST_F(SequenceTest, AnEndlessLastStepIsAllowed) {
    int pulses = 0;
    node->setOpacity(0);
    node->runAction(Sequence::create({
        Delay::create(0.5f),
        engine::FadeIn::create(0.2f),
        engine::RepeatForever::create(Sequence::create({engine::ScaleTo::create(0.25f, 1.2f),
                                                        engine::ScaleTo::create(0.25f, 1.0f),
                                                        CallStep::create([&] { ++pulses; })})),
    }));
    // 0.7 s for the wait and the fade, five rounds of 0.5 s, and 0.1 s more, which is past the
    // fifth pulse but well short of the sixth.
    testsupport::advance(0.7 + 5 * 0.5 + 0.1);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(pulses, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(SequenceTest, CloneIsIndependentOfTheOriginal) {
    // The reference keeps the sequence alive for the clone and for the count read at the end.
    engine::RefPtr<Sequence> pulse(Sequence::create({engine::ScaleTo::create(0.2f, 2.0f), Delay::create(0.1f)}));
    engine::Node* other = engine::Node::create();
    scene->addChild(other);
    node->runAction(pulse.get());
    step(7);
    // The clone is made while the first sequence is part way through, and must still begin at its
    // own start.
    other->runAction(pulse->clone());
    step(6);
    // The first node has had 13 frames, one to start and 12 x 1/60 = 0.2 s, so its scaling is
    // complete. The other has had 5/60 s of movement and is still between 1 and 2.
    EXPECT_EQ(node->getScale(), 2.0f);
    EXPECT_LT(other->getScale(), 2.0f);
    EXPECT_GT(other->getScale(), 1.0f);
    EXPECT_EQ(pulse->getStepCount(), 2u);
}

TEST_F(SequenceTest, NullStepsAssertAndAreLeftOut) {
    // The null is dropped and the steps around it stay, so the duration is 0.1 + 0.2 s.
    engine::RefPtr<Sequence> sequence(Sequence::create({Delay::create(0.1f), nullptr, Delay::create(0.2f)}));
    EXPECT_TRUE(log.contains("Assert failed:"));
    EXPECT_EQ(sequence->getStepCount(), 2u);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.3f);
}

}  // namespace
