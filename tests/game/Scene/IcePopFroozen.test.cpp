/*
 * Runs the freezing step of the ice pop game on a simulated clock: touches go in, frames advance
 * by fixed times, then positions, parents, button state and recorded audio calls are compared. The
 * fixture opens the step in place of an empty scene and supplies the gestures that bring it up to
 * the start of freezing. The sequence is mould in, door shut, bar filled, pop out, snapshot into
 * AppManager, and the tests cut into it at different moments. Waits add up, so a changed wait in a
 * helper shifts what the later checks see.
 */
#include "Scene/IcePopFroozen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Scene/IcePopDecoration.h"
#include "Widget/IcePop.h"
#include "Widget/IcePopFreezer.h"
#include "Widget/IcePopMould.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/Model/ComponentFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::PlatformInput;
using engine::Vec2;
using engine::PictureFinder;

constexpr int kFruit1 = 3;
constexpr int kFruit2 = 7;
// From the set-up until the mould stands on the table and the hand points at the door.
constexpr double kEntrySeconds = 2.25;
// A door move, with a frame to spare.
constexpr double kDoorSeconds = 0.35;
// The freezer slides aside, the bar slides in and fills.
constexpr double kFreezingSeconds = 0.3 + 0.5 + 8.0 + 0.05;
// The door opens by itself, the mould vanishes, the pop grows to full size.
constexpr double kPopSeconds = 0.4 + 0.3 + 0.5 + 0.05;

// The freezing step with its fields in view.
class FroozenProbe : public IcePopFroozen {
public:
    using BaseScene::_topRightButton;
    using IcePopFroozen::_freezer;
    using IcePopFroozen::_mould;
    using IcePopFroozen::_progressBar;
    using IcePopFroozen::_progressTimer;
};

// Holds the running step and the shared gestures. tapDoor and dragMould take their points from the
// live nodes, so they still hit after the freezer slides or the mould changes parent.
class IcePopFroozenTest : public testsupport::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        AppManager* app = AppManager::getInstance();
        app->setIcePopCup(1);
        app->setIcePopFlavor1(kFruit1);
        app->setIcePopFlavor2(kFruit2);
        engine::Scene* step = BaseScene::createScene<FroozenProbe>(false);
        // In place of the fixture's empty scene.
        engine::SceneManager::getInstance()->replaceScene(step);
        testsupport::step();
        scene = step;
        // The cast is unchecked and holds because the probe is the scene's first child. The scene
        // keeps the node, so the pointer is good only while that scene lives.
        froozen = static_cast<FroozenProbe*>(step->getChildren().front());
    }

    // The freezer's one button.
    engine::ImageButton* door() const {
        for (Node* child : froozen->_freezer->getChildren()) {
            if (auto* button = dynamic_cast<engine::ImageButton*>(child)) return button;
        }
        return nullptr;
    }
    // The point is in the door's own space and is converted at each call, so the same numbers hit
    // the door open or shut. Another finger number allows a tap while finger 0 is still down.
    void tapDoor(int finger = 0) const { testsupport::tap(door()->convertToWorldSpace({130, 150}), finger); }
    // getPosition is relative to the parent, which changes when the mould goes in. Converting
    // through the current parent makes points from before and after comparable.
    Vec2 mouldOnScreen() const { return froozen->_mould->getParent()->convertToWorldSpace(froozen->_mould->getPosition()); }
    // A finger on the mould dragged by `delta`, over a few frames.
    void dragMould(const Vec2& delta, int finger = 0) const {
        const Vec2 from = mouldOnScreen();
        testsupport::drag(from, from + delta, 5, 1, finger);
    }
    // From the mould on the table to the middle of the drop area over the freezer.
    static Vec2 intoFreezer() { return Vec2(426, 480) - Vec2(111, 420); }
    // Being in is a matter of parentage, not position: during its glide the mould may already be
    // over the freezer and still count as outside.
    bool inFreezer() const { return froozen->_mould->getParent() == froozen->_freezer; }
    // Waits for the mould to arrive, then opens the door.
    void openDoorOnArrival() const {
        testsupport::advance(kEntrySeconds);
        tapDoor();
        testsupport::advance(kDoorSeconds);
    }
    // Puts the mould in the freezer and shuts the door: the freezing begins.
    void shutTheMouldIn() const {
        openDoorOnArrival();
        dragMould(intoFreezer());
        // The mould glides for 0.3 s before the freezer takes it. A tap before that would shut the
        // door with the mould still outside, and no freezing would start.
        testsupport::advance(0.35);
        tapDoor();
        testsupport::advance(kDoorSeconds);
    }
    int loops() const { return testsupport::countAudioCalls("loop 15_freezing.mp3"); }

    FroozenProbe* froozen = nullptr;
};

TEST_F(IcePopFroozenTest, TheFilledMouldArrivesBesideTheFreezerAndAHandPointsAtTheDoor) {
    EXPECT_FALSE(froozen->_topRightButton->isVisible());
    EXPECT_EQ(froozen->_progressBar->getPosition(), Vec2(-410, 800)) << "off the left edge";
    EXPECT_EQ(froozen->_progressTimer->getPercentage(), 0);
    const std::vector<std::string> filled{"7 at (0, 50) z 0", "3 at (0, -10) z 1", "7 at (0, -70) z 2",
                                          "3 at (0, -130) z 3"};
    testsupport::advance(kEntrySeconds);
    EXPECT_EQ(froozen->_freezer->getPosition(), Vec2(363, 480));
    EXPECT_EQ(froozen->_mould->getPosition(), Vec2(111, 420));
    Node* hint = froozen->getChildByName("switchfinger");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getPosition(), Vec2(440, 420));
    EXPECT_FALSE(froozen->_mould->getComponent("move")->isEnabled()) << "not before the door opens";
    bool stickIn = false;
    for (Node* child : froozen->_mould->getChildren()) stickIn = stickIn || PictureFinder::shows(child, "bangzi2.png");
    EXPECT_TRUE(stickIn);

    // The drag has two effects to tell apart: its touch removes the hand, while the disabled move
    // component keeps the mould at (111, 420) instead of (311, 420).
    dragMould({200, 0});
    EXPECT_EQ(froozen->getChildByName("switchfinger"), nullptr) << "any touch takes the hand away";
    testsupport::advance(0.1);
    EXPECT_EQ(froozen->_mould->getPosition(), Vec2(111, 420)) << "the door is shut";
}

TEST_F(IcePopFroozenTest, TheMouldGoesInTheDoorShutsItFreezesAndThePopComesOut) {
    openDoorOnArrival();
    EXPECT_TRUE(froozen->_mould->getComponent("move")->isEnabled());

    dragMould(intoFreezer());
    // The frame in which it goes in, after its 0.3 s glide.
    Vec2 beforeGoingIn = mouldOnScreen();
    int frames = 0;
    // The position is saved before each step, so after the loop it holds the last place before the
    // change of parent. The limit of 30 frames ends the loop if the mould never goes in, and the
    // assertion below reports that.
    for (; !inFreezer() && frames < 30; ++frames) {
        beforeGoingIn = mouldOnScreen();
        testsupport::step();
    }
    ASSERT_TRUE(inFreezer());
    // At 60 frames a second the 0.3 s glide takes 18 frames; one more for the handover gives 19,
    // with one either way allowed.
    EXPECT_NEAR(frames, 19, 1);
    EXPECT_EQ(froozen->_mould->getLocalZOrder(), 2) << "behind the front layers and the door";
    // The freezer has its own coordinates, so the mould needs a new local position at the
    // handover. A wrong one would show here as a jump on screen within a single frame.
    EXPECT_NEAR(mouldOnScreen().x, beforeGoingIn.x, 0.01);
    EXPECT_NEAR(mouldOnScreen().y, beforeGoingIn.y, 0.01);
    EXPECT_EQ(mouldOnScreen(), Vec2(426, 480));
    EXPECT_FLOAT_EQ(froozen->_mould->getScale(), 0.8f);
    EXPECT_FALSE(froozen->_mould->getComponent("move")->isEnabled());
    Node* hint = froozen->getChildByName("switchfinger");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getPosition(), Vec2(440, 750)) << "on the open door";

    tapDoor();
    testsupport::advance(kDoorSeconds);
    EXPECT_TRUE(froozen->_freezer->getIsAnimation()) << "locked while it freezes";
    testsupport::advance(0.3 + 0.5);
    EXPECT_EQ(froozen->_freezer->getPositionX(), 260);
    EXPECT_EQ(froozen->_progressBar->getPosition(), Vec2(320, 800));
    EXPECT_EQ(loops(), 1);
    testsupport::advance(4.0);
    EXPECT_NEAR(froozen->_progressTimer->getPercentage(), 50, 1);
    testsupport::advance(4.05);
    EXPECT_EQ(testsupport::countAudioCalls("stop"), 1) << "the loop stops with the marker's run";
    EXPECT_FALSE(froozen->_progressBar->isVisible());
    EXPECT_EQ(door()->getChildByName("door")->getOpacity(), 255) << "frosted over";

    // Stops 0.1 s short of the full 1.25 s to catch a snapshot or button that comes too early; the
    // next 0.1 s must bring both.
    testsupport::advance(kPopSeconds - 0.1);
    EXPECT_EQ(AppManager::getInstance()->getIcePopSprite(), nullptr) << "not before the pop is at full size";
    EXPECT_FALSE(froozen->_topRightButton->isVisible());
    testsupport::advance(0.1);
    EXPECT_FLOAT_EQ(froozen->_mould->getScale(), 0);
    engine::Sprite* snapshot = AppManager::getInstance()->getIcePopSprite();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->getContentSize(), engine::Size(420, 520));
    EXPECT_TRUE(froozen->_topRightButton->isVisible());
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);

    testsupport::advance(1.0);
    EXPECT_EQ(AppManager::getInstance()->getIcePopSprite(), snapshot) << "taken once";
    EXPECT_FLOAT_EQ(froozen->_topRightButton->getScale(), 1);
    EXPECT_EQ(loops(), 1);
    EXPECT_EQ(froozen->getChildByName("masklayer")->getOpacity(), 200);
    EXPECT_FALSE(froozen->_mould->getComponent("move")->isEnabled())
        << "the door's opening by itself leaves the mould where it is, under the veil";

    // At full size the lowest band fills the picture's width inside the outline.
    snapshot->setPosition(320, 480);
    froozen->addChild(snapshot, 50);
    auto picture = captureAround(snapshot, 420, 520);
    // The samples lie near opposite ends of the pop: (72, 432) must have the colour of fruit 3 and
    // (347, 87) that of fruit 7, so swapped bands or a pop captured too small would fail.
    EXPECT_TRUE(testsupport::near(testsupport::pixelAt(*picture, 72, 432), testsupport::colourAtCentreOf("ice3.png"), 2));
    EXPECT_TRUE(testsupport::near(testsupport::pixelAt(*picture, 347, 87), testsupport::colourAtCentreOf("ice7.png"), 2));
    snapshot->removeFromParent();

    // Next leads on to the decoration, which decorates this very pop.
    testsupport::tap(testsupport::centreOf(froozen->_topRightButton));
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    testsupport::advance(0.6);
    engine::Scene* next = engine::SceneManager::getInstance()->getRunningScene();
    auto* decoration = dynamic_cast<IcePopDecoration*>(next->getChildren().front());
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->getStage(), 1);
    EXPECT_EQ(AppManager::getInstance()->getIcePopSprite(), snapshot);
}

TEST_F(IcePopFroozenTest, ShuttingTheDoorWithTheMouldOutsideStartsNothing) {
    openDoorOnArrival();
    tapDoor();
    // The extra second is longer than the freezer's 0.3 s slide and the bar's 0.5 s together, so a
    // freezing begun by mistake would already show in the position and the sound.
    testsupport::advance(kDoorSeconds + 1.0);
    EXPECT_EQ(froozen->_freezer->getPositionX(), 363) << "the freezer stays";
    EXPECT_EQ(loops(), 0);
    EXPECT_FALSE(froozen->_freezer->getIsAnimation());

    dragMould(intoFreezer());
    testsupport::advance(0.5);
    EXPECT_EQ(froozen->_mould->getPosition(), Vec2(111, 420)) << "not draggable behind a shut door";

    tapDoor();
    testsupport::advance(kDoorSeconds);
    dragMould({100, 0});
    testsupport::advance(0.6);
    EXPECT_EQ(froozen->_mould->getPosition(), Vec2(111, 420)) << "dropped off the freezer, it glides back";
    dragMould(intoFreezer());
    testsupport::advance(0.35);
    EXPECT_TRUE(inFreezer());
}

TEST_F(IcePopFroozenTest, TheDoorIsLockedWhileThePopFreezes) {
    shutTheMouldIn();
    const float shut = door()->getPositionY();
    // Four rounds of 2 s make 8 s, which is over before the 8.85 s of freezing are. A tap that got
    // through would leave the door at another height.
    for (int i = 0; i < 4; ++i) {
        tapDoor();
        testsupport::advance(2.0);
        EXPECT_EQ(door()->getPositionY(), shut);
    }
    testsupport::advance(kFreezingSeconds - 8.0 + kPopSeconds);
    EXPECT_EQ(loops(), 1);
    EXPECT_NE(AppManager::getInstance()->getIcePopSprite(), nullptr);
}

// The mould once in the freezer stays there: a drop on the freezer with its door shut by another
// finger, and the door's opening by itself after the freezing, never make it draggable again.
TEST_F(IcePopFroozenTest, AMouldInTheFreezerFreezesWhenTheDoorShutsAndIsNeverDraggedOutAgain) {
    openDoorOnArrival();

    // One finger holds the mould over the freezer while the other shuts the door; then it lets go.
    const Vec2 from = mouldOnScreen();
    // The touches are sent one by one because dragMould would lift finger 0 at its end; here it
    // must stay down while finger 1 shuts the door.
    PlatformInput::touchBegan(0, from);
    testsupport::step();
    PlatformInput::touchMoved(0, from + intoFreezer());
    tapDoor(1);
    testsupport::advance(kDoorSeconds);
    PlatformInput::touchEnded(0, from + intoFreezer());
    testsupport::advance(0.35);
    ASSERT_TRUE(inFreezer()) << "behind the shut door";
    EXPECT_EQ(loops(), 0) << "the door shut before the mould was in";

    // Opening the door enables the mould's move component while the mould is outside. With the
    // mould inside, the same tap must leave it disabled.
    tapDoor();
    testsupport::advance(kDoorSeconds);
    EXPECT_FALSE(froozen->_mould->getComponent("move")->isEnabled()) << "it stays in the freezer";
    tapDoor();
    testsupport::advance(kDoorSeconds + 0.8);
    EXPECT_EQ(loops(), 1) << "shutting the door now freezes it";

    testsupport::advance(8.1 + kPopSeconds);
    ASSERT_NE(AppManager::getInstance()->getIcePopSprite(), nullptr);
    EXPECT_FALSE(froozen->_mould->getComponent("move")->isEnabled()) << "not under the veil";
    EXPECT_TRUE(inFreezer());
}

TEST_F(IcePopFroozenTest, TheMouldCannotBeGrabbedAgainWhileItGlidesIntoTheFreezer) {
    openDoorOnArrival();
    dragMould(intoFreezer());
    // 0.1 s is a third of the glide, so the second finger comes down on a moving mould. A grab
    // that took hold would pull it 300 to the left and keep it from arriving.
    testsupport::advance(0.1);
    dragMould({-300, 0}, 1);
    testsupport::advance(0.6);
    ASSERT_TRUE(inFreezer());
    EXPECT_EQ(mouldOnScreen(), Vec2(426, 480));
}

TEST_F(IcePopFroozenTest, ShuttingTheDoorAsItOpensByItselfFreezesNothingMore) {
    shutTheMouldIn();
    // 8.85 s and 0.35 s place the tap in the short gap after the door has opened by itself and
    // before the veil appears. The assertion guards that timing.
    testsupport::advance(kFreezingSeconds + kDoorSeconds);
    ASSERT_EQ(froozen->getChildByName("masklayer"), nullptr) << "the door is open and the veil not yet there";
    tapDoor();
    // These 10.45 s are enough for a whole second freezing and its pop. If the tap had started
    // one, there would be a second loop or a second IcePop child.
    testsupport::advance(kDoorSeconds + kFreezingSeconds + kPopSeconds);
    EXPECT_EQ(loops(), 1);
    int pops = 0;
    for (Node* child : froozen->getChildren()) pops += dynamic_cast<IcePop*>(child) != nullptr;
    EXPECT_EQ(pops, 1);
}

}  // namespace
