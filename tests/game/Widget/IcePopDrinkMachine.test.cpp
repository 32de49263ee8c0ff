/*
 * Checks that the machine's push button and its light work apart from each other. A release of the
 * button only runs the callback, while the light and its sound change through turnOnMachine and
 * turnOffMachine, which the machine's user has to call. The machine is added to a running scene so
 * that simulated taps can reach the button.
 */
#include "Widget/IcePopDrinkMachine.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/TouchInput.h"

namespace {

using engine::PictureFinder;

class IcePopDrinkMachineTest : public testsupport::GameSceneFixture {
protected:
    IcePopDrinkMachine* addMachine() {
        engine::Scene* scene = runScene();
        machine = BaseNode::create<IcePopDrinkMachine>();
        machine->setPosition(320, 480);
        scene->addChild(machine);
        return machine;
    }
    // Finds the button by its type, or gives null when there is none; release relies on finding
    // one.
    engine::ImageButton* pushButton() const {
        for (engine::Node* child : machine->getChildren())
            if (auto* button = dynamic_cast<engine::ImageButton*>(child)) return button;
        return nullptr;
    }
    // The light is known by its z of 3 alone. The cast is unchecked, so no other kind of child may
    // use that z.
    engine::Sprite* light() const {
        for (engine::Node* child : machine->getChildren())
            if (child->getLocalZOrder() == 3) return static_cast<engine::Sprite*>(child);
        return nullptr;
    }
    void release() const { testsupport::tap(testsupport::centreOf(pushButton())); }

    IcePopDrinkMachine* machine = nullptr;
};

TEST_F(IcePopDrinkMachineTest, EveryReleaseOfThePushButtonCallsTheMachineCallback) {
    addMachine();
    EXPECT_EQ(machine->getContentSize(), engine::Size(300, 440));
    ASSERT_NE(pushButton(), nullptr);
    EXPECT_EQ(pushButton()->getPosition(), engine::Vec2(58, 155));
    release();  // no callback yet: nothing

    int presses = 0;
    machine->setMachineCallback([&presses] { ++presses; });
    release();
    release();
    EXPECT_EQ(presses, 2);
    // Turning the machine on plays a sound, so an empty log shows that a press does not do it.
    EXPECT_TRUE(testsupport::audioCalls().empty()) << "the machine pours nothing itself";
}

TEST_F(IcePopDrinkMachineTest, TheLightGoesOnWithItsSoundEachTimeAndOffSilently) {
    addMachine();
    ASSERT_NE(light(), nullptr);
    EXPECT_EQ(light()->getPosition(), engine::Vec2(-19, 155));
    machine->turnOffMachine();
    EXPECT_TRUE(PictureFinder::shows(light(), "off.png"));
    machine->turnOnMachine();
    machine->turnOnMachine();
    EXPECT_TRUE(PictureFinder::shows(light(), "on.png"));
    // The second call finds the light already on and still plays the sound.
    EXPECT_EQ(testsupport::countAudioCalls("effect start.mp3"), 2);
    machine->turnOffMachine();
    EXPECT_TRUE(PictureFinder::shows(light(), "off.png"));
    // Two calls in all, both from turning on, so neither turnOffMachine made a sound.
    EXPECT_EQ(testsupport::audioCalls().size(), 2u);
}

}  // namespace
