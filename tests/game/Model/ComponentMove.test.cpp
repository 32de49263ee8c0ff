/*
 * Drags an owner node by simulated touches and checks where it comes to rest and which callbacks
 * run. SetUp() places a 100 x 100 owner at kHome with a target and two counting callbacks, which
 * single tests replace. A drop on the target leaves the owner there and calls back at once;
 * another end starts a half-second glide home, and the reverse callback waits for its arrival. The
 * glide needs frames, so tests advance the clock before they look at the resting place.
 */
#include "Model/ComponentMove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/PlatformInput.h"
#include "game/Model/ComponentFixture.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::PlatformInput;
using engine::Rect;
using engine::Vec2;
using testsupport::advance;
using Callback = ComponentMove::Callback;

const Vec2 kHome(320, 480);
// Covers x 400 to 440 and y 460 to 500, so a drop at (420, 480) puts the owner on its centre.
const Rect kTarget(400, 460, 40, 40);

class ComponentMoveTest : public testsupport::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        owner = addOwner(kHome, {100, 100});
        move = ComponentBase::create<ComponentMove>();
        owner->addComponent(move);
        move->setTargetRectCallback(kTarget, [this] { ++targetCalls; });
        move->setReverseCallback([this] { ++reverseCalls; });
    }

    engine::Node* owner = nullptr;
    ComponentMove* move = nullptr;
    int targetCalls = 0;
    int reverseCalls = 0;
};

// One way to end a drag and what has to follow from it.
struct Drop {
    std::string name;
    Vec2 to;
    bool cancelled;
    bool withTarget;
    // Without them (the knife sets no reverse callback) a drop works the same.
    bool withCallbacks;
    // Where the owner rests once everything is over, and which callbacks ran.
    Vec2 restsAt;
    int targetCalls;
    int reverseCalls;
};

TEST_F(ComponentMoveTest, ADropOnTheTargetStaysAndAnyOtherEndGlidesHomeInHalfASecond) {
    const std::vector<Drop> drops = {
        {"dropped on the target", {420, 480}, false, true, true, {420, 480}, 1, 0},
        {"dropped beside the target", {200, 480}, false, true, true, kHome, 0, 1},
        {"cancelled on the target", {420, 480}, true, true, true, kHome, 0, 1},
        {"dropped with no target set", {420, 480}, false, false, true, kHome, 0, 1},
        {"dropped on the target, no callbacks", {420, 480}, false, true, false, {420, 480}, 0, 0},
        {"dropped beside the target, no callbacks", {200, 480}, false, true, false, kHome, 0, 0},
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.name);
        owner->setPosition(kHome);
        // An empty Rect stands for no target. The rows share one component, so each sets the
        // target and both callbacks anew.
        move->setTargetRectCallback(drop.withTarget ? kTarget : Rect(),
                                    drop.withCallbacks ? Callback([this] { ++targetCalls; }) : nullptr);
        move->setReverseCallback(drop.withCallbacks ? Callback([this] { ++reverseCalls; }) : nullptr);
        targetCalls = reverseCalls = 0;

        PlatformInput::touchBegan(0, kHome);
        PlatformInput::touchMoved(0, drop.to);
        if (drop.cancelled) {
            PlatformInput::touchCancelled(0, drop.to);
        } else {
            PlatformInput::touchEnded(0, drop.to);
        }
        EXPECT_EQ(owner->getPosition(), drop.to) << "the owner followed the finger";

        testsupport::step();  // a glide starts with the next frame, at its time 0
        advance(0.25);
        // Halfway through the glide the owner is at neither end, and the reverse callback has not
        // run yet.
        if (drop.restsAt != drop.to) {
            EXPECT_NE(owner->getPosition(), drop.to) << "under way";
            EXPECT_NE(owner->getPosition(), kHome) << "under way";
            EXPECT_EQ(reverseCalls, 0);
        }
        advance(0.25);
        EXPECT_EQ(owner->getPosition(), drop.restsAt);
        EXPECT_EQ(reverseCalls, drop.reverseCalls) << "at 0.5 s";
        // Another half second shows that the owner stays put and no callback runs a second time.
        advance(0.5);
        EXPECT_EQ(owner->getPosition(), drop.restsAt);
        EXPECT_EQ(targetCalls, drop.targetCalls);
        EXPECT_EQ(reverseCalls, drop.reverseCalls);
    }
}

TEST_F(ComponentMoveTest, ATargetCallbackMayMoveTheTargetFromInsideItself) {
    // As the knife's cuts do: each drop narrows the target and hands over the next cut's callback.
    std::vector<std::string> cuts;
    const std::string firstCut = "the first cut, named at length so that it lives on the heap";
    // Setting a new callback replaces the one that is running, and firstCut is read from the
    // running closure after that. The component therefore has to keep the closure alive until it
    // returns, or the push would read a destroyed string.
    move->setTargetRectCallback(kTarget, [this, &cuts, firstCut] {
        move->setTargetRectCallback(Rect(0, 0, 10, 10), [&cuts] { cuts.push_back("second"); });
        cuts.push_back(firstCut);
    });
    testsupport::drag(kHome, {420, 480}, 1);
    EXPECT_EQ(cuts, std::vector<std::string>{firstCut});

    // The first drop stayed on the target, so the owner is put back by hand. The second drop, at
    // the same point, misses the new 10 x 10 target and glides home within the 0.6 s.
    owner->setPosition(kHome);
    testsupport::drag(kHome, {420, 480}, 1);
    testsupport::advance(0.6);
    EXPECT_EQ(cuts.size(), 1u) << "the old target is gone";
    EXPECT_EQ(reverseCalls, 1);
}

TEST_F(ComponentMoveTest, TheOwnerFollowsEveryStepOfTheFingerBeforeTheMovingCallbackRuns) {
    std::vector<Vec2> seen;
    move->setMovingCallback([this, &seen] { seen.push_back(owner->getPosition()); });
    // The finger starts 10 points right of the owner's centre and 10 below it, and that offset is
    // kept. Its three steps of (20, 10) end at (350, 480), (370, 490) and (390, 500), which puts
    // the owner at (340, 490), (360, 500) and (380, 510).
    testsupport::drag({330, 470}, {390, 500}, 3);
    EXPECT_EQ(seen, (std::vector<Vec2>{{340, 490}, {360, 500}, {380, 510}}));
}

TEST_F(ComponentMoveTest, OnlyATouchInTheOwnersBoxIsTaken) {
    // 50 points from the centre is the box's edge and still inside.
    testsupport::drag(kHome + Vec2(51, 0), kHome + Vec2(100, 0), 1);
    EXPECT_EQ(owner->getPosition(), kHome);
    // A corner of the box counts as inside as well. The finger travels (50, 50) from there, and so
    // does the owner.
    testsupport::drag(kHome + Vec2(50, -50), kHome + Vec2(100, 0), 1);
    EXPECT_EQ(owner->getPosition(), kHome + Vec2(50, 50));
}

TEST_F(ComponentMoveTest, ASecondFingerBesideTheOwnerMovesHomeToWhereTheOwnerStandsUnlessSwitchedOff) {
    struct Row {
        bool enabledForTheSecondFinger;
        Vec2 home;
    };
    for (const Row& row : {Row{true, {200, 480}}, Row{false, kHome}}) {
        SCOPED_TRACE(row.enabledForTheSecondFinger ? "on" : "off");
        owner->setPosition(kHome);
        reverseCalls = 0;
        PlatformInput::touchBegan(0, kHome);
        PlatformInput::touchMoved(0, {200, 480});
        move->setEnabled(row.enabledForTheSecondFinger);
        // Finger 1 lands far outside the owner while finger 0 holds it. Switched on, the component
        // takes the owner's place at that moment, (200, 480), as home, so the owner rests where it
        // was dropped. Switched off, it ignores the touch, and home stays (320, 480).
        testsupport::tap({600, 900}, 1);
        PlatformInput::touchEnded(0, {200, 480});
        advance(0.6);
        EXPECT_EQ(owner->getPosition(), row.home);
        EXPECT_EQ(reverseCalls, 1) << "a drag taken while on ends as any drag";
        move->setEnabled(true);
    }
}

TEST_F(ComponentMoveTest, ADragTakenDuringTheGlideBackMakesTheMidGlidePointTheNewHome) {
    testsupport::drag(kHome, {200, 480}, 1);
    testsupport::step();
    advance(0.25);
    const Vec2 midGlide = owner->getPosition();
    ASSERT_NE(midGlide, kHome);

    // Taking hold here sets home to the mid-glide point, so this drag's glide ends there and not
    // at kHome, where the first drag began.
    testsupport::drag(midGlide, midGlide + Vec2(0, 200), 1);
    advance(1.0);
    EXPECT_EQ(owner->getPosition(), midGlide);
    // Two drags, two calls: the glide that was caught under way still counts.
    EXPECT_EQ(reverseCalls, 2);
}

}  // namespace
