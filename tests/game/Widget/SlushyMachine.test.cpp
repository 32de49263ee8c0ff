/*
 * Plays the slushy machine in a running scene with simulated touches and a stepped clock, then
 * compares its state, its sounds and its reports with fixed expectations. The fixture builds a new
 * scene and machine in SetUp, and the machine's two pour callbacks append lines such as "start 5"
 * to one list, so a single comparison checks order, count and flavour. Tests call pickFlavor()
 * themselves, except the first, which goes through the real picker. Time moves only through step()
 * and advance(), so expectations just before and just after a delay can pin it down.
 */
#include "Widget/SlushyMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Layer/SlushyChooseFlavor.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/ClippingNode.h"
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

namespace {

using engine::Node;
using engine::PlatformInput;
using engine::Vec2;

// The machine with its pieces in view, and the picker's answer at hand.
class ProbeMachine : public SlushyMachine {
public:
    // Builds the derived type, so the names made public below can be reached through the returned
    // pointer. The lambda passes init()'s result on to createAutoreleased().
    static ProbeMachine* create() {
        return engine::createAutoreleased(new ProbeMachine(), [](ProbeMachine* machine) { return machine->init(); });
    }
    using SlushyMachine::_flavorButton;
    using SlushyMachine::_flavorIndex;
    using SlushyMachine::_instrumentSprite;
    using SlushyMachine::_isPouring;
    using SlushyMachine::_switchSprite;
    using SlushyMachine::_tankClip;
    using SlushyMachine::pickFlavor;
};

// kLever below is this point plus the lever's resting offset: 320 - 12 = 308 and 500 - 15 = 485.
// Whoever moves the machine here has to move kLever as well.
constexpr Vec2 kMachinePosition{320, 500};
// The lever resting at (-12, -15) in the machine, and a point beside the machine.
constexpr Vec2 kLever{308, 485};
constexpr Vec2 kBesideMachine{40, 40};
// Began, moved and ended all carry this one id, which makes them a single finger's gesture.
constexpr int kLeverTouch = 7;

// Some tests call TearDown() and SetUp() themselves to start over within one test, so `scene` and
// `machine` may be replaced midway. Code that runs later should read them through the fixture and
// not keep a copy.
class SlushyMachineTest : public testsupport::GameSceneFixture {
protected:
    // Leaves `reports` as it is; choose() is what empties it. A test that starts over without
    // choosing a flavour still sees the earlier lines.
    void SetUp() override {
        GameSceneFixture::SetUp();
        scene = runScene();
        machine = ProbeMachine::create();
        machine->setPosition(kMachinePosition);
        scene->addChild(machine, 2);
        machine->setStartPourCallback([this](int n) { reports.push_back("start " + std::to_string(n)); });
        machine->setStopPourCallback([this](int n) { reports.push_back("stop " + std::to_string(n)); });
        testsupport::step();
    }
    // The picker hands over flavour n, and the button's fade-in has ended.
    void choose(int n) {
        machine->pickFlavor(n);
        testsupport::advance(0.4);
        // Sounds and reports from the choice itself are dropped, so later counts cover only the
        // touches that follow.
        engine::AudioPlayer::getInstance()->clearRecords();
        reports.clear();
    }
    void press(const Vec2& at = kLever) { PlatformInput::touchBegan(kLeverTouch, at); }
    void release(const Vec2& at = kLever) { PlatformInput::touchEnded(kLeverTouch, at); }
    int loopsStarted() const { return testsupport::countAudioCalls("loop 24_slushy machine.mp3"); }
    int loopStops() const { return testsupport::countAudioCalls("stop"); }
    // Relative to the switch's parent, hence (-12, -15) at rest and not the scene point (308,
    // 485).
    Vec2 leverPosition() const { return machine->_switchSprite->getPosition(); }

    engine::Scene* scene = nullptr;
    ProbeMachine* machine = nullptr;
    std::vector<std::string> reports;
};

TEST_F(SlushyMachineTest, TheFlavourButtonPulsesWithItsHintAndOpensThePickerOnTheMachinesParent) {
    engine::ImageButton* button = machine->_flavorButton;
    EXPECT_EQ(button->getPosition(), Vec2(0, 164));
    EXPECT_EQ(button->getLocalZOrder(), 4);
    Node* hint = button->getChildByName("switchfinger");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getAnchorPoint(), Vec2(0.25f, 0.8f));
    EXPECT_EQ(hint->getPosition(), Vec2(80, 40));
    EXPECT_EQ(leverPosition(), Vec2(-12, -15));
    EXPECT_EQ(machine->_tankClip, nullptr) << "an empty tank until a flavour is chosen";
    // The scale is sampled at one fixed moment of the pulse, so a change of the pulse's timing
    // shows up here too.
    testsupport::advance(1.5);
    EXPECT_NEAR(button->getScale(), 1.1f, 0.01f);
    EXPECT_GT(hint->getScale(), 1.0f);

    // Emptied just before the tap, because the whole list is compared afterwards and any
    // additional sound would fail the test.
    engine::AudioPlayer::getInstance()->clearRecords();
    testsupport::tap(testsupport::centreOf(button));
    EXPECT_EQ(testsupport::audioCalls(), std::vector<std::string>{"effect select.mp3 #1"});
    EXPECT_EQ(button->getChildByName("switchfinger"), nullptr);
    std::vector<SlushyChooseFlavor*> pickers = testsupport::nodesUnder<SlushyChooseFlavor>(scene);
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0]->getParent(), scene);

    // The picker's answer reaches the machine.
    testsupport::advance(4.1);
    // The number in the picture's name is the flavour that arrives: taste_choose4.png leads to
    // _flavorIndex 4.
    testsupport::tap(testsupport::centreOf(testsupport::buttonShowing(pickers[0], "taste_choose4.png")));
    testsupport::advance(0.9);
    EXPECT_EQ(machine->_flavorIndex, 4);
    EXPECT_TRUE(testsupport::nodesUnder<SlushyChooseFlavor>(scene).empty());
}

TEST_F(SlushyMachineTest, TheFirstFlavourFillsTheTankTurnsTheDialAndMovesTheHintToTheLever) {
    engine::ImageButton* button = machine->_flavorButton;
    // Called directly, not through choose(), because choose() lets 0.4 s pass and the slush would
    // no longer be seen at opacity 0.
    machine->pickFlavor(6);
    EXPECT_EQ(machine->_flavorIndex, 6);
    ASSERT_NE(machine->_tankClip, nullptr);
    EXPECT_EQ(machine->_tankClip->getLocalZOrder(), 2);
    EXPECT_EQ(machine->_tankClip->getAlphaThreshold(), 0.9f);
    EXPECT_TRUE(engine::PictureFinder::shows(static_cast<engine::Sprite*>(machine->_tankClip->getStencil()), "slush_mask.png"));
    engine::Sprite* slush = testsupport::spriteShowing(machine->_tankClip, "taste1_6.png");
    ASSERT_NE(slush, nullptr);
    EXPECT_EQ(slush->getOpacity(), 0);

    testsupport::advance(0.4);
    EXPECT_EQ(slush->getOpacity(), 255);
    EXPECT_TRUE(engine::PictureFinder::shows(button->getShownImage(), "taste_6.png"));
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u) << "the button stops pulsing";
    ASSERT_NE(machine->_instrumentSprite->getActionByTag(123), nullptr);
    Node* leverHint = machine->getChildByName("switchfinger2");
    ASSERT_NE(leverHint, nullptr);
    EXPECT_EQ(leverHint->getPosition(), Vec2(28, -17));
    // The dial has already been turning during the 0.4 s above, so the test measures the
    // difference from here.
    const float dial = machine->_instrumentSprite->getRotation();
    testsupport::advance(0.5);
    // Five steps of 2 degrees in 0.5 s make 10; the tolerance of 2.1 lets one step fall just
    // inside or outside the interval.
    EXPECT_NEAR(machine->_instrumentSprite->getRotation() - dial, 10.0f, 2.1f) << "2 degrees every 0.1 s";
    EXPECT_NE(slush->getRotation(), 0.0f) << "the slush rocks in the tank";

    // A second flavour replaces tank and picture and changes nothing else.
    machine->pickFlavor(9);
    testsupport::advance(0.4);
    // Exactly one clipping node, and the one _tankClip points to: the old tank has left the
    // machine and the pointer has followed the new one.
    std::vector<engine::ClippingNode*> tanks = testsupport::nodesUnder<engine::ClippingNode>(machine);
    ASSERT_EQ(tanks.size(), 1u);
    EXPECT_EQ(tanks[0], machine->_tankClip);
    EXPECT_NE(testsupport::spriteShowing(tanks[0], "taste1_9.png"), nullptr);
    EXPECT_TRUE(engine::PictureFinder::shows(button->getShownImage(), "taste_9.png"));
    // A second action started by the second choice would turn the dial at double speed.
    EXPECT_EQ(machine->_instrumentSprite->getNumberOfRunningActions(), 1u) << "one turning dial";
    // Counts by name, since getChildByName() hands back a single node and could not reveal a
    // duplicate.
    EXPECT_EQ(testsupport::nodesUnder<Node>(machine, [](const Node* node) { return node->getName() == "switchfinger2"; })
                  .size(),
              1u)
        << "no second lever hint";

    reports.clear();
    press();
    testsupport::advance(0.4);
    release();
    testsupport::advance(0.4);
    EXPECT_EQ(reports, (std::vector<std::string>{"start 9", "stop 9"}));
}

// What a lever touch reports, and when, in each case; times are seconds after the press.
TEST_F(SlushyMachineTest, TheLeverReportsTheStartOnceItIsDownAndTheStopOnceItIsBackUp) {
    // The lambdas capture `this`, not the machine, so each row plays on the machine its own
    // SetUp() has just built. The row without a flavour stands first because it skips choose() and
    // relies on `reports` being empty already.
    const struct {
        const char* what;
        int flavor;                          // chosen before the press; -1: none
        std::function<void()> play;
        std::vector<std::string> reports;
        int loops;                           // pour loops started
        bool leverMoved;
    } cases[] = {
        {"no flavour yet: refused",
         -1,
         [this] {
             press();
             testsupport::advance(0.5);
             release();
             testsupport::advance(0.5);
         },
         {},
         0,
         false},
        {"held for a second",
         5,
         [this] {
             press();
             // Checks at 0.25 s and 0.35 s enclose the moment the lever arrives, 20 units below
             // its rest. The same pair of waits encloses its return after the release.
             testsupport::advance(0.25);
             EXPECT_TRUE(reports.empty()) << "the lever is still going down";
             testsupport::advance(0.1);
             EXPECT_EQ(reports, std::vector<std::string>{"start 5"});
             EXPECT_EQ(leverPosition(), Vec2(-12, -35));
             // Completes the second: 0.25 + 0.1 + 0.65 = 1.0 s.
             testsupport::advance(0.65);
             release();
             EXPECT_EQ(loopStops(), 1) << "the loop stops as the finger lifts";
             testsupport::advance(0.25);
             EXPECT_EQ(reports.size(), 1u) << "the lever is still coming up";
             testsupport::advance(0.1);
         },
         {"start 5", "stop 5"},
         1,
         true},
        {"released after 0.2 s",
         5,
         [this] {
             press();
             testsupport::advance(0.2);
             // The finger lifts while the lever is still going down, so no start is reported and
             // no loop begins, yet the stop still comes.
             release();
             testsupport::advance(0.6);
         },
         {"stop 5"},
         0,
         true},
        {"finger slid off the lever and held",
         12,
         [this] {
             press();
             testsupport::advance(0.4);
             // Leaving the lever does not end the gesture; only the lift does, wherever it
             // happens.
             PlatformInput::touchMoved(kLeverTouch, kBesideMachine);
             testsupport::advance(1.0);
             EXPECT_EQ(reports, std::vector<std::string>{"start 12"}) << "still pouring";
             release(kBesideMachine);
             testsupport::advance(0.4);
         },
         {"start 12", "stop 12"},
         1,
         true},
        {"touch beside the lever",
         5,
         [this] {
             press(kBesideMachine);
             testsupport::advance(0.5);
             release(kBesideMachine);
             testsupport::advance(0.5);
         },
         {},
         0,
         false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The framework has already run SetUp() once, so each row first takes down what the
        // previous one left. The last row's scene is left to the framework's own TearDown().
        TearDown();
        SetUp();
        if (row.flavor != -1) choose(row.flavor);
        bool leverMoved = false;
        const Vec2 rest = leverPosition();
        // Looks at the lever while the row plays. Comparing positions at the end would miss a
        // lever that went down and came back.
        machine->schedule([&](float) { leverMoved = leverMoved || leverPosition() != rest; }, "watch");
        row.play();
        EXPECT_EQ(reports, row.reports);
        EXPECT_EQ(loopsStarted(), row.loops);
        EXPECT_EQ(leverMoved, row.leverMoved);
        EXPECT_EQ(leverPosition(), rest);
        EXPECT_FALSE(machine->_isPouring);
    }
}

TEST_F(SlushyMachineTest, TheLeverHintGoesAtTheFirstTouchTheMachineConsidersEvenOffTheLever) {
    machine->pickFlavor(3);
    testsupport::advance(0.4);
    press(kBesideMachine);
    release(kBesideMachine);
    // No time is advanced after the touch, so the hint has to be gone at once, not after a fade.
    EXPECT_EQ(machine->getChildByName("switchfinger2"), nullptr);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SlushyMachineTest, SwitchedOffTheMachineEndsPouringAndRefusesTheLeverAndTheButton) {
    // Before any choice: one stop, with no flavour.
    machine->setEnable(false);
    // The stop arrives after the lever's travel time even though the lever was never pulled.
    testsupport::advance(0.25);
    EXPECT_TRUE(reports.empty());
    testsupport::advance(0.1);
    EXPECT_EQ(reports, std::vector<std::string>{"stop -1"});

    // While pouring: the lever springs back by itself and the finger's lift adds nothing.
    TearDown();
    SetUp();
    // Also clears the "stop -1" left in `reports` by the first part.
    choose(7);
    press();
    testsupport::advance(0.5);
    machine->setEnable(false);
    testsupport::advance(0.35);
    EXPECT_EQ(reports, (std::vector<std::string>{"start 7", "stop 7"}));
    EXPECT_EQ(leverPosition(), Vec2(-12, -15));
    release();
    testsupport::advance(0.5);
    EXPECT_EQ(reports.size(), 2u);

    press();
    testsupport::tap(testsupport::centreOf(machine->_flavorButton));
    testsupport::advance(0.5);
    // Lifts the finger so the same touch id can begin a new press further down.
    release();
    EXPECT_EQ(reports.size(), 2u) << "the lever is refused";
    EXPECT_TRUE(testsupport::nodesUnder<SlushyChooseFlavor>(scene).empty()) << "the button is off";

    // On again, with the flavour kept.
    machine->setEnable(true);
    press();
    testsupport::advance(0.4);
    // Only the last line is compared, because "start 7" and "stop 7" from before are still in the
    // list.
    EXPECT_EQ(reports.back(), "start 7");
}

}  // namespace
