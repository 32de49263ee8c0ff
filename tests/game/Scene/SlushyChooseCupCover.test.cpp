/*
 * Puts the lid chooser through its opening, its choices and its leaving, with simulated fingers on
 * a wheel of twenty lids. Touch points come from angles on the wheel's circle, and results are
 * read from the node tree, the recorded audio calls and the lid number kept in AppManager. A
 * choice stores the lid number and disables the wheel, a lid flies onto the cup, and the wheel is
 * enabled again once its own lid is back. The first choice also brings out the next button.
 */
#include "Scene/SlushyChooseCupCover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Scene/SlushyCreate.h"
#include "Widget/CircleScrollView.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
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

class ProbeChooseCupCover : public SlushyChooseCupCover {
public:
    using BaseScene::_topRightButton;
};

constexpr float kRadiansPerDegree = 0.017453292f;

class SlushyChooseCupCoverTest : public testsupport::GameSceneFixture {
protected:
    ProbeChooseCupCover* runChooser() {
        engine::Scene* scene = BaseScene::createScene<ProbeChooseCupCover>(false);
        runScene(scene);
        chooser = static_cast<ProbeChooseCupCover*>(scene->getChildren().front());
        // The wheel is found through the node tree. at(0) throws if there is none, which fails the
        // test here instead of at a null pointer later.
        wheel = testsupport::nodesUnder<CircleScrollView>(chooser).at(0);
        return chooser;
    }
    // The chooser once the table is up and the opening spin is over.
    ProbeChooseCupCover* runReadyChooser() {
        runChooser();
        testsupport::advance(2.0);
        engine::AudioPlayer::getInstance()->clearRecords();
        return chooser;
    }
    // The wheel's item with that tag (lid tag + 1).
    Node* item(int tag) const { return wheel->getChildByTag(tag); }
    // The world point on the wheel's circle at that angle (degrees from the bottom, clockwise).
    Vec2 onCircle(float degrees) const {
        const float radians = degrees * kRadiansPerDegree;
        // These are the wheel's own coordinates, with 230 as its radius: 0 degrees gives (0,
        // -230), the bottom; 90 gives (-230, 0), the left; 180 gives (0, 230), the top. A touch
        // needs world coordinates, hence the conversion, which in turn needs the wheel to be
        // alive.
        return wheel->convertToWorldSpace({-230 * std::sin(radians), -230 * std::cos(radians)});
    }
    // The item standing nearest the top of the wheel.
    Node* topItem() const {
        Node* best = nullptr;
        for (Node* child : wheel->getChildren()) {
            // Hidden children are passed over, and on equal heights the first one met stays. With
            // no visible child the result is null.
            if (child->isVisible() && (!best || child->getPositionY() > best->getPositionY())) best = child;
        }
        return best;
    }
    std::vector<Node*> chosenLids() const {
        // Tag 123 marks a lid taken off the wheel. The wheel's own items are not direct children
        // of the chooser and so do not count.
        return testsupport::nodesUnder<Node>(
            chooser, [this](const Node* node) { return node->getParent() == chooser && node->getTag() == 123; });
    }

    ProbeChooseCupCover* chooser = nullptr;
    CircleScrollView* wheel = nullptr;
};

TEST_F(SlushyChooseCupCoverTest, TheWheelOfTwentyLidsTurnsInItsWindowAndTheChosenCupGrowsOnTheTable) {
    useScreen({768, 1024});  // 720 x 960: the design area 40 in from the left
    AppManager::getInstance()->setSlushyCupIndex(13);
    runChooser();
    engine::Sprite* frame = testsupport::spriteShowing(chooser, "select_lid0.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPosition(), Vec2(360, 480));
    EXPECT_EQ(frame->getLocalZOrder(), 6);
    auto* window = dynamic_cast<engine::ClippingNode*>(wheel->getParent());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPosition(), Vec2(360, 480));
    EXPECT_EQ(window->getLocalZOrder(), 7);
    EXPECT_EQ(window->getAlphaThreshold(), 0.9f);
    EXPECT_TRUE(engine::PictureFinder::shows(static_cast<engine::Sprite*>(window->getStencil()), "select_lid1.png"));
    // Counted from the window, the wheel's parent: the top of the circle is 230 - 90 = 140 above
    // the window's origin and its bottom 320 below, so the lower part of the ring falls outside
    // the window.
    EXPECT_EQ(wheel->getPosition(), Vec2(0, -90));
    EXPECT_EQ(wheel->getLocalZOrder(), 10);
    EXPECT_EQ(wheel->getRadius(), 230);
    // The band from 165 to 295 reaches 65 to either side of the radius of 230, so a drag along
    // onCircle runs through its middle.
    EXPECT_EQ(wheel->getNearDistance(), 165);
    EXPECT_EQ(wheel->getFarDistance(), 295);
    for (int tag = 0; tag < 20; ++tag) {
        auto* lid = dynamic_cast<engine::Sprite*>(item(tag));
        ASSERT_NE(lid, nullptr) << "tag " << tag;
        EXPECT_TRUE(engine::PictureFinder::shows(lid, "cup_on" + std::to_string(tag + 1) + ".png"));
        EXPECT_EQ(lid->getScale(), 0.6f);
    }
    engine::Sprite* table = testsupport::spriteShowing(chooser, "table_slushy.png");
    EXPECT_EQ(table->getPosition(), Vec2(40 + 300, -100));
    EXPECT_EQ(testsupport::spriteShowing(chooser, "cup_down13.png"), nullptr) << "the cup waits for the table";

    // The steps follow one another: 0.55 s in, the table is up and the cup is there without its
    // shadow; at 0.9 s the cup has its full size and the shadow has joined it.
    testsupport::advance(0.55);
    EXPECT_EQ(table->getPosition(), Vec2(340, 100));
    engine::Sprite* cup = testsupport::spriteShowing(chooser, "cup_down13.png");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->getPosition(), Vec2(360, 340));
    EXPECT_EQ(cup->getLocalZOrder(), 5);
    EXPECT_EQ(testsupport::spriteShowing(chooser, "cup_shadow.png"), nullptr);
    testsupport::advance(0.35);
    EXPECT_EQ(cup->getScale(), 0.8f);
    engine::Sprite* shadow = testsupport::spriteShowing(chooser, "cup_shadow.png");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getPosition(), Vec2(360 - 45, 340 - 100));
    EXPECT_EQ(shadow->getLocalZOrder(), 4);
    EXPECT_EQ(testsupport::countAudioCalls("music"), 0) << "the music goes on from the cup chooser";
}

TEST_F(SlushyChooseCupCoverTest, TheOpeningSpinChoosesNothing) {
    runChooser();
    testsupport::advance(2.0);
    EXPECT_EQ(topItem(), item(17)) << "the spin ends with lid 18 on top";
    EXPECT_TRUE(chosenLids().empty());
    // Index 1 is also what lid 1 would store, so the empty list of chosen lids is the firmer sign
    // that nothing was picked.
    EXPECT_EQ(AppManager::getInstance()->getSlushyCoverIndex(), 1) << "the default, untouched";
    EXPECT_TRUE(wheel->getEnable());
    EXPECT_EQ(chooser->_topRightButton->getScale(), 0.0f);
}

TEST_F(SlushyChooseCupCoverTest, ATappedLidFliesFromTheTopOfTheWheelOntoTheCup) {
    runReadyChooser();
    // The wheel turned 3 degrees on: the lid on top stands at 183 degrees.
    testsupport::drag(onCircle(180), onCircle(183), 3);
    Node* lid = item(17);
    ASSERT_NE(lid, nullptr);
    testsupport::tap(testsupport::centreOf(lid));
    testsupport::advance(0.2);
    ASSERT_EQ(chosenLids().size(), 1u);
    auto* flying = static_cast<engine::Sprite*>(chosenLids()[0]);
    EXPECT_TRUE(engine::PictureFinder::shows(flying, "cup_on18.png"));
    EXPECT_EQ(flying->getLocalZOrder(), 11);
    EXPECT_EQ(AppManager::getInstance()->getSlushyCoverIndex(), 18) << "the tag plus one";
    // The lid stays on the wheel, only transparent, and is shown again later in the same test.
    // What flies is a sprite of its own.
    EXPECT_EQ(lid->getOpacity(), 0) << "the lid has left the wheel";
    EXPECT_FALSE(wheel->getEnable());

    testsupport::advance(0.8);
    EXPECT_NEAR(flying->getPositionX(), 320, 1e-3);
    EXPECT_NEAR(flying->getPositionY(), 480, 1e-3) << "on the cup";
    EXPECT_EQ(flying->getScale(), 0.85f);
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
    const std::vector<engine::ParticleSystem*> sparkles = testsupport::particlesOn(flying);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->getFileName(), "010write.plist");

    // The wheel waits until the lid is back on it.
    EXPECT_FALSE(wheel->getEnable());
    // This tap falls while the wheel is disabled and is not kept for later: 0.35 s on, the wheel
    // is enabled again, yet the stored number is still 18.
    testsupport::tap(testsupport::centreOf(item(16)));
    testsupport::advance(0.35);
    EXPECT_EQ(lid->getOpacity(), 255);
    EXPECT_TRUE(wheel->getEnable());
    EXPECT_EQ(AppManager::getInstance()->getSlushyCoverIndex(), 18) << "the tap while it rested did nothing";
    testsupport::advance(0.2);
    EXPECT_EQ(chooser->_topRightButton->getScale(), 1.0f) << "next is out";
}

TEST_F(SlushyChooseCupCoverTest, ASecondLidReplacesTheFirstOnTheCupAndNextShowsOnce) {
    runReadyChooser();
    engine::ImageButton* next = chooser->_topRightButton;
    testsupport::tap(testsupport::centreOf(item(17)));
    // Covers the flight, the lid's return to the wheel and next coming out, so that the second
    // choice starts from rest.
    testsupport::advance(1.5);
    ASSERT_EQ(next->getScale(), 1.0f);

    testsupport::tap(testsupport::centreOf(item(16)));
    testsupport::advance(0.3);
    // With the second lid still on its way there is one chosen lid, so the first went at the new
    // choice and not at the landing.
    ASSERT_EQ(chosenLids().size(), 1u);
    EXPECT_TRUE(engine::PictureFinder::shows(static_cast<engine::Sprite*>(chosenLids()[0]), "cup_on17.png"));
    EXPECT_EQ(AppManager::getInstance()->getSlushyCoverIndex(), 17);
    testsupport::advance(0.7);
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u) << "next already shows";
    EXPECT_EQ(chosenLids().size(), 1u);

    // Next leads on to the slush machine.
    testsupport::tap(testsupport::centreOf(next));
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    testsupport::step();
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    EXPECT_NE(dynamic_cast<SlushyCreate*>(running->getChildren().front()), nullptr);
}

// The wheel below the window: a drag along the ring there turns it, though no lid shows there to
// be tapped.
TEST_F(SlushyChooseCupCoverTest, ADragAlongTheRingBelowTheWindowTurnsTheWheelAndATapThereChoosesNothing) {
    runReadyChooser();
    ASSERT_EQ(topItem(), item(17));
    const Vec2 lidOnTop = item(17)->getPosition();
    // Runs across the bottom of the circle, from 15 degrees on its right to 15 on its left, both
    // ends about 222 below the wheel's centre. The whole drag gives a single slide loop.
    testsupport::drag(onCircle(-15), onCircle(15), 10);
    EXPECT_NE(item(17)->getPosition(), lidOnTop) << "the wheel has turned";
    EXPECT_EQ(testsupport::countAudioCalls("loop 22_Cover_Slide.mp3"), 1);

    testsupport::tap(onCircle(0));
    // Long enough for a flight to start and land, so the empty list is not a matter of looking too
    // soon.
    testsupport::advance(1.5);
    EXPECT_TRUE(chosenLids().empty());
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 0);
    EXPECT_EQ(AppManager::getInstance()->getSlushyCoverIndex(), 1);
}

// The lid is stored at the choice: next leads on while it still flies.
TEST_F(SlushyChooseCupCoverTest, NextLeadsOnDuringALidsFlightWithThatLidStored) {
    runReadyChooser();
    testsupport::tap(testsupport::centreOf(item(17)));
    testsupport::advance(1.5);
    testsupport::tap(testsupport::centreOf(item(16)));
    testsupport::advance(0.3);
    ASSERT_FALSE(wheel->getEnable()) << "the lid flies";
    testsupport::tap(testsupport::centreOf(chooser->_topRightButton));
    testsupport::step();
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    EXPECT_NE(dynamic_cast<SlushyCreate*>(running->getChildren().front()), nullptr);
    EXPECT_EQ(AppManager::getInstance()->getSlushyCoverIndex(), 17);
}

// Next pressed by a second finger while the first turns the wheel: the scene goes, and the first
// finger's lift is never heard, yet the slide sound stops with the wheel.
TEST_F(SlushyChooseCupCoverTest, LeavingWhileAFingerTurnsTheWheelStopsTheSlideSound) {
    runReadyChooser();
    testsupport::tap(testsupport::centreOf(item(17)));
    testsupport::advance(1.5);
    engine::AudioPlayer::getInstance()->clearRecords();

    // Where the finger is, worked out while the wheel is still there.
    const Vec2 finger = onCircle(175);
    PlatformInput::touchBegan(0, onCircle(170));
    PlatformInput::touchMoved(0, finger);
    const std::vector<std::string> calls = testsupport::audioCalls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].rfind("loop 22_Cover_Slide.mp3 #", 0), 0u) << calls[0];
    // The record ends in # and a mark for that one loop, so the later count of "stop " + slideLoop
    // looks for the end of this very sound.
    const std::string slideLoop = calls[0].substr(calls[0].find('#'));
    testsupport::tap(testsupport::centreOf(chooser->_topRightButton), 1);
    EXPECT_EQ(testsupport::countAudioCalls("stop"), 0) << "the finger still turns it";
    testsupport::advance(0.6);
    // The fade is over by now, and draining the pool lets go of objects still held there, so the
    // lid chooser is gone before its stop is counted.
    testsupport::drainPool();
    EXPECT_NE(dynamic_cast<SlushyCreate*>(engine::SceneManager::getInstance()->getRunningScene()->getChildren().front()),
              nullptr);
    EXPECT_EQ(testsupport::countAudioCalls("stop " + slideLoop), 1) << "gone with the lid chooser";
    // The lift arrives after the wheel is gone and must not add a second stop. It uses the point
    // saved earlier, since onCircle would read a wheel that no longer exists.
    PlatformInput::touchEnded(0, finger);
    EXPECT_EQ(testsupport::countAudioCalls("stop"), 1);
}

}  // namespace
