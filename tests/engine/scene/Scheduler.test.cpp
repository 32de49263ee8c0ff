/*
 * Checks when a node's schedules fire, what time they are passed and what happens when schedules
 * or nodes change during an update. The fixture puts a scene on the manager first, because a
 * schedule counts time only while its node is running. Tests then add nodes to that scene and step
 * frames of 1/60 s, so an interval can be read as a number of frames.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/CallStep.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/FrameClock.h"

namespace {

using engine::Node;
using engine::RefPtr;
using testsupport::step;

class SchedulerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }

    // A fresh node running on the scene.
    Node* runningNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }

    engine::Scene* scene = nullptr;

    // Frames (counted from 1 after the node started running) at which a schedule fired.
    std::vector<int> firingFrames(float intervalSeconds, int frames) {
        Node* node = runningNode();
        std::vector<int> fired;
        int frame = 0;
        // frame is captured by reference, so the callback records the number of the frame being
        // stepped at that moment.
        node->schedule([&](float) { fired.push_back(frame); }, "timer", intervalSeconds);
        for (frame = 1; frame <= frames; ++frame) step();
        // The callback refers to locals of this method while the node stays on the scene. Left
        // scheduled, it would write to dead variables in a later step.
        node->unschedule("timer");
        return fired;
    }
};

TEST_F(SchedulerTest, FiresOneIntervalAfterTheNodeStartsAndThenEveryInterval) {
    struct Case {
        float intervalSeconds;
        int frames;
        std::vector<int> expected;
    } cases[] = {
        {0.0f, 3, {1, 2, 3}},
        {1.0f / 60.0f, 3, {1, 2, 3}},
        {0.1f, 18, {6, 12, 18}},
        {1.0f, 180, {60, 120, 180}},
        {5.0f, 600, {300, 600}},
    };
    // The frame is the interval times 60, so 0.1 s fires at 6, 12 and 18. An interval of 0 fires
    // in each frame, the same as 1/60 s.
    for (const Case& c : cases) {
        EXPECT_EQ(firingFrames(c.intervalSeconds, c.frames), c.expected) << c.intervalSeconds;
    }
}

TEST_F(SchedulerTest, TheCallbackGetsTheTimeSinceItsLastCall) {
    Node* node = runningNode();
    std::vector<float> perFrame, perTenth;
    node->schedule([&](float dt) { perFrame.push_back(dt); }, "frame", 0.0f);
    node->schedule([&](float dt) { perTenth.push_back(dt); }, "tenth", 0.1f);
    step(12);
    ASSERT_EQ(perFrame.size(), 12u);
    EXPECT_FLOAT_EQ(perFrame.back(), testsupport::kFrameSeconds);
    ASSERT_EQ(perTenth.size(), 2u);
    EXPECT_NEAR(perTenth[0], 0.1f, 1e-5);
    EXPECT_NEAR(perTenth[1], 0.1f, 1e-5);

    // A long frame passes its whole length, once.
    perTenth.clear();
    // 0.35 s covers three whole intervals of 0.1 s, yet there is one call and no catching up.
    step(1, 0.35f);
    EXPECT_EQ(perTenth.size(), 1u);
    EXPECT_NEAR(perTenth[0], 0.35f, 1e-5);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainOnlyChangesItsInterval) {
    Node* node = runningNode();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "timer", 1.0f);
    node->schedule([&](float) { calls += 100; }, "timer", 0.5f);
    step(60);
    // The first callback stays and only the 0.5 s is taken over, so 60 frames give two calls of
    // +1. A replaced callback would give 200, an unchanged interval 1.
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, CallbacksRunInScheduleOrderAndNewOnesWaitForTheNextUpdate) {
    Node* node = runningNode();
    std::vector<std::string> calls;
    node->schedule(
        [&](float) {
            calls.push_back("first");
            // This runs again in the second frame, where the key already exists, so it adds no
            // second entry.
            node->schedule([&](float) { calls.push_back("added"); }, "added", 0.0f);
        },
        "first", 0.0f);
    node->schedule([&](float) { calls.push_back("second"); }, "second", 0.0f);
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(SchedulerTest, ATimerStartedByAnActionsStepWaitsForTheNextFrame) {
    // A wheel that a call step sets turning: its per-frame step first runs in the frame after.
    Node* wheel = runningNode();
    int frame = 0;
    std::vector<int> turns;
    // Actions run before schedules in a frame, so the new schedule already exists when frame 1
    // reaches its schedules and must still be passed over.
    wheel->runAction(engine::CallStep::create(
        [&] { wheel->schedule([&](float) { turns.push_back(frame); }, "itemUpdate", 0.0f); }));
    for (frame = 1; frame <= 3; ++frame) step();
    EXPECT_EQ(turns, (std::vector<int>{2, 3}));

    // A 1.0 s timer started the same way fires a whole second after the step.
    std::vector<int> ticks;
    wheel->runAction(engine::CallStep::create(
        [&] { wheel->schedule([&](float) { ticks.push_back(frame); }, "timer", 1.0f); }));
    // frame is 4 here. The call step runs in frame 4, the timer fires in frame 64, and the loop
    // goes on to 65, one frame past the expected call.
    const int started = frame;
    for (; frame <= started + 61; ++frame) step();
    EXPECT_EQ(ticks, std::vector<int>{started + 60});
}

TEST_F(SchedulerTest, UnschedulingOrRemovingTheNodeFromItsOwnCallbackIsSafe) {
    Node* tree = runningNode();
    int treeCalls = 0;
    tree->schedule(
        [&](float) {
            ++treeCalls;
            tree->unschedule("tree");
        },
        "tree", 0.0f);

    Node* doomed = Node::create();
    tree->getParent()->addChild(doomed);
    int doomedCalls = 0;
    doomed->schedule(
        [&](float) {
            ++doomedCalls;
            doomed->removeFromParent();  // the last reference goes; the node lives until the callback returns
            doomed->setPosition(1, 1);
        },
        "doomed", 0.0f);
    step(3);
    EXPECT_EQ(treeCalls, 1);
    EXPECT_EQ(doomedCalls, 1);
}

TEST_F(SchedulerTest, SchedulesWaitWhileTheNodeIsNotRunning) {
    RefPtr<Node> node(Node::create());
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "timer", 0.5f);
    step(40);  // set up before entering: nothing yet
    EXPECT_EQ(calls, 0);

    scene->addChild(node.get());
    step(20);
    node->removeFromParent(false);
    step(40);
    scene->addChild(node.get());
    // 20 frames before the removal plus these 9 make 29, one short of the 30 that 0.5 s needs.
    // Removal without cleanup keeps the progress, and the 40 frames off the scene add nothing.
    step(9);
    EXPECT_EQ(calls, 0);
    step(1);
    EXPECT_EQ(calls, 1);

    node->removeFromParent();  // clean-up unschedules
    EXPECT_FALSE(node->isScheduled("timer"));
}

TEST_F(SchedulerTest, DestroyingTheNodeUnschedulesEverything) {
    engine::Scheduler* scheduler = engine::SceneManager::getInstance()->getScheduler();
    int calls = 0;
    {
        RefPtr<Node> node(Node::create());
        node->schedule([&](float) { ++calls; }, "a", 0.0f);
        node->schedule([&](float) { ++calls; }, "b", 1.0f);
        // create() leaves a reference in the autorelease pool. Draining it makes the RefPtr the
        // last owner, so the closing brace destroys the node.
        testsupport::drainPool();
    }
    scheduler->update(1.0f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
