/*
 * Presses and lifts a finger on 100 x 100 owners and counts the taps their components report. A
 * touch is accepted or refused when it begins, by the box and the enabled switch, and becomes a
 * tap when it ends, if it has not travelled too far.
 */
#include "Model/ComponentTouch.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/events/PlatformInput.h"
#include "game/Model/ComponentFixture.h"
#include "support/TouchInput.h"

namespace {

using engine::PlatformInput;
using engine::Vec2;

const Vec2 kCentre(320, 480);

class ComponentTouchTest : public testsupport::ComponentFixture {
protected:
    // The callback holds a reference to `taps`, so the counter has to outlive the touches sent to
    // this target.
    ComponentTouch* addTapTarget(const Vec2& position, int& taps) {
        engine::Node* owner = addOwner(position, {100, 100});
        auto* touch = ComponentBase::create<ComponentTouch>();
        owner->addComponent(touch);
        touch->setTouchInCallback([&taps] { ++taps; });
        return touch;
    }

    // A finger down at `from` that lifts at `from + travel`.
    static void press(const Vec2& from, const Vec2& travel) { testsupport::drag(from, from + travel, 1); }
};

TEST_F(ComponentTouchTest, AFingerThatEndsUnderFifteenPointsAwayInBothDirectionsTaps) {
    struct Row {
        Vec2 travel;
        bool taps;
    };
    // The limit holds for each axis, not for the distance: (14.9, 14.9) is about 21 points long
    // and still taps, while (14.9, 15) fails on y alone. Exactly 15 is already too far.
    const std::vector<Row> rows = {
        {{0, 0}, true},       {{14.9f, 14.9f}, true}, {{-14.9f, -14.9f}, true}, {{14.9f, -14.9f}, true},
        {{15, 0}, false},     {{-15, 0}, false},      {{0, 15}, false},         {{0, -15}, false},
        {{14.9f, 15}, false}, {{40, 40}, false},
    };
    int taps = 0;
    addTapTarget(kCentre, taps);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "travel " << row.travel.x << ", " << row.travel.y);
        taps = 0;
        press(kCentre, row.travel);
        EXPECT_EQ(taps, row.taps ? 1 : 0);
    }
}

TEST_F(ComponentTouchTest, OnlyTouchesThatBeginInTheBoxCountAndTheBoxIsTakenOnce) {
    int taps = 0;
    ComponentTouch* touch = addTapTarget(kCentre, taps);
    press(kCentre + Vec2(51, 0), {-40, 0});
    EXPECT_EQ(taps, 0) << "began outside, ended inside";
    press(kCentre + Vec2(-50, 50), {0, 0});
    EXPECT_EQ(taps, 1) << "the box's edges count";

    // The box came from the content size at the first touch; growing the owner changes nothing.
    touch->getOwner()->setContentSize({400, 400});
    // A box taken anew from the 400 x 400 size would reach 200 points and include this touch; the
    // one in use still ends at 50.
    press(kCentre + Vec2(120, 0), {0, 0});
    EXPECT_EQ(taps, 1);

    touch->setBoundingBox(engine::Rect(100, 100, 10, 10));
    // The owner's space has its origin at the owner's position, so this is the middle of a box
    // running from 100 to 110 on both axes.
    press(kCentre + Vec2(105, 105), {0, 0});
    EXPECT_EQ(taps, 2) << "a box set by the scene, in the owner's space";
}

TEST_F(ComponentTouchTest, SwitchingOffAfterTheTouchBeganStillLetsThatTapThrough) {
    int taps = 0;
    ComponentTouch* touch = addTapTarget(kCentre, taps);
    PlatformInput::touchBegan(0, kCentre);
    touch->setEnabled(false);
    PlatformInput::touchEnded(0, kCentre);
    EXPECT_EQ(taps, 1);
    // This touch begins while the component is off, so the count stays at 1.
    testsupport::tap(kCentre);
    EXPECT_EQ(taps, 1);
}

TEST_F(ComponentTouchTest, TwoTargetsEachTestTheirOwnBoxAndBothGetATouchOnBoth) {
    int leftTaps = 0, rightTaps = 0;
    addTapTarget({300, 480}, leftTaps);
    addTapTarget({360, 480}, rightTaps);
    // The boxes span x 250 to 350 and 310 to 410. 330 is in both, and neither target keeps the
    // touch from the other; 260 is in the left one alone.
    testsupport::tap({330, 480});
    EXPECT_EQ(leftTaps, 1);
    EXPECT_EQ(rightTaps, 1);
    testsupport::tap({260, 480});
    EXPECT_EQ(leftTaps, 2);
    EXPECT_EQ(rightTaps, 1);
}

}  // namespace
