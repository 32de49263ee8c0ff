/*
 * Pins down when actions update, in what order, and what happens when they are stopped or their
 * node goes away. An action started between two frames gets its first update in the next frame at
 * elapsed 0, so one of length D needs D / dt further updates, rounded up. Most frame counts below
 * are built on that rule. Several tests change the node, its parent or its actions from inside a
 * running step, the case where the list of actions changes while it is being worked through.
 */
#include "engine/actions/ActionManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "support/FrameClock.h"
#include "ActionTest.h"

namespace {

using engine::Action;
using engine::CallStep;
using engine::MoveTo;
using engine::Node;
using engine::RefPtr;
using engine::Sequence;
using engine::Vec2;
using testsupport::step;

using ActionManagerTest = ActionTest;

TEST_F(ActionManagerTest, ANewActionFirstUpdatesAtTheNextFrameWithNoTimePassed) {
    int calls = 0;
    node->runAction(CallStep::create([&] { ++calls; }));
    node->runAction(MoveTo::create(1.0f, {60, 0}));
    EXPECT_EQ(calls, 0) << "never inside runAction";
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));

    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0)) << "first update at elapsed 0";
    step();
    // The second update is at 1/60 s, and 60 units in one second make that 1 unit.
    EXPECT_FLOAT_EQ(node->getPositionX(), 1.0f);
}

TEST_F(ActionManagerTest, AnActionOfLengthDFinishesCeilDOverDtUpdatesAfterItsFirst) {
    struct Case {
        float durationSeconds;
        float dt;
        int updatesAfterFirst;
    } cases[] = {
        {0.0f, 1 / 60.0f, 0}, {1 / 60.0f, 1 / 60.0f, 1}, {0.5f, 1 / 60.0f, 30},  {1.0f, 1 / 60.0f, 60},
        {0.3f, 1 / 60.0f, 18}, {2.14f, 1 / 60.0f, 129}, {0.25f, 0.1f, 3},       {1.0f, 0.1f, 10},
    };
    for (const Case& c : cases) {
        Node* target = Node::create();
        scene->addChild(target);
        target->runAction(engine::Delay::create(c.durationSeconds));
        step(1, c.dt);
        for (int i = 0; i < c.updatesAfterFirst; ++i) {
            EXPECT_EQ(target->getNumberOfRunningActions(), 1u) << c.durationSeconds << " after " << i;
            step(1, c.dt);
        }
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u) << c.durationSeconds;
    }
}

TEST_F(ActionManagerTest, MoveToEndsExactlyOnItsTarget) {
    const Vec2 targets[] = {{123.456f, -78.9f}, {0.1f, 0.2f}, {-640.33f, 959.99f}};
    for (const Vec2& target : targets) {
        node->setPosition(3.3f, 7.7f);
        node->runAction(MoveTo::create(0.7f, target));
        // 0.7 s is 42 frames, plus the first at 0. The comparison is exact on purpose: adding a
        // scaled distance to the start could miss these targets by a rounding error.
        step(43);
        EXPECT_EQ(node->getPosition(), target);
    }
}

TEST_F(ActionManagerTest, OfTwoAbsoluteMovesTheLaterStartedWins) {
    node->runAction(MoveTo::create(1.0f, {600, 0}));
    step(31);
    node->runAction(MoveTo::create(0.5f, {0, 300}));
    step(2);
    // Both update each frame in start order; the newer move sets the position last.
    Vec2 during = node->getPosition();
    EXPECT_NEAR(during.y, 10.0f, 1e-3);
    // The older move alone would have reached x = 320 by now, so a value below 300 shows that its
    // write was replaced in the same frame.
    EXPECT_LT(during.x, 300.0f);
    // The older move ends at frame 61 and the newer at frame 62, counted from the start of the
    // test. With a shorter newer move, the older one would write last and leave the node at x =
    // 600.
    step(40);
    EXPECT_EQ(node->getPosition(), Vec2(0, 300));

    node->setScale(1);
    node->runAction(engine::ScaleTo::create(0.5f, -1.0f, 1.0f));
    node->runAction(engine::ScaleTo::create(0.5f, 1.0f, 1.0f));
    step(31);
    EXPECT_EQ(node->getScaleX(), 1.0f) << "two opposite scale-tos end on the later one";
}

TEST_F(ActionManagerTest, ActionsStartedDuringAnUpdateStartAtTheNextOne) {
    std::vector<int> frames;
    int frame = 0;
    node->runAction(CallStep::create([&] {
        frames.push_back(frame);
        node->runAction(CallStep::create([&] { frames.push_back(frame); }));
    }));
    // The loop variable is the very one the callbacks record. The third frame is there to show
    // that neither call repeats.
    for (frame = 1; frame <= 3; ++frame) step();
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(ActionManagerTest, SeveralActionsOnOneNodeAllRunInStartOrder) {
    std::vector<std::string> order;
    node->runAction(CallStep::create([&] { order.push_back("first"); }));
    node->runAction(engine::MoveBy::create(0.1f, {10, 0}));
    node->runAction(CallStep::create([&] { order.push_back("second"); }));
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(CallStep::create([&] { order.push_back("other"); }));
    // Started after the other node's call and expected after it: the order is that of starting
    // across all nodes, not node by node.
    node->runAction(CallStep::create([&] { order.push_back("third"); }));
    // 0.1 s is 6 frames plus the first at 0, so the move has just ended.
    step(7);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "other", "third"}));
    EXPECT_EQ(node->getPositionX(), 10.0f);
}

TEST_F(ActionManagerTest, ActionsQueuedInSetUpWaitForTheNodeToRun) {
    // Without a parent, this reference is what keeps the node alive during the first 20 frames.
    RefPtr<Node> pending(Node::create());
    int calls = 0;
    pending->runAction(Sequence::create({engine::Delay::create(0.1f), CallStep::create([&] { ++calls; })}));
    step(20);
    EXPECT_EQ(calls, 0);
    scene->addChild(pending.get());
    // The waiting frames do not count towards the delay. Its 0.1 s needs 7 updates from here, so 6
    // are still too few, and the call comes in the same update in which the delay ends.
    step(6);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionManagerTest, StopAndLookUpByTag) {
    Action* pour = node->runAction(engine::MoveBy::create(1.0f, {100, 0}));
    pour->setTag(123);
    EXPECT_EQ(node->getActionByTag(123), pour);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getActionByTag(Action::INVALID_TAG), nullptr);

    RefPtr<Action> idle(engine::Delay::create(1.0f));
    node->stopAction(idle.get());  // not running: nothing happens
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    step(10);
    node->stopActionByTag(123);
    EXPECT_EQ(node->getActionByTag(123), nullptr);
    float stoppedAt = node->getPositionX();
    step(10);
    EXPECT_EQ(node->getPositionX(), stoppedAt);

    // A length of 0 is over after one update, so the lookup by tag finds nothing even though the
    // action was never stopped.
    Action* done = node->runAction(engine::Delay::create(0.0f));
    done->setTag(5);
    step();
    EXPECT_EQ(node->getActionByTag(5), nullptr) << "finished actions are not running";
}

TEST_F(ActionManagerTest, AFinishedActionRunsAgainFromTheStart) {
    // The reference lets the action outlive its first run so that it can be started again.
    RefPtr<Action> slide(engine::MoveBy::create(0.5f, {50, 0}));
    node->runAction(slide.get());
    step(31);
    EXPECT_EQ(node->getPositionX(), 50.0f);
    // MoveBy takes its start from where the node is now, so the second run goes from 50 to 100
    // rather than back to 50.
    node->runAction(slide.get());
    step(31);
    EXPECT_EQ(node->getPositionX(), 100.0f);

    node->runAction(slide.get());
    node->runAction(slide.get());  // already running
    EXPECT_TRUE(log.contains("Assert failed:"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, AStepMayStopAllActionsOfItsOwnNode) {
    int later = 0;
    // The stop comes from within the sequence it ends: neither its own next step nor the other
    // sequence, due after 7 updates, may still run.
    node->runAction(Sequence::create({CallStep::create([&] { node->stopAllActions(); }),
                                      CallStep::create([&] { ++later; })}));
    node->runAction(Sequence::create({engine::Delay::create(0.1f), CallStep::create([&] { ++later; })}));
    step(20);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, RemovingTheTargetInAStepEndsItsOtherPendingSequences) {
    // Two close sequences on one board: the first removes the board, the second must never finish.
    int closed = 0;
    node->runAction(Sequence::create({engine::ScaleTo::create(0.3f, 0.0f), CallStep::create([&] { ++closed; }),
                                      engine::RemoveSelf::create()}));
    step(5);
    node->runAction(Sequence::create({engine::ScaleTo::create(0.3f, 0.0f), CallStep::create([&] { ++closed; }),
                                      engine::RemoveSelf::create()}));
    // The first sequence ends at frame 19 and the second would end at frame 24. The 45 frames in
    // all go well past both, so a second close would show up in the count.
    step(40);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionManagerTest, TheTargetStaysAliveThroughAStepThatDropsItsLastReference) {
    Node* sticker = node;
    sticker->runAction(Sequence::create({CallStep::create([&] {
                                             sticker->removeFromParent();
                                             sticker->setPosition(5, 5);  // still alive here
                                         }),
                                         CallStep::create([&] { sticker->setPosition(9, 9); })}));
    step(2);
    // The node may be gone by now, so the check asks the scene and leaves the pointer alone.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionManagerTest, ANodeMovedToAnotherParentFromItsOwnLastStepKeepsItsActions) {
    Node* shelf = Node::create();
    scene->addChild(shelf);
    Node* mould = node;
    mould->runAction(Sequence::create({engine::Delay::create(0.1f), CallStep::create([&] {
                                           // Between leaving one parent and joining the next, the
                                           // node has no owner but this reference.
                                           RefPtr<Node> keep(mould);
                                           // Passing false skips the clean-up, which would
                                           // otherwise take the second, still waiting sequence
                                           // with it.
                                           mould->removeFromParent(false);
                                           shelf->addChild(mould);
                                       })}));
    mould->runAction(Sequence::create({engine::Delay::create(0.5f), engine::ScaleTo::create(0.2f, 0.0f)}));
    // The second sequence lasts 0.7 s, or 43 updates, so 60 frames leave some to spare for the
    // change of parent.
    step(60);
    EXPECT_EQ(mould->getParent(), shelf);
    EXPECT_EQ(mould->getScale(), 0.0f);
}

}  // namespace
