/*
 * Drives a wheel of items with simulated touches and frames, and checks where the items come to
 * rest, which of them show, which sounds play and what the select callback receives. The top of
 * the wheel is 180 degrees; items stand 40 degrees apart and show from 60 to 300. Tests start from
 * addWheel(), with item 0 at the bottom, or from addWheelAtRest(), with item 17 on top. A finished
 * turn is recognised by an entry in selected, so that list must be empty before finishTurn() is
 * called.
 */
#include "Widget/CircleScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/Scene.h"
#include "game/GameSceneFixture.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::PlatformInput;
using engine::Vec2;

constexpr int kItemCount = 20;
constexpr float kPi = 3.14159265f;
constexpr float kDegrees = kPi / 180.0f;
// Where the wheel's origin lies on the screen: it sits below the middle of a window node, as the
// lid chooser's wheel sits in its window.
const Vec2 kWindowPosition(320, 600);
const Vec2 kWheelInWindow(0, -90);
// Comes to (320, 510). It must be defined after the two constants it adds, because objects in one
// source file that need run-time set-up are initialised in the order they are defined.
const Vec2 kWheelCentre = kWindowPosition + kWheelInWindow;
const char* const kSlideLoop = "loop 22_Cover_Slide.mp3";

// The item's angle on the wheel, radians from the bottom, clockwise, in [0, 2 pi).
float angleOf(const engine::Node* item) {
    const Vec2& p = item->getPosition();
    // With both signs flipped, (0, -100) gives 0 and (-100, 0) gives 90 degrees. Points on the
    // right-hand half come out negative and are moved up by a full turn, so (100, 0) gives 270.
    const float angle = std::atan2(-p.x, -p.y);
    return angle < 0 ? angle + 2 * kPi : angle;
}

// The world point at that angle and distance from the wheel's origin.
Vec2 onWheel(float radians, float distance) {
    // The inverse of angleOf(): 90 degrees at 100 points gives (220, 510), straight left of the
    // origin.
    return kWheelCentre + Vec2(-distance * std::sin(radians), -distance * std::cos(radians));
}

class CircleScrollViewTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        scene = runScene();
        window = engine::Node::create();
        window->setPosition(kWindowPosition);
        scene->addChild(window);
    }

    // A fresh wheel of 20 items 50 x 50, centred on their points and tagged with their index, that
    // writes down what each select callback got.
    CircleScrollView* addWheel() {
        if (wheel) wheel->removeFromParent();
        items.clear();
        selected.clear();
        wheel = CircleScrollView::create();
        wheel->setPosition(kWheelInWindow);
        window->addChild(wheel);
        for (int i = 0; i < kItemCount; ++i) {
            engine::Node* item = engine::Node::create();
            item->setContentSize({50, 50});
            item->setAnchorPoint({0.5f, 0.5f});
            item->setTag(i);
            wheel->pushCustomItem(item);
            items.push_back(item);
        }
        // A turn that no tap started passes no item; -1 stands for that and cannot clash with the
        // tags 0 to 19.
        wheel->setSelectItemCallback([this](engine::Node* item) { selected.push_back(item ? item->getTag() : -1); });
        return wheel;
    }

    // A fresh wheel after the lid chooser's opening spin: head 13, item 17 on top.
    CircleScrollView* addWheelAtRest() {
        addWheel();
        wheel->scrollItemTo(2, 2 * kPi);
        testsupport::step(100);
        // Drops the -1 that the spin reported, or finishTurn() would return at once.
        selected.clear();
        return wheel;
    }

    std::vector<int> shownItems() const {
        std::vector<int> shown;
        for (const engine::Node* item : items) {
            if (item->isVisible()) shown.push_back(item->getTag());
        }
        return shown;
    }

    // Runs frames until the running turn has ended (at most 10 s).
    void finishTurn() {
        for (int frame = 0; frame < 600 && selected.empty(); ++frame) testsupport::step();
    }

    engine::Scene* scene = nullptr;
    engine::Node* window = nullptr;
    // Held by the window, not by this pointer, so it must be set to null once a test has dropped
    // the wheel; addWheel() calls into whatever it still points to.
    CircleScrollView* wheel = nullptr;
    std::vector<engine::Node*> items;
    std::vector<int> selected;
};

TEST_F(CircleScrollViewTest, PushedItemsStandEveryIntervalAndOnlyTheUpperOnesShow) {
    addWheel();
    // Items 2 to 7 stand at 80 to 280 degrees; their neighbours at 40 and 320 are too near the
    // bottom.
    EXPECT_EQ(shownItems(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(angleOf(items[i]), i * 40 * kDegrees, 1e-4) << "item " << i;
    EXPECT_EQ(items[4]->getParent(), wheel);
}

TEST_F(CircleScrollViewTest, TheOpeningSpinTurnsNinetyNineFramesAndRestsWithItemSeventeenOnTop) {
    addWheel();
    wheel->scrollItemTo(2, 2 * kPi);
    // At 0.05 radians a frame, 14 frames make 0.70, just over the 0.698 of an interval, and the
    // excess is dropped each time. Without that, 99 frames would leave item 13 at 0.063 instead of
    // 0.05.
    testsupport::step(99);
    EXPECT_TRUE(selected.empty()) << "still turning";
    // Seven whole intervals have gone by, fourteen frames each, and one frame more.
    EXPECT_NEAR(angleOf(items[13]), 0.05f, 1e-4);
    EXPECT_NEAR(angleOf(items[17]), 0.05f + 4 * 40 * kDegrees, 1e-4);

    // The last frame jumps straight to the resting place: item 13 goes from about 3 degrees to 20,
    // and item 17, four intervals on, to 180.
    testsupport::step();
    EXPECT_EQ(selected, std::vector<int>{-1}) << "no item was tapped";
    EXPECT_NEAR(angleOf(items[17]), kPi, 1e-4);
    EXPECT_NEAR(angleOf(items[13]), 20 * kDegrees, 1e-4);
    EXPECT_FALSE(items[2]->isVisible()) << "item 2 lies just past the bottom";
    EXPECT_EQ(shownItems(), (std::vector<int>{0, 14, 15, 16, 17, 18, 19})) << "60 to 300 degrees";

    testsupport::step(10);
    EXPECT_EQ(selected.size(), 1u) << "the turn is over";
}

TEST_F(CircleScrollViewTest, ATappedItemEndsExactlyOnTopWhateverTheWheelRestedAt) {
    // At rest item 13 stands at 20 degrees, so a drag of 19 brings it to 39, just short of a whole
    // interval, while -25 takes it back across the bottom.
    const float dragsDegrees[] = {0, 3, -3, 19, -25};
    for (float dragDegrees : dragsDegrees) {
        addWheelAtRest();
        wheel->scrollByAngel(dragDegrees * kDegrees);
        const std::vector<int> shown = shownItems();
        ASSERT_FALSE(shown.empty());
        for (int tapped : shown) {
            SCOPED_TRACE(testing::Message() << "drag " << dragDegrees << " degrees, tap item " << tapped);
            // Each tap turns the wheel, so every item gets a fresh wheel brought to the same
            // state; the one before the loop only told which items show.
            addWheelAtRest();
            wheel->scrollByAngel(dragDegrees * kDegrees);
            testsupport::tap(testsupport::centreOf(items[tapped]));
            finishTurn();
            EXPECT_EQ(selected, std::vector<int>{tapped});
            EXPECT_NEAR(angleOf(items[tapped]), kPi, 1e-4);
            EXPECT_TRUE(items[tapped]->isVisible());
        }
    }
}

TEST_F(CircleScrollViewTest, ATapAfterTurningTheOtherWayAlsoEndsOnTop) {
    addWheelAtRest();
    testsupport::tap(testsupport::centreOf(items[19]));
    finishTurn();
    ASSERT_NEAR(angleOf(items[19]), kPi, 1e-4);
    selected.clear();
    // Item 19 rests on top by now; the nudge puts it at 177 degrees, and the second turn must make
    // up exactly those 3.
    wheel->scrollByAngel(-3 * kDegrees);
    testsupport::tap(testsupport::centreOf(items[19]));
    finishTurn();
    EXPECT_EQ(selected, std::vector<int>{19});
    EXPECT_NEAR(angleOf(items[19]), kPi, 1e-4);
}

TEST_F(CircleScrollViewTest, ATapSaysWhichItemItChoseAndPlaysTheSelectSound) {
    addWheelAtRest();
    testsupport::tap(testsupport::centreOf(items[16]));
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 1);
    EXPECT_TRUE(std::any_of(log.records().begin(), log.records().end(),
                            [](const engine::LogRecord& record) { return record.text == "16"; }));
}

TEST_F(CircleScrollViewTest, OnlyTouchesBeginningInTheRingWhileTheWheelIsFreeAreTaken) {
    addWheelAtRest();
    // A taken touch turns the wheel as it moves, with the slide sound.
    const auto taken = [](const Vec2& at) {
        const int loopsBefore = testsupport::countAudioCalls(kSlideLoop);
        testsupport::drag(at, at + Vec2(0, 20), 1);
        return testsupport::countAudioCalls(kSlideLoop) > loopsBefore;
    };
    // Both edges of the ring belong to it: touches at 70 and 130 points are taken, those a tenth
    // of a point beyond either edge are not.
    const struct {
        float distance;
        bool taken;
    } rows[] = {{69.9f, false}, {70, true}, {130, true}, {130.1f, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "at " << row.distance << " points");
        EXPECT_EQ(taken(kWheelCentre + Vec2(-row.distance, 0)), row.taken);
    }

    const Vec2 inRing = kWheelCentre + Vec2(-100, 0);
    wheel->setEnable(false);
    EXPECT_FALSE(taken(inRing)) << "switched off";
    wheel->setEnable(true);
    wheel->scrollItemTo(5, kPi);
    testsupport::step();
    EXPECT_FALSE(taken(inRing)) << "while a turn runs";
    const std::vector<int> nothingYet = selected;
    testsupport::tap(testsupport::centreOf(items[17]));
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 0) << "a tap during a turn";
    finishTurn();
    EXPECT_TRUE(taken(inRing)) << "free again";
}

TEST_F(CircleScrollViewTest, AFingerThatEndsTenPointsAwayInEitherDirectionDoesNotTap) {
    const struct {
        Vec2 travel;
        bool taps;
    } rows[] = {{{9.9f, 0}, true}, {{0, 9.9f}, true}, {{10, 0}, false}, {{0, 10}, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "travel " << row.travel.x << ", " << row.travel.y);
        addWheelAtRest();
        const Vec2 start = testsupport::centreOf(items[16]);
        // No move is sent in between, so the distance from start to end alone decides, and 10
        // points is already too far.
        PlatformInput::touchBegan(0, start);
        PlatformInput::touchEnded(0, start + row.travel);
        // Where no tap counts, this runs all 600 frames, so a late callback would be noticed too.
        finishTurn();
        EXPECT_EQ(selected, row.taps ? std::vector<int>{16} : std::vector<int>{});
    }
}

TEST_F(CircleScrollViewTest, TheWheelFollowsAFingerGoingRoundItAndSnapsAtAWholeInterval) {
    // Item 2 starts at 80 degrees: plus 30 gives 110, minus 20 gives 60. In the last row a single
    // move of 50 passes the 40-degree interval and the remaining 10 are dropped, giving 120.
    const struct {
        const char* what;
        float fromDegrees;
        float toDegrees;
        int moves;
        float item2Degrees;
    } rows[] = {
        {"clockwise", 100, 130, 6, 110},
        {"counter-clockwise", 150, 130, 4, 60},
        {"one move past a whole interval drops the rest", 100, 150, 1, 120},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        addWheel();
        testsupport::drag(onWheel(row.fromDegrees * kDegrees, 100), onWheel(row.toDegrees * kDegrees, 100), row.moves);
        EXPECT_NEAR(angleOf(items[2]), row.item2Degrees * kDegrees, 1e-3);
        EXPECT_TRUE(selected.empty()) << "nothing snaps when a drag ends";
    }
}

TEST_F(CircleScrollViewTest, TheSlideSoundLoopsOncePerDragAndStopsWithIt) {
    addWheel();
    testsupport::drag(onWheel(100 * kDegrees, 100), onWheel(130 * kDegrees, 100), 6);
    EXPECT_EQ(testsupport::countAudioCalls(kSlideLoop), 1) << "later moves keep the one loop going";
    EXPECT_EQ(testsupport::audioCalls().back(), "stop #1");
    testsupport::drag(onWheel(100 * kDegrees, 100), onWheel(130 * kDegrees, 100), 6);
    EXPECT_EQ(testsupport::countAudioCalls(kSlideLoop), 2);
    EXPECT_EQ(testsupport::countAudioCalls("stop"), 2);
}

TEST_F(CircleScrollViewTest, AWheelDroppedMidDragStopsItsSlideSound) {
    addWheel();
    PlatformInput::touchBegan(0, onWheel(100 * kDegrees, 100));
    PlatformInput::touchMoved(0, onWheel(110 * kDegrees, 100));
    ASSERT_EQ(testsupport::countAudioCalls(kSlideLoop), 1);
    wheel->removeFromParent();
    wheel = nullptr;
    testsupport::drainPool();
    EXPECT_EQ(testsupport::countAudioCalls("stop"), 1);
    PlatformInput::touchEnded(0, onWheel(120 * kDegrees, 100));
    EXPECT_EQ(testsupport::countAudioCalls("stop"), 1);

    // A wheel dropped while nothing holds it has nothing to stop.
    addWheel();
    testsupport::drag(onWheel(100 * kDegrees, 100), onWheel(110 * kDegrees, 100), 1);
    wheel->removeFromParent();
    wheel = nullptr;
    testsupport::drainPool();
    // One stop comes from the wheel dropped mid-drag and one from the end of the second drag;
    // dropping the resting wheel adds none.
    EXPECT_EQ(testsupport::countAudioCalls("stop"), 2);
}

}  // namespace
