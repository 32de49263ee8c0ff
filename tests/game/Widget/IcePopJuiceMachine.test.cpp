/*
 * Takes a juice machine through its cycle: the press, the drop and blending of the fruit, the rise
 * of the juice and the report of the flavour. The tests build the machine with addMachine, find
 * its parts by node name and read progress from positions, pictures and the audio log while the
 * frame clock advances. The running flag locks the switch: setup leaves it set, the caller clears
 * it, and a press sets it again until the caller or a reset clears it. Whether a press leads to
 * blending depends on the switch, which stays on after a run.
 */
#include "Widget/IcePopJuiceMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"
#include "support/Timeline.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::PictureFinder;

class IcePopJuiceMachineTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        scene = runScene();
    }
    // A blender in the running scene, set up for fruit 2, with a finish callback that notes the
    // flavours it gets.
    IcePopJuiceMachine* addMachine() {
        // Setup leaves the machine locked, so a test that wants its press to count has to call
        // setIsRunning(false) first.
        machine = BaseNode::create<IcePopJuiceMachine>();
        machine->setPosition(320, 480);
        scene->addChild(machine);
        machine->setupWithFlavorIndex(2);
        machine->setFinishCallback([this](int flavor) { finished.push_back(flavor); });
        return machine;
    }
    // The name is looked up on each call, so the result follows a second setup that replaces the
    // sprite. The cast is unchecked, and the result is null while there is no fruit.
    engine::Sprite* fruit() const { return static_cast<engine::Sprite*>(machine->getChildByName("fruit")); }
    engine::ImageButton* onOff() const { return static_cast<engine::ImageButton*>(machine->getChildByName("onoff")); }
    // Both clipping nodes have a child called "juice", so the layer must be found first. It has to
    // exist, because the inner result is used without a check.
    Node* juice(const char* layer) const { return machine->getChildByName(layer)->getChildByName("juice"); }
    void press() const { testsupport::tap(testsupport::centreOf(onOff())); }
    double now() const { return engine::SceneManager::getInstance()->getTotalTimeSeconds(); }

    engine::Scene* scene = nullptr;
    IcePopJuiceMachine* machine = nullptr;
    std::vector<int> finished;
};

TEST_F(IcePopJuiceMachineTest, TheJugStandsReadyForAFruitThatStaysHiddenAndLocked) {
    addMachine();
    EXPECT_EQ(machine->getContentSize(), engine::Size(300, 520));
    Node* lid = machine->getChildByName("machine_top");
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->getPosition(), Vec2(5, 241));
    ASSERT_NE(fruit(), nullptr);
    EXPECT_TRUE(PictureFinder::shows(fruit(), "juice2_1.png"));
    EXPECT_FALSE(fruit()->isVisible());
    EXPECT_EQ(fruit()->getPosition(), Vec2(5, 175));
    EXPECT_TRUE(PictureFinder::shows(onOff()->getShownImage(), "off1.png"));
    EXPECT_EQ(onOff()->getPosition(), Vec2(5, -190));
    EXPECT_EQ(onOff()->getLocalZOrder(), 6);
    EXPECT_TRUE(PictureFinder::shows(static_cast<engine::Sprite*>(juice("clipping1")), "juicer2_before.png"));
    EXPECT_TRUE(PictureFinder::shows(static_cast<engine::Sprite*>(juice("clipping2")), "juicer2_after.png"));
    EXPECT_EQ(machine->getChildByName("clipping1")->getPosition(), Vec2(5, -130));
    EXPECT_TRUE(machine->getIsRunning()) << "locked until the scene has poured the fruit in";

    press();
    // Two seconds would cover the 1.2 s drop and the start of the blender, so silence and an
    // unmoved fruit show that the press was ignored and not merely delayed.
    testsupport::advance(2.0);
    EXPECT_TRUE(testsupport::audioCalls().empty()) << "a locked switch ignores presses";
    EXPECT_EQ(fruit()->getPosition(), Vec2(5, 175));
}

// From the end of the press: the fruit lands at 1.2 s, blends through five pictures to the
// sixth at 3.5 s, sinks while the juice rises until 6.0 s, when the scene hears of it.
TEST_F(IcePopJuiceMachineTest, AnUnlockedPressDropsBlendsAndRaisesTheJuiceThenReportsTheFlavourOnce) {
    addMachine();
    // The test plays the scene's part here: it unlocks the machine and shows the fruit. The run
    // itself does not need a visible fruit, as the next test leaves it hidden and still gets its
    // report.
    machine->setIsRunning(false);
    fruit()->setVisible(true);
    press();
    // Base for the times below. The tolerance of 4.5 / 60 is 75 ms, which is four frames of
    // hand-off and half a frame more, and the check that goes with the timeline accepts no report
    // before 5.9 s.
    const double start = now();
    EXPECT_EQ(testsupport::countAudioCalls("effect start.mp3"), 1);
    EXPECT_TRUE(machine->getIsRunning());
    // Read from clipping1 but compared with clipping2 as well, which works only while both juice
    // pictures start at the same height.
    const float juiceStartY = juice("clipping1")->getPositionY();
    // Each hand-off from one step to the next waits for the next frame: up to four by the end.
    testsupport::expectTimeline(
        {
            {"the fruit has dropped into the jug and the switch is on", 1.2,
             [&] { return fruit()->getPositionY() == 38 && PictureFinder::shows(onOff()->getShownImage(), "on1.png"); }},
            {"the blender runs", 1.5,
             [&] { return testsupport::countAudioCalls("effect 10_blender.mp3") == 1 && PictureFinder::shows(fruit(), "juice2_2.png"); }},
            {"the last blending picture", 3.5, [&] { return PictureFinder::shows(fruit(), "juice2_6.png"); }},
            {"the juice starts rising", 4.0, [&] { return juice("clipping2")->getPositionY() > juiceStartY; }},
            {"the juice has risen and the scene hears of it", 6.0, [&] { return !finished.empty(); }},
            {"the juice has sunk again", 8.3, [&] { return juice("clipping1")->getPositionY() == juiceStartY; }},
        },
        start, 4.5 / 60, [&] { EXPECT_TRUE(finished.empty() || now() - start > 5.9); });
    // Compared once the juice has sunk, about 2.3 s after the report was due, so a repeated report
    // would show up as {2, 2}.
    EXPECT_EQ(finished, std::vector<int>{2});
    EXPECT_EQ(fruit()->getPositionY(), -36);
    EXPECT_TRUE(PictureFinder::shows(onOff()->getShownImage(), "on1.png")) << "left on after a run";

    // The flag outlasts the animation: the juice is back down, yet the press is ignored because
    // nobody has unlocked the machine.
    press();
    testsupport::advance(2.0);
    EXPECT_EQ(testsupport::countAudioCalls("effect start.mp3"), 1) << "still running: ignored";
}

TEST_F(IcePopJuiceMachineTest, APressAfterARunDropsTheFruitAgainAndOnlyTurnsTheSwitchOff) {
    addMachine();
    machine->setIsRunning(false);
    press();
    testsupport::advance(8.5);
    ASSERT_EQ(finished.size(), 1u);

    // A run does not unlock the machine at its end, so the second press needs this call of its
    // own.
    machine->setIsRunning(false);
    press();
    EXPECT_EQ(testsupport::countAudioCalls("effect start.mp3"), 2);
    // Just past the 1.2 s drop. The fruit was left at -36 by the first run, so this "drop" lifts
    // it by 74 to 38 and then flips the switch from on to off, which is why no blending follows.
    testsupport::advance(1.25);
    EXPECT_EQ(fruit()->getPositionY(), 38) << "dropped from where it sank, up to the jug";
    EXPECT_TRUE(PictureFinder::shows(onOff()->getShownImage(), "off1.png"));
    // Brings the time since the press to 7.25 s, well past the 6.0 s at which a full run would
    // have reported.
    testsupport::advance(6.0);
    EXPECT_EQ(finished.size(), 1u) << "no second blending";
    EXPECT_EQ(testsupport::countAudioCalls("effect 10_blender.mp3"), 1);
    EXPECT_TRUE(PictureFinder::shows(fruit(), "juice2_6.png"));
}

TEST_F(IcePopJuiceMachineTest, ASecondSetUpReplacesTheFruitTheJuiceAndTheSwitch) {
    addMachine();
    // Unlocked first, so that finding the machine locked afterwards proves that setup itself set
    // the flag.
    machine->setIsRunning(false);
    machine->setupWithFlavorIndex(5);
    EXPECT_TRUE(machine->getIsRunning());
    // Direct children are counted by name, because getChildByName gives back a single node and
    // would hide a leftover from the first setup.
    for (const char* name : {"fruit", "clipping1", "clipping2", "onoff", "machine_top"}) {
        int count = 0;
        for (Node* child : machine->getChildren()) count += child->getName() == name;
        EXPECT_EQ(count, 1) << name;
    }
    EXPECT_TRUE(PictureFinder::shows(fruit(), "juice5_1.png"));
    EXPECT_TRUE(PictureFinder::shows(static_cast<engine::Sprite*>(juice("clipping2")), "juicer5_after.png"));
}

TEST_F(IcePopJuiceMachineTest, TheLidSlidesAwayWithItsSoundAndBack) {
    addMachine();
    Node* lid = machine->getChildByName("machine_top");
    machine->removeMachineTop();
    EXPECT_EQ(testsupport::countAudioCalls("effect 9_open the lid.mp3"), 1);
    testsupport::advance(0.35);
    EXPECT_EQ(lid->getPosition(), Vec2(-400, 241));
    machine->showMachineTop();
    testsupport::advance(0.35);
    EXPECT_EQ(lid->getPosition(), Vec2(5, 241));
    // Counted by the bare word "effect" and not by file name, so that a different sound on the way
    // back would be noticed too.
    EXPECT_EQ(testsupport::countAudioCalls("effect"), 1) << "the lid comes back silently";
}

TEST_F(IcePopJuiceMachineTest, AResetPutsTheMachineBackAndSkipsWhatIsNotMadeYet) {
    IcePopJuiceMachine* bare = BaseNode::create<IcePopJuiceMachine>();
    scene->addChild(bare);
    bare->reset();  // no fruit, juice or switch yet
    EXPECT_FALSE(bare->getIsRunning());
    EXPECT_EQ(bare->getChildByName("fruit"), nullptr);

    addMachine();
    machine->setIsRunning(false);
    press();
    // Five seconds catch the run with everything out of place: last fruit picture, switch on,
    // juice between its two ends, report not yet due. Reset has to undo all of it in one call.
    testsupport::advance(5.0);  // blended, the juice rising
    machine->reset();
    EXPECT_FALSE(machine->getIsRunning());
    EXPECT_TRUE(PictureFinder::shows(onOff()->getShownImage(), "off1.png"));
    EXPECT_TRUE(PictureFinder::shows(fruit(), "juice2_1.png"));
    // Reset places the fruit at 180, while setup places it at 175; the two heights are checked
    // separately.
    EXPECT_EQ(fruit()->getPosition(), Vec2(5, 180));
    EXPECT_FALSE(fruit()->isVisible());
    EXPECT_EQ(juice("clipping1")->getPosition(), Vec2(0, 0));
}

}  // namespace
