/*
 * Runs timed actions on nodes and compares what the nodes show with values worked out by hand. An
 * action's first update happens at elapsed 0, so reaching a time takes one frame more than the
 * time divided by 1/60 s. The table test takes a snapshot of a node halfway and at the end; the
 * other two cover a fade with nothing to change and a clone taken in mid-run.
 */
#include "engine/actions/ActionInterval.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/BezierBy.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "support/FrameClock.h"
#include "ActionTest.h"

namespace {

using engine::Action;
using engine::Node;
using engine::Vec2;
using testsupport::step;

using ActionIntervalTest = ActionTest;

// What a node shows of an action: position, scale, rotation, opacity.
struct Look {
    Vec2 position;
    float scaleX, scaleY, rotation;
    int opacity;
};

Look lookOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity()};
}

void expectLook(const Look& actual, const Look& expected, const std::string& what) {
    EXPECT_NEAR(actual.position.x, expected.position.x, 1e-3) << what;
    EXPECT_NEAR(actual.position.y, expected.position.y, 1e-3) << what;
    EXPECT_NEAR(actual.scaleX, expected.scaleX, 1e-4) << what;
    EXPECT_NEAR(actual.scaleY, expected.scaleY, 1e-4) << what;
    EXPECT_NEAR(actual.rotation, expected.rotation, 1e-3) << what;
    EXPECT_NEAR(actual.opacity, expected.opacity, 1) << what;
}

TEST_F(ActionIntervalTest, EachKindGoesFromWhereTheNodeStandsToItsEnd) {
    // Every action lasts 1 s; the node starts at (10, 20), scale 1, rotation 170, opacity 100.
    struct Case {
        const char* what;
        // A function and not an action, so that nothing is created before the row's own node is
        // ready for it.
        std::function<Action*()> make;
        // RotateTo goes from 170 to -170 by adding 20 degrees, hence 180 halfway. The Bezier
        // points are offsets from the start: at half time they give (50, 75), which from (10, 20)
        // is (60, 95).
        Look halfway;
        Look end;
    } cases[] = {
        {"MoveTo", [] { return engine::MoveTo::create(1, {110, -80}); },
         {{60, -30}, 1, 1, 170, 100}, {{110, -80}, 1, 1, 170, 100}},
        {"MoveBy", [] { return engine::MoveBy::create(1, {100, 100}); },
         {{60, 70}, 1, 1, 170, 100}, {{110, 120}, 1, 1, 170, 100}},
        {"ScaleTo uniform", [] { return engine::ScaleTo::create(1, 0.0f); },
         {{10, 20}, 0.5f, 0.5f, 170, 100}, {{10, 20}, 0, 0, 170, 100}},
        {"ScaleTo mirrored", [] { return engine::ScaleTo::create(1, -1.0f, 1.0f); },
         {{10, 20}, 0, 1, 170, 100}, {{10, 20}, -1, 1, 170, 100}},
        {"RotateTo the shorter way", [] { return engine::RotateTo::create(1, -170.0f); },
         {{10, 20}, 1, 1, 180, 100}, {{10, 20}, 1, 1, -170, 100}},
        {"RotateBy", [] { return engine::RotateBy::create(1, -360.0f); },
         {{10, 20}, 1, 1, -10, 100}, {{10, 20}, 1, 1, -190, 100}},
        {"FadeTo from the current opacity", [] { return engine::FadeTo::create(1, 200); },
         {{10, 20}, 1, 1, 170, 150}, {{10, 20}, 1, 1, 170, 200}},
        {"FadeIn", [] { return engine::FadeIn::create(1); },
         {{10, 20}, 1, 1, 170, 178}, {{10, 20}, 1, 1, 170, 255}},
        {"FadeOut", [] { return engine::FadeOut::create(1); },
         {{10, 20}, 1, 1, 170, 50}, {{10, 20}, 1, 1, 170, 0}},
        {"BezierBy from the start point", [] { return engine::BezierBy::create(1, {0, 100}, {100, 100}, {100, 0}); },
         {{60, 95}, 1, 1, 170, 100}, {{110, 20}, 1, 1, 170, 100}},
    };
    for (const Case& c : cases) {
        Node* target = Node::create();
        scene->addChild(target);
        target->setPosition(10, 20);
        target->setRotation(170);
        target->setOpacity(100);
        target->runAction(c.make());
        // 31 frames are the update at 0 plus 30 of 1/60 s, which is 0.5 s. The 30 further on reach
        // exactly 1 s, where the action must also have left the node.
        step(31);
        expectLook(lookOf(target), c.halfway, std::string(c.what) + " halfway");
        step(30);
        expectLook(lookOf(target), c.end, std::string(c.what) + " at the end");
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u) << c.what;
    }
}

TEST_F(ActionIntervalTest, FadeInOnAnOpaqueNodeShowsNoChange) {
    node->runAction(engine::FadeIn::create(0.5f));
    // The fade starts from the node's own opacity; starting from 0 would make an opaque node blink
    // on the first frame.
    for (int i = 0; i < 31; ++i) {
        step();
        EXPECT_EQ(node->getOpacity(), 255);
    }
}

TEST_F(ActionIntervalTest, CloneCopiesTheSettingsNotTheProgress) {
    Action* move = node->runAction(engine::MoveBy::create(1.0f, {60, 0}));
    step(31);
    Node* other = Node::create();
    scene->addChild(other);
    // The original is halfway, at 30. A clone that took over its progress would move the other
    // node by only the remaining 30 instead of 60.
    other->runAction(move->clone());
    // 61 frames are one whole run for the clone and more than enough for the original to finish
    // its second half.
    step(61);
    EXPECT_EQ(other->getPositionX(), 60.0f);
    EXPECT_EQ(node->getPositionX(), 60.0f);
}

}  // namespace
