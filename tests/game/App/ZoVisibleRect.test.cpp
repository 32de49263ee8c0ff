/*
 * Checks how a 640 x 960 design space is fitted to screens of other shapes, and where design
 * points land after the fit. Tests that need a layout go through setUpScreen, which installs a
 * view and then computes the layout, and they compare the results with tables worked out by hand.
 * The layout is shared static state, so it carries over from one table row to the next until a new
 * set-up replaces it or reset clears it.
 */
#include "App/ZoVisibleRect.h"

#include <gtest/gtest.h>

#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Size;
using engine::Vec2;
using namespaceZo::ZoVisibleRect;

constexpr Size kDesign{640, 960};

class ZoVisibleRectTest : public testsupport::EngineFixture {
protected:
    // The layout outlives the fixture object, so it is cleared here; otherwise a test that expects
    // zeros before set-up could read the previous test's numbers.
    void TearDown() override {
        ZoVisibleRect::reset();
        EngineFixture::TearDown();
    }

    // Installs a view of that screen, as the launch has it, and sets the layout up for it.
    engine::GLView* setUpScreen(const Size& frame) {
        engine::GLView* view = engine::GLView::createWithFrameSize("screen", frame);
        engine::SceneManager::getInstance()->setGLView(view);
        // Runs after setGLView because the set-up also gives the current view its design
        // resolution and policy, which the tests read back from `view`.
        ZoVisibleRect::setupVisibleRect(frame, kDesign);
        return view;
    }
};

TEST_F(ZoVisibleRectTest, FitsTheDesignSpaceToEveryScreenShape) {
    struct Case {
        Size frame;
        Size real;
        Vec2 offset;
    };
    // The side that is too short for the screen's shape grows and the offset is half the growth.
    // For 1080 x 1920, 1920 * 640 / 1080 = 1137.8, rounded to 1138, and (1138 - 960) / 2 = 89.
    // Rounding comes before halving: 1387 gives 213.5.
    const Case cases[] = {
        {{640, 960}, {640, 960}, {0, 0}},      {{1080, 1920}, {640, 1138}, {0, 89}},
        {{720, 1280}, {640, 1138}, {0, 89}},   {{768, 1024}, {720, 960}, {40, 0}},
        {{1536, 2048}, {720, 960}, {40, 0}},   {{1080, 2340}, {640, 1387}, {0, 213.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << " x " << c.frame.height);
        engine::GLView* view = setUpScreen(c.frame);
        EXPECT_EQ(ZoVisibleRect::getRealDesignSize(), c.real);
        EXPECT_EQ(ZoVisibleRect::getDesignOffset(), c.offset);
        EXPECT_EQ(view->getDesignResolutionSize(), c.real);
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
        // The real design size has the screen's shape, so the whole screen is drawn on.
        EXPECT_NEAR(view->getViewport().size.width, c.frame.width, 1.0f);
        // The one-pixel tolerance absorbs the rounded design size: 1920 / 1138 scales 640 to about
        // 1079.8, not 1080.
        EXPECT_NEAR(view->getViewport().size.height, c.frame.height, 1.0f);
    }
}

TEST_F(ZoVisibleRectTest, ReadsZerosBeforeSetUp) {
    EXPECT_EQ(ZoVisibleRect::getDesignOffset(), Vec2(0, 0));
    EXPECT_EQ(ZoVisibleRect::getRealDesignSize(), Size(0, 0));
    // Even with the top and left flags set, the point comes back unchanged instead of being
    // measured from a zero-height space.
    EXPECT_EQ(ZoVisibleRect::getRealPositionForDesignPosition({60, 900}, true, false, true, false), Vec2(60, 900));
}

TEST_F(ZoVisibleRectTest, AnchoredPointsKeepTheirDistanceToTheirEdges) {
    struct Case {
        Size frame;
        Vec2 design;
        bool top, bottom, left, right;
        Vec2 expected;
    };
    // Each axis is worked out alone. Top gives 1138 - (960 - 900) = 1078, right gives 720 - (640 -
    // 620) = 700, bottom and left keep the coordinate, and an axis without a flag adds the offset,
    // as in 480 + 89 = 569.
    const Case cases[] = {
        // 60 below the top of a 1138-high space, as 900 is 60 below the top of 960.
        {{1080, 1920}, {60, 900}, true, false, true, false, {60, 1078}},
        // 20 from the right edge of a 720-wide space.
        {{768, 1024}, {620, 480}, false, false, false, true, {700, 480}},
        {{768, 1024}, {20, 163}, false, true, true, false, {20, 163}},
        // No flag: inside the centred design area.
        {{720, 1280}, {320, 480}, false, false, false, false, {320, 569}},
        {{768, 1024}, {320, 480}, false, false, false, false, {360, 480}},
        {{720, 1280}, {570, 163}, false, true, false, true, {570, 163}},
        {{1080, 2340}, {70, 890}, true, false, true, false, {70, 1317}},
        {{1080, 2340}, {70, 890}, false, false, false, false, {70, 1103.5f}},
        // Top wins over bottom, left over right.
        {{1080, 1920}, {60, 900}, true, true, false, false, {60, 1078}},
        {{768, 1024}, {620, 480}, false, false, true, true, {620, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << " x " << c.frame.height << " (" << c.design.x << ", "
                                        << c.design.y << ")");
        setUpScreen(c.frame);
        EXPECT_EQ(ZoVisibleRect::getRealPositionForDesignPosition(c.design, c.top, c.bottom, c.left, c.right),
                  c.expected);
        engine::Node* node = engine::Node::create();
        // Placing a node must agree with the point calculation for the same flags.
        ZoVisibleRect::setPosition(node, c.design.x, c.design.y, c.top, c.bottom, c.left, c.right);
        EXPECT_EQ(node->getPosition(), c.expected);
    }
}

TEST_F(ZoVisibleRectTest, OnAScreenOfExactlyTwoToThreeEveryFlagLeavesTheDesignPoint) {
    for (const Size frame : {Size(640, 960), Size(1280, 1920)}) {
        setUpScreen(frame);
        // The four low bits stand for top, bottom, left and right, so 0 to 15 covers every
        // combination; 5 is top with left.
        for (int flags = 0; flags < 16; ++flags) {
            SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height << " flags " << flags);
            EXPECT_EQ(ZoVisibleRect::getRealPositionForDesignPosition({123, 456}, flags & 1, flags & 2, flags & 4,
                                                                      flags & 8),
                      Vec2(123, 456));
        }
    }
}

TEST_F(ZoVisibleRectTest, ResetForgetsTheLayout) {
    // This screen gives a non-zero offset (40, 0), so the zeros below can only come from the
    // reset.
    setUpScreen({768, 1024});
    ZoVisibleRect::reset();
    EXPECT_EQ(ZoVisibleRect::getDesignOffset(), Vec2(0, 0));
    EXPECT_EQ(ZoVisibleRect::getRealDesignSize(), Size(0, 0));
}

}  // namespace
