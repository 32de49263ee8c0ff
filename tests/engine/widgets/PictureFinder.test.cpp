/*
 * Builds small scenes by hand and asks PictureFinder, by picture file name, which node shows a
 * picture and where a tap would reach it. The touch queries take no root, so they answer for the
 * scene the fixture has set running, while the plain queries work on whatever node they are given.
 * A touch target has three outcomes: a node with its world point, no node with an empty problem
 * when no visible node shows the picture, or no node with a sentence saying why the visible one
 * cannot be reached. The cases take these in turn: order, visibility, clipping by a list,
 * covering, and the edge of the screen.
 */
#include "engine/widgets/PictureFinder.h"

#include <gtest/gtest.h>

#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Widget.h"
#include "support/DrawingFixture.h"

namespace {

using engine::PictureFinder;
using engine::Vec2;

// Two pictures on a 640 x 960 screen, nothing drawn.
class PictureFinderTest : public testsupport::DrawingFixture {
protected:
    // The base runs first, then its view is replaced by the 640 x 960 one that the off-screen case
    // and the full-screen mask's box are measured against. The pictures are added before any case
    // creates a node from them, and the scene runs last, in the new view.
    void SetUp() override {
        DrawingFixture::SetUp();
        engine::SceneManager* manager = engine::SceneManager::getInstance();
        manager->setGLView(engine::GLView::createWithFrameSize("finder test", {640, 960}));
        manager->getRenderer()->setDrawingEnabled(false);
        addPicture("cup.png", 20, 10, [](int, int) { return engine::Rgba(0, 0, 255, 255); });
        addPicture("lid.png", 8, 8, [](int, int) { return engine::Rgba(0, 255, 0, 255); });
        scene = runScene();
    }

    // Where a tap on the picture lands; (-1, -1) when it cannot be tapped.
    static Vec2 tapPoint(const std::string& picture) {
        // The node decides, not the point: without a node the point means nothing, so it is
        // replaced by one that lies off the screen and equals no expected position. The problem
        // text is dropped here; cases that check the reason call findTouchTarget themselves.
        const PictureFinder::TouchTarget target = PictureFinder::findTouchTarget(picture);
        return target.node ? target.worldPoint : Vec2(-1, -1);
    }

    engine::Scene* scene = nullptr;
};

TEST_F(PictureFinderTest, TellsWhichPictureANodeShows) {
    engine::Sprite* cup = engine::Sprite::create("cup.png");
    // The first picture is the normal one and the second the pressed one. The button is never
    // pressed here, so the second must not count as shown.
    engine::ImageButton* button = engine::ImageButton::create("lid.png", "cup.png");
    engine::ImageView* view = engine::ImageView::create("cup.png");
    EXPECT_TRUE(PictureFinder::shows(cup, "cup.png"));
    EXPECT_TRUE(PictureFinder::shows(button, "lid.png")) << "a button shows its normal picture until pressed";
    EXPECT_FALSE(PictureFinder::shows(button, "cup.png"));
    EXPECT_TRUE(PictureFinder::shows(view, "cup.png"));
    // A node without a picture, no node at all and a file that does not exist are all plain "no"
    // answers, so callers need not check beforehand.
    EXPECT_FALSE(PictureFinder::shows(engine::Node::create(), "cup.png"));
    EXPECT_FALSE(PictureFinder::shows(nullptr, "cup.png"));
    EXPECT_FALSE(PictureFinder::shows(cup, "no-such-file.png"));
}

TEST_F(PictureFinderTest, FindsTheNodeShowingAPictureDrawnLastAnywhereInASubtree) {
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    engine::Sprite* under = engine::Sprite::create("cup.png");
    // At z -1 the sprite is drawn before the button at z 0, so the button is the last one drawn.
    // It wins although it is hidden, because findShowing ignores visibility, unlike
    // findTouchTarget.
    holder->addChild(under, -1);
    engine::ImageButton* button = engine::ImageButton::create("cup.png");
    button->setVisible(false);
    holder->addChild(button);
    EXPECT_EQ(PictureFinder::findShowing(scene, "cup.png"), button) << "hidden nodes count";
    // The search includes the node it starts from, not just its children.
    EXPECT_EQ(PictureFinder::findShowing(under, "cup.png"), under);
    EXPECT_EQ(PictureFinder::findShowing(scene, "lid.png"), nullptr);
    EXPECT_EQ(PictureFinder::findShowing(nullptr, "cup.png"), nullptr);
}

TEST_F(PictureFinderTest, ATouchTargetIsTheCentreOfASpriteInWorldPoints) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 50);
    holder->setScale(2.0f);
    scene->addChild(holder);
    engine::Sprite* cup = engine::Sprite::create("cup.png");
    cup->setPosition(10, 5);
    holder->addChild(cup);
    const PictureFinder::TouchTarget target = PictureFinder::findTouchTarget("cup.png");
    EXPECT_EQ(target.node, cup);
    // The holder's scale applies to the child's offset before the holder's own position is added:
    // 100 + 2 * 10 = 120 and 50 + 2 * 5 = 60. The sprite's position is its middle, so no half size
    // enters the sum.
    EXPECT_EQ(target.worldPoint, Vec2(120, 60));
}

TEST_F(PictureFinderTest, FindsTheImagesOfButtonsAndImageViews) {
    engine::ImageButton* button = engine::ImageButton::create("cup.png");
    button->setPosition(30, 40);
    scene->addChild(button);
    engine::ImageView* view = engine::ImageView::create("lid.png");
    view->setPosition(60, 20);
    scene->addChild(view);
    // Both widgets are direct children of the unmoved scene and are anchored in their middle, so
    // the expected world points are simply their positions.
    EXPECT_EQ(tapPoint("cup.png"), Vec2(30, 40));
    EXPECT_EQ(tapPoint("lid.png"), Vec2(60, 20));
}

TEST_F(PictureFinderTest, TakesTheOneDrawnOnTop) {
    struct Case {
        const char* name;
        int firstZ;
        int secondZ;
        Vec2 expected;
    };
    // The first sprite stands at (10, 10) and the second at (50, 50), so the expected point names
    // the winner. With z 3 against 1 the first wins despite being added earlier; with equal z the
    // order of adding decides.
    const Case cases[] = {
        {"the later of equals", 0, 0, {50, 50}},
        {"the higher z", 3, 1, {10, 10}},
        {"a negative z goes under", -1, 0, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sprites left over from the previous case show the same picture and would compete with
        // the new pair.
        scene->removeAllChildren();
        engine::Sprite* first = engine::Sprite::create("cup.png");
        first->setPosition(10, 10);
        scene->addChild(first, c.firstZ);
        engine::Sprite* second = engine::Sprite::create("cup.png");
        second->setPosition(50, 50);
        scene->addChild(second, c.secondZ);
        EXPECT_EQ(tapPoint("cup.png"), c.expected);
    }
}

TEST_F(PictureFinderTest, SkipsWhatCannotBeSeen) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each receives
        // both nodes and changes just one property of one of them.
        void (*spoil)(engine::Widget* holder, engine::Sprite* cup);
    };
    const Case cases[] = {
        {"invisible", [](engine::Widget*, engine::Sprite* cup) { cup->setVisible(false); }},
        {"in an invisible holder", [](engine::Widget* holder, engine::Sprite*) { holder->setVisible(false); }},
        {"in a disabled widget", [](engine::Widget* holder, engine::Sprite*) { holder->setEnabled(false); }},
        {"scaled to nothing", [](engine::Widget*, engine::Sprite* cup) { cup->setScale(0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        engine::Widget* holder = engine::Widget::create();
        holder->setPosition(100, 100);
        scene->addChild(holder);
        engine::Sprite* cup = engine::Sprite::create("cup.png");
        holder->addChild(cup);
        // The same lookup must succeed before the change, so that the null afterwards can only
        // come from the change and not from a scene that was wrong from the start.
        ASSERT_NE(PictureFinder::findTouchTarget("cup.png").node, nullptr);
        c.spoil(holder, cup);
        const PictureFinder::TouchTarget target = PictureFinder::findTouchTarget("cup.png");
        EXPECT_EQ(target.node, nullptr);
        // An unseen picture is reported like an absent one, with no reason given. A reason is kept
        // for pictures that are visible but out of a tap's reach.
        EXPECT_EQ(target.problem, "") << "nothing visible shows it";
    }
}

TEST_F(PictureFinderTest, APictureNobodyShowsIsNotFound) {
    scene->addChild(engine::Sprite::create("cup.png"));
    // The first file exists but no node shows it; the second does not exist at all. Both give no
    // node.
    EXPECT_EQ(PictureFinder::findTouchTarget("lid.png").node, nullptr);
    EXPECT_EQ(PictureFinder::findTouchTarget("no-such-file.png").node, nullptr);
}

// A row of three 100-point buttons in a list 180 points wide: the third lies beyond its right edge.
TEST_F(PictureFinderTest, AnItemScrolledOutOfItsListCannotBeTapped) {
    engine::ListView* list = engine::ListView::create();
    list->setDirection(engine::ListView::Direction::Horizontal);
    list->setContentSize({180, 100});
    // The list's position is its lower-left corner, so it spans x 100 to 280. Its items start at x
    // 100, 200 and 300, which puts their centres at 150, 250 and 350, all at y 150.
    list->setPosition(100, 100);
    scene->addChild(list);
    addPicture("tile.png", 100, 100, [](int, int) { return engine::Rgba(255, 0, 0, 255); });
    addPicture("last.png", 100, 100, [](int, int) { return engine::Rgba(255, 255, 0, 255); });
    engine::ImageButton* first = engine::ImageButton::create("tile.png");
    list->pushBackCustomItem(first);
    list->pushBackCustomItem(engine::ImageButton::create("tile.png"));
    list->pushBackCustomItem(engine::ImageButton::create("last.png"));
    // No frame runs in this test, so the items are laid out explicitly before their positions are
    // asked for.
    list->refreshLayout();

    const PictureFinder::TouchTarget target = PictureFinder::findTouchTarget("last.png");
    EXPECT_EQ(target.node, nullptr);
    EXPECT_EQ(target.problem, "its centre (350, 150) lies outside the list that holds it, scrolled out of view");
    // Hiding the first item leaves the second as the one candidate for this picture. It reaches to
    // x 300, past the list's edge at 280, but its centre at 250 is inside, and the centre is what
    // decides.
    first->setVisible(false);
    EXPECT_EQ(tapPoint("tile.png"), Vec2(250, 150)) << "the second item's centre is in view, if not all of it";
}

TEST_F(PictureFinderTest, APictureCoveredByWhatTakesTheTouchCannotBeTapped) {
    struct Case {
        const char* name;
        engine::Node* (*cover)();
        const char* problem;
    };
    const Case cases[] = {
        {"a touchable widget",
         [] {
             // A widget is anchored in its middle, so 200 x 100 placed at (100, 100) gives the box
             // from (0, 50) to (200, 150) that the message names.
             engine::Widget* board = engine::Widget::create();
             board->setTouchEnabled(true);
             board->setContentSize({200, 100});
             board->setPosition(100, 100);
             // The cast fixes the lambda's return type. Left to deduce Widget*, the lambda would
             // not convert to the table's pointer to a function returning Node*.
             return static_cast<engine::Node*>(board);
         },
         "its centre (100, 100) is covered by a touchable widget whose box spans (0, 50) to (200, 150)"},
        {"a layer that swallows every touch",
         [] {
             engine::ColorLayer* mask = engine::ColorLayer::create(engine::Rgba(0, 0, 0, 128));
             engine::TouchListener* blocker = engine::TouchListener::create();
             // The mask is no widget; it covers because a swallowing listener is attached to it in
             // the scene graph, which is why the message speaks of a node that takes the touches.
             // It is given no size, so its box is the whole view.
             blocker->setSwallowTouches(true);
             blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
             mask->getEventDispatcher()->addSceneGraphListener(blocker, mask);
             return static_cast<engine::Node*>(mask);
         },
         "its centre (100, 100) is covered by a node that takes the touches whose box spans (0, 0) to (640, 960)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        engine::ImageButton* cup = engine::ImageButton::create("cup.png");
        cup->setPosition(100, 100);
        scene->addChild(cup);
        // The cover has the button's z and is added after it, so it lies on top. Added before the
        // button it would cover nothing.
        scene->addChild(c.cover());
        const PictureFinder::TouchTarget target = PictureFinder::findTouchTarget("cup.png");
        EXPECT_EQ(target.node, nullptr);
        EXPECT_EQ(target.problem, c.problem);
    }
}

TEST_F(PictureFinderTest, WhatDoesNotTakeTheTouchOrLiesUnderneathCoversNothing) {
    // This has the same box and touch setting as a board that would cover the button, but it is
    // added first and so lies underneath.
    engine::Widget* under = engine::Widget::create();
    under->setTouchEnabled(true);
    under->setContentSize({200, 100});
    under->setPosition(100, 100);
    scene->addChild(under);
    engine::ImageButton* cup = engine::ImageButton::create("cup.png");
    cup->setPosition(100, 100);
    scene->addChild(cup);
    // This one lies above the button and over its centre, but touch is off on a new widget and is
    // not switched on here, so touches pass through it.
    engine::Widget* glass = engine::Widget::create();
    glass->setContentSize({200, 100});
    glass->setPosition(100, 100);
    scene->addChild(glass);
    scene->addChild(engine::Sprite::create("lid.png"));
    EXPECT_EQ(PictureFinder::findTouchTarget("cup.png").node, cup);
}

TEST_F(PictureFinderTest, APictureWhoseCentreIsOffTheScreenCannotBeTapped) {
    engine::Sprite* cup = engine::Sprite::create("cup.png");
    // The view is 640 wide, so x 700 is out while y 100 is within range. One coordinate outside is
    // enough.
    cup->setPosition(700, 100);
    scene->addChild(cup);
    EXPECT_EQ(PictureFinder::findTouchTarget("cup.png").problem, "its centre (700, 100) is off the screen");
}

TEST_F(PictureFinderTest, ACoveredPictureGivesWayToACopyThatCanBeTapped) {
    engine::Sprite* free = engine::Sprite::create("cup.png");
    free->setPosition(300, 300);
    scene->addChild(free);
    // Added later than the free copy, this one is on top and would be the answer if it could be
    // tapped.
    engine::Sprite* covered = engine::Sprite::create("cup.png");
    covered->setPosition(100, 100);
    scene->addChild(covered);
    // The board spans (75, 75) to (125, 125). It covers the upper copy's centre and stays clear of
    // the free one at (300, 300), so the finder has to go on to the next candidate instead of
    // reporting the cover as the problem.
    engine::Widget* board = engine::Widget::create();
    board->setTouchEnabled(true);
    board->setContentSize({50, 50});
    board->setPosition(100, 100);
    scene->addChild(board);
    EXPECT_EQ(PictureFinder::findTouchTarget("cup.png").node, free);
}

TEST_F(PictureFinderTest, ListsEveryPictureATouchReachesTopmostFirst) {
    // The z values rise from 1 to 6 in the order of adding, and the result must run the other way.
    // Of the four picture nodes, the hidden one and the one under the board drop out, which leaves
    // the button at z 2 before this sprite at z 1.
    engine::Sprite* under = engine::Sprite::create("cup.png");
    under->setPosition(300, 300);
    scene->addChild(under, 1);
    engine::ImageButton* button = engine::ImageButton::create("lid.png");
    button->setPosition(100, 100);
    scene->addChild(button, 2);
    engine::Sprite* hidden = engine::Sprite::create("cup.png");
    hidden->setPosition(200, 200);
    hidden->setVisible(false);
    scene->addChild(hidden, 3);
    engine::Sprite* covered = engine::Sprite::create("lid.png");
    covered->setPosition(500, 500);
    scene->addChild(covered, 4);
    engine::Widget* board = engine::Widget::create();
    board->setTouchEnabled(true);
    board->setContentSize({50, 50});
    board->setPosition(500, 500);
    scene->addChild(board, 5);
    // A bare node on top of everything shows no picture and takes no touches, so it is neither
    // listed nor counted as a cover.
    scene->addChild(engine::Node::create(), 6);

    std::vector<engine::Node*> nodes;
    for (const PictureFinder::TouchTarget& target : PictureFinder::findTouchTargets()) {
        nodes.push_back(target.node);
        // Every listed node is a direct child of the scene and positioned by its middle, so its
        // world point must equal its position.
        EXPECT_EQ(target.worldPoint, target.node->getPosition());
    }
    EXPECT_EQ(nodes, (std::vector<engine::Node*>{button, under}));
}

}  // namespace
