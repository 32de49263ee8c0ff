/*
 * Checks actions that take no time: visibility switches, removal of the node and a plain function
 * call.
 */
#include "engine/actions/ActionInstant.h"

#include <gtest/gtest.h>

#include "engine/actions/CallStep.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/RefPtr.h"
#include "support/FrameClock.h"
#include "ActionTest.h"

namespace {

using testsupport::step;

using ActionInstantTest = ActionTest;

TEST_F(ActionInstantTest, ShowAndHideSwitchVisibilityAndActionsGoOnWhileHidden) {
    int calls = 0;
    // The call adds 1 when hidden and 100 when visible, so a total of 1 proves that it ran once,
    // after Hide and within the same frame.
    node->runAction(engine::Sequence::create(
        {engine::Hide::create(), engine::CallStep::create([&] { calls += node->isVisible() ? 100 : 1; })}));
    step();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(calls, 1);
    node->runAction(engine::Show::create());
    step();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionInstantTest, RemoveSelfRemovesWithCleanUp) {
    // Removal drops the scene's reference; this one keeps the node alive for the checks.
    engine::RefPtr<engine::Node> keep(node);
    engine::Node* child = engine::Node::create();
    node->addChild(child);
    int ticks = 0;
    // Scheduled on the child, to show that the clean-up reaches below the removed node.
    child->schedule([&](float) { ++ticks; }, "tick", 0.0f);
    node->runAction(engine::RemoveSelf::create());
    step();
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(child->isScheduled("tick"));
}

TEST_F(ActionInstantTest, CallStepNeedsAFunction) {
    EXPECT_EQ(engine::CallStep::create(nullptr), nullptr);
    EXPECT_TRUE(log.contains("Assert failed:"));
}

}  // namespace
