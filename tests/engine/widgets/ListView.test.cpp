/*
 * Checks a list that lays its items out in a column or a row inside an inner container and scrolls
 * by moving that container. Most tests build a list, let a frame pass so that the pending layout
 * happens, scroll it by a timed call or a simulated drag, and then compare the container's
 * position, the items' positions or the touch journal. A column shows its top when the container
 * stands at list height minus content height and its bottom at 0; a row goes from 0 at its left
 * end to a negative x at its right end. The drawing tests at the end read pixels to check that
 * items are cut at the list's rectangle.
 */
#include "engine/widgets/ListView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/events/PlatformInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GLView.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ImageView.h"
#include "support/Pixels.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"
#include "WidgetTest.h"

namespace {

using engine::ListView;
using engine::PlatformInput;
using engine::Size;
using engine::Vec2;
using engine::Widget;
using Direction = engine::ListView::Direction;
using Lines = std::vector<std::string>;
using testsupport::advance;
using testsupport::step;

// Builds lists of plain widgets, which draw nothing: these tests judge positions and touch events,
// not pixels.
class ListViewTest : public WidgetTest {
protected:
    // The list joins the scene at once, so tests that build one per case remove it at the end of
    // the loop body; otherwise lists would pile up over the same area and compete for touches.
    ListView* list(Direction direction, const Vec2& lowerLeft, const Size& size, float margin) {
        ListView* l = ListView::create();
        l->setDirection(direction);
        l->setContentSize(size);
        l->setPosition(lowerLeft);
        l->setItemsMargin(margin);
        scene->addChild(l);
        return l;
    }

    // A touchable item of that size, named "item <index>".
    Widget* item(ListView* l, const Size& size) {
        Widget* w = Widget::create();
        w->setContentSize(size);
        w->setTouchEnabled(true);
        // The name is taken before the push, when the item count still equals the index the new
        // item will get.
        record(w, "item " + std::to_string(l->getItems().size()));
        l->pushBackCustomItem(w);
        return w;
    }

    // A column of 485 x 460 at (0, 0) holding seven touchable rows of 485 x 195, overlapping by 35.
    ListView* flavourColumn() {
        // The content is 7 * 195 - 6 * 35 = 1155 high, so the container travels between 460 - 1155
        // = -695 (top) and 0 (bottom). At the top, item 0 covers y 265..460, item 1 105..300 and
        // item 2 -55..140, which decides the item hit by the touches in the tests below.
        ListView* l = list(Direction::Vertical, Vec2::ZERO, Size(485, 460), -35);
        for (int i = 0; i < 7; ++i) item(l, Size(485, 195));
        return l;
    }

    // The scroll position, in the list's own space.
    static Vec2 inner(const ListView* l) { return l->getInnerContainer()->getPosition(); }
};

TEST_F(ListViewTest, LayoutPlacesItemsFromTheStartEdgeByTheirUnscaledSizesAndTheMargin) {
    struct ItemSpec {
        Size size;
        Vec2 anchor;
        float scale;
    };
    // The margin counts between items and not after the last. Three rows of 195 with -35 make 3 *
    // 195 - 2 * 35 = 515, and the container stands at 460 - 515 = -55. The first row's centre is
    // at 515 - 97.5 = 417.5, and each next one lies 195 - 35 = 160 lower. Content shorter than the
    // list is widened to the list's size. Items in a column line up at the left edge; those in a
    // row are centred vertically.
    struct Case {
        const char* what;
        Direction direction;
        Size listSize;
        float margin;
        std::vector<ItemSpec> items;
        Size innerSize;
        Vec2 innerPosition;
        // Where the anchor point lands, not the corner. In the last case the third item spans x
        // 330..390 and y 40..60, and its anchor (1, 1) puts its position at (390, 60).
        std::vector<Vec2> positions;
    } cases[] = {
        {"column of overlapping rows",
         Direction::Vertical,
         {485, 460},
         -35,
         {{{485, 195}, {0.5f, 0.5f}, 1}, {{485, 195}, {0.5f, 0.5f}, 1}, {{485, 195}, {0.5f, 0.5f}, 1}},
         {485, 515},
         {0, -55},
         {{242.5f, 417.5f}, {242.5f, 257.5f}, {242.5f, 97.5f}}},
        {"column of zero-size shelves spaced by the margin alone",
         Direction::Vertical,
         {540, 490},
         155,
         {{{0, 0}, {0.5f, 0.5f}, 1}, {{0, 0}, {0.5f, 0.5f}, 1}, {{0, 0}, {0.5f, 0.5f}, 1}, {{0, 0}, {0.5f, 0.5f}, 1},
          {{0, 0}, {0.5f, 0.5f}, 1}},
         {540, 620},
         {0, -130},
         {{0, 620}, {0, 465}, {0, 310}, {0, 155}, {0, 0}}},
        {"column shorter than the list starts at its top",
         Direction::Vertical,
         {200, 300},
         10,
         {{{100, 50}, {0, 0}, 1}, {{50, 40}, {1, 1}, 1}},
         {200, 300},
         {0, 0},
         {{0, 250}, {50, 240}}},
        {"row of scaled cups overlapping by 50, centred vertically",
         Direction::Horizontal,
         {495, 150},
         -50,
         {{{100, 120}, {0.5f, 0.5f}, 0.45f}, {{100, 120}, {0.5f, 0.5f}, 0}, {{100, 120}, {0.5f, 0.5f}, 0.45f}},
         {495, 150},
         {0, 0},
         {{50, 75}, {100, 75}, {150, 75}}},
        {"row wider than the list, mixed anchors",
         Direction::Horizontal,
         {300, 100},
         30,
         {{{120, 40}, {0, 0}, 1}, {{150, 100}, {0.5f, 0.5f}, 1}, {{60, 20}, {1, 1}, 1}},
         {390, 100},
         {0, 0},
         {{0, 30}, {225, 50}, {390, 60}}},
    };
    for (const Case& c : cases) {
        ListView* l = list(c.direction, {10, 20}, c.listSize, c.margin);
        std::vector<Widget*> items;
        for (const ItemSpec& spec : c.items) {
            Widget* w = Widget::create();
            w->setContentSize(spec.size);
            w->setAnchorPoint(spec.anchor);
            w->setScale(spec.scale);
            // A position no layout would produce, so the check before the first frame can tell
            // that pushing alone moves nothing.
            w->setPosition(0, -50);
            l->pushBackCustomItem(w);
            items.push_back(w);
        }
        // Pushing an item only leaves the layout pending. Until it runs, the inner container has
        // the list's own size.
        EXPECT_EQ(l->getInnerContainerSize(), c.listSize) << c.what << ": before the first visit";
        EXPECT_EQ(items[0]->getPosition(), Vec2(0, -50)) << c.what << ": before the first visit";

        step();
        EXPECT_EQ(l->getInnerContainerSize(), c.innerSize) << c.what;
        EXPECT_EQ(inner(l), c.innerPosition) << c.what;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->getPosition(), c.positions[i]) << c.what << ", item " << i;
        }
        l->removeFromParent();
    }
}

TEST_F(ListViewTest, ItemsKeepTheirPushOrderAndIndex) {
    ListView* l = flavourColumn();
    std::vector<Widget*> items = l->getItems();
    ASSERT_EQ(items.size(), 7u);
    // Changing the drawing order must not change the item order, which comes from the pushes.
    items[2]->setLocalZOrder(-5);
    EXPECT_EQ(l->getItems(), items);
    EXPECT_EQ(l->getIndex(items[6]), 6);
    EXPECT_EQ(l->getItem(3), items[3]);
    EXPECT_EQ(l->getItem(7), nullptr);
    // Anything that is not an item gives -1, here the list itself.
    EXPECT_EQ(l->getIndex(l), -1);

    items[0]->removeFromParent();
    // Indices close up as soon as an item leaves, without waiting for a frame.
    EXPECT_EQ(l->getIndex(items[6]), 5);

    Widget* placed = Widget::create();
    scene->addChild(placed);
    // This widget already has a parent, and the next push is null. Neither is taken, so the count
    // stays at the 6 left after the removal.
    l->pushBackCustomItem(placed);
    l->pushBackCustomItem(nullptr);
    EXPECT_EQ(l->getItems().size(), 6u);
    EXPECT_TRUE(log.contains("Assert failed:"));
}

TEST_F(ListViewTest, AScrollRequestLaysOutAtOnceAndALaterPushLaysOutAgain) {
    ListView* l = list(Direction::Vertical, Vec2::ZERO, Size(100, 100), 0);
    item(l, Size(100, 80));
    item(l, Size(100, 80));
    l->scrollToBottom(0.5f, false);
    // No frame has passed since the pushes: the scroll call had to do the layout itself, since it
    // needs the content height to know how far to go.
    EXPECT_EQ(l->getInnerContainerSize(), Size(100, 160));
    EXPECT_EQ(inner(l), Vec2(0, -60)) << "the first layout shows the top";

    // One frame more than the duration, because a scroll's first update happens at its start and
    // uses up no time.
    advance(0.5 + testsupport::kFrameSeconds);
    EXPECT_EQ(inner(l), Vec2(0, 0));
    // A third row below keeps the two shown ones where they are.
    Widget* third = item(l, Size(100, 80));
    step();
    EXPECT_EQ(l->getInnerContainerSize(), Size(100, 240));
    // The view stood 60 points below the top. The top is now at 100 - 240 = -140, and -140 + 60 =
    // -80 keeps the same rows in the same place, although the new bottom end is at 0.
    EXPECT_EQ(inner(l), Vec2(0, -80));
    EXPECT_EQ(third->getPosition(), Vec2(50, 40));
}

TEST_F(ListViewTest, AnItemThatChangesItsSizeOrLeavesIsLaidOutAgainAndLetGo) {
    ListView* l = list(Direction::Vertical, Vec2::ZERO, Size(100, 300), 10);
    Widget* first = item(l, Size(100, 80));
    // Keeps the row alive after its removal, so that its position and reference count can still be
    // read.
    engine::RefPtr<Widget> second(item(l, Size(100, 80)));
    Widget* third = item(l, Size(100, 80));
    step();
    // Rows fill downwards from 300: the third one's top is at 300 - 2 * (80 + 10) = 120 and its
    // centre at 80.
    EXPECT_EQ(third->getPosition(), Vec2(50, 80));

    first->setContentSize(Size(100, 120));
    step();
    // The first row now ends at 180, so the second spans 90..170 and the third 0..80.
    EXPECT_EQ(second->getPosition(), Vec2(50, 130));
    EXPECT_EQ(third->getPosition(), Vec2(50, 40)) << "the rows below make room";

    second->removeFromParent();
    step();
    EXPECT_EQ(third->getPosition(), Vec2(50, 130)) << "the row below closes up";
    // The one reference left is the test's own pointer.
    EXPECT_EQ(second->getReferenceCount(), 1u) << "the list let the removed row go";
    EXPECT_EQ(l->getItems(), (std::vector<Widget*>{first, third}));
}

TEST_F(ListViewTest, WithBounceOnADragPastAnEndPullsTheItemsHalfAsFarAndTheySpringBack) {
    // The column's inner container stands at -695 (its top end) and scrolls up to 0 (its bottom end).
    struct Case {
        const char* what;
        bool bounce;
        // From (240, 20) to y = 900 the finger travels 880 points, of which 695 reach the bottom
        // end. The remaining 185 count half, giving 92.5. Going back by 100 eases the pull by 50,
        // to 42.5. At the top end a pull of 200 gives -695 - 100 = -795.
        Vec2 from, past, to;  // the finger goes past the drag threshold first
        float heldY;          // while the finger is still down
        float restY;          // once it has lifted and the list has settled
    } cases[] = {
        {"pulled 185 points past its bottom end", true, {240, 20}, {240, 40}, {240, 900}, 92.5f, 0},
        {"pulled 200 points past its top end", true, {240, 400}, {240, 380}, {240, 200}, -795, -695},
        {"pulled back from past its end", true, {240, 20}, {240, 900}, {240, 800}, 42.5f, 0},
        {"without bounce, stopped at its end", false, {240, 20}, {240, 40}, {240, 900}, 0, 0},
    };
    for (const Case& c : cases) {
        ListView* l = flavourColumn();
        l->setBounceEnabled(c.bounce);
        EXPECT_EQ(l->isBounceEnabled(), c.bounce);
        step();
        PlatformInput::touchBegan(0, c.from);
        PlatformInput::touchMoved(0, c.past);
        PlatformInput::touchMoved(0, c.to);
        EXPECT_FLOAT_EQ(inner(l).y, c.heldY) << c.what;
        PlatformInput::touchEnded(0, c.to);
        // Springing back counts as scrolling. Without bounce the container already rests at its
        // end, so nothing may start.
        EXPECT_EQ(l->isScrolling(), c.heldY != c.restY) << c.what << ": springing back";
        advance(0.15);
        if (c.heldY != c.restY) {
            EXPECT_NE(inner(l).y, c.restY) << c.what << ": on the way";
        }
        // Together with the 0.15 above this makes 0.3 seconds and a frame, by which time the
        // spring must be over.
        advance(0.15 + testsupport::kFrameSeconds);
        EXPECT_FALSE(l->isScrolling()) << c.what;
        EXPECT_EQ(inner(l).y, c.restY) << c.what;
        l->removeFromParent();
    }
}

TEST_F(ListViewTest, ConvertingThroughAnItemIncludesTheScroll) {
    ListView* l = flavourColumn();
    l->setPosition(77, 285);
    // The first layout must be done before the position is read, or the difference below would
    // include it.
    step();
    Widget* last = l->getItems()[6];
    const Vec2 before = last->convertToWorldSpace(Vec2::ZERO);
    l->scrollToBottom(0, false);
    step();
    // From the top to the bottom end the container moves by 695. The last item's lower-left corner
    // is the container's own, so it ends up at the list's position.
    EXPECT_EQ(last->convertToWorldSpace(Vec2::ZERO), before + Vec2(0, 695));
    EXPECT_EQ(last->convertToWorldSpace(Vec2::ZERO), Vec2(77, 285));
}

TEST_F(ListViewTest, TimedScrollsReachTheirEndAndDoNothingThere) {
    struct Case {
        const char* what;
        Direction direction;
        // Holds a member function pointer; the list is passed as the first argument, so one loop
        // body serves all four directions.
        std::function<void(ListView*, float, bool)> scroll;
        Vec2 start, end;
    } cases[] = {
        {"bottom", Direction::Vertical, &ListView::scrollToBottom, {0, -300}, {0, 0}},
        {"top", Direction::Vertical, &ListView::scrollToTop, {0, 0}, {0, -300}},
        {"right", Direction::Horizontal, &ListView::scrollToRight, {0, 0}, {-300, 0}},
        {"left", Direction::Horizontal, &ListView::scrollToLeft, {-300, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        // 500 points of items in a 200-point list.
        ListView* l = list(c.direction, {50, 50}, Size(200, 200), 25);
        for (int i = 0; i < 5; ++i) item(l, Size(80, 80));
        step();
        // Places the container at the opposite end by hand, so that the scroll has the full 300
        // points (500 - 200) to cover.
        l->getInnerContainer()->setPosition(c.start);

        c.scroll(l, 0.5f, true);
        EXPECT_TRUE(l->isScrolling()) << c.what;
        advance(0.5 + testsupport::kFrameSeconds);
        EXPECT_EQ(inner(l), c.end) << c.what;
        EXPECT_FALSE(l->isScrolling()) << c.what;

        // A scroll to the end where the list already stands must not start at all, so this is
        // checked without letting time pass.
        c.scroll(l, 0.5f, false);
        EXPECT_FALSE(l->isScrolling()) << c.what << ": already there";
        l->removeFromParent();
    }
}

TEST_F(ListViewTest, TimedScrollsDoNothingWhenTheItemsFit) {
    ListView* column = list(Direction::Vertical, Vec2::ZERO, Size(200, 200), 0);
    item(column, Size(200, 100));
    ListView* row = list(Direction::Horizontal, Vec2::ZERO, Size(200, 200), 0);
    item(row, Size(100, 200));
    // The items are 100 long in lists of 200, so there is no distance to scroll in either
    // direction.
    column->scrollToBottom(1, false);
    column->scrollToTop(1, false);
    row->scrollToRight(1, false);
    row->scrollToLeft(1, false);
    // A column never scrolls sideways, nor a row up and down.
    column->scrollToRight(1, false);
    row->scrollToBottom(1, false);
    EXPECT_FALSE(column->isScrolling());
    EXPECT_FALSE(row->isScrolling());
}

TEST_F(ListViewTest, AttenuatedScrollsSlowDownWhileOthersRunEvenly) {
    struct Case {
        bool attenuated;
        // An even scroll is halfway at half time. An attenuated one has covered 1 - 0.5 * 0.5 *
        // 0.5 = 0.875 of the way: at -350 of -400, against -200.
        float shareAtHalfTime;
    } cases[] = {{false, 0.5f}, {true, 0.875f}};
    for (const Case& c : cases) {
        ListView* l = list(Direction::Horizontal, Vec2::ZERO, Size(100, 100), 0);
        item(l, Size(500, 100));
        l->scrollToRight(1.0f, c.attenuated);
        step();  // the scroll's first update, at its start
        advance(0.5);
        EXPECT_NEAR(inner(l).x, -400 * c.shareAtHalfTime, 0.5) << "attenuated " << c.attenuated;
        l->removeFromParent();
    }
}

TEST_F(ListViewTest, TimedScrollsRunWhileTheListIsDisabledOrItsTouchIsOff) {
    ListView* l = flavourColumn();
    l->setEnabled(false);
    // Asked for while the list is disabled. Disabling stops touches, but neither timed scrolls nor
    // the actions run on the list.
    l->scrollToBottom(0.7f, true);
    // The list runs its own sequence: wait, then scroll back to the top.
    Vec2 whenTurning(-1, -1);
    l->runAction(engine::Sequence::create({engine::Delay::create(0.7f), engine::CallStep::create([&] {
                                               // Read before scrollToTop replaces the running
                                               // scroll, so it shows how far the way down got in
                                               // the same 0.7 seconds as the delay. The start value
                                               // (-1, -1) would remain if the step never ran.
                                               whenTurning = inner(l);
                                               l->scrollToTop(0.7f, true);
                                           })}));
    advance(0.75);
    EXPECT_EQ(whenTurning, Vec2(0, 0)) << "the way down ends as the list turns";
    l->setEnabled(true);
    // The way down ran with the list disabled; the way back runs with the list enabled but its
    // touch off.
    l->setTouchEnabled(false);
    advance(0.7);
    EXPECT_EQ(inner(l), Vec2(0, -695));
}

TEST_F(ListViewTest, AScrollReplacesOneStillRunning) {
    ListView* l = flavourColumn();
    l->scrollToBottom(1.0f, false);
    advance(0.5);
    l->scrollToTop(0.2f, false);
    advance(0.25);
    EXPECT_EQ(inner(l), Vec2(0, -695));
    // Long enough for the first scroll to have finished too. Had it survived, it would have pulled
    // the container away from the top again.
    advance(1.0);
    EXPECT_EQ(inner(l), Vec2(0, -695));
}

TEST_F(ListViewTest, ActionsMayMoveTheInnerContainerAndTheListLeavesThemBe) {
    // The width read during set-up, before the first layout, is the list's own.
    ListView* l = list(Direction::Horizontal, Vec2(71, 625), Size(495, 150), -50);
    for (int i = 0; i < 20; ++i) item(l, Size(120, 150));
    // Read on purpose without a frame in between: the later layout widens the container, but the
    // move below keeps using 495.
    const float w = l->getInnerContainerSize().width;
    EXPECT_EQ(w, 495);
    l->getInnerContainer()->runAction(
        engine::Sequence::create({engine::Delay::create(1.3f), engine::MoveBy::create(2.0f, Vec2(-w, 0))}));
    advance(3.5);
    // Twenty items of 120 overlapping by 50 make 2400 - 950 = 1450.
    EXPECT_EQ(l->getInnerContainerSize().width, 20 * 120 - 19 * 50);
    EXPECT_NEAR(inner(l).x, -495, 1e-3);
    // The list must not pull the container back to a scroll position of its own in the frames
    // after the action has ended.
    step(10);
    EXPECT_NEAR(inner(l).x, -495, 1e-3);
}

TEST_F(ListViewTest, ADragOverTheListScrollsItAndCancelsTheItemUnderTheFinger) {
    struct Case {
        const char* what;
        Vec2 from, to;
        // How many equal moves the drag is split into. The long drag of 100 goes in 5 moves of 20,
        // so the first one already passes the threshold.
        int moves;
        Lines expected;
        // Once the drag starts, the distance up to the threshold counts as well: 11 points give
        // -695 + 11 = -684, not one point. The threshold also looks at sideways travel, so a
        // column's item is cancelled although the column stays at -695.
        float innerY;
    } cases[] = {
        {"a tap presses the row", {240, 350}, {240, 350}, 1, {"item 0 Began", "item 0 Moved", "item 0 Ended"}, -695},
        {"a move of 10 points still presses it",
         {240, 350},
         {240, 360},
         1,
         {"item 0 Began", "item 0 Moved", "item 0 Ended"},
         -695},
        {"a move of 11 points scrolls and cancels", {240, 350}, {240, 361}, 1, {"item 0 Began", "item 0 Canceled"},
         -684},
        {"a long drag scrolls by every move once it has started",
         {240, 350},
         {240, 450},
         5,
         {"item 0 Began", "item 0 Canceled"},
         -595},
        {"a drag past the bottom end stops there", {240, 20}, {240, 900}, 4, {"item 2 Began", "item 2 Canceled"}, 0},
        {"sideways moves do not scroll a column",
         {100, 350},
         {400, 350},
         3,
         {"item 0 Began", "item 0 Canceled"},
         -695},
    };
    for (const Case& c : cases) {
        // Every case names its rows from "item 0" again, so old entries would be mistaken for new
        // ones.
        journal.clear();
        ListView* l = flavourColumn();
        step();
        testsupport::drag(c.from, c.to, c.moves);
        EXPECT_EQ(journal.entries(), c.expected) << c.what;
        EXPECT_EQ(inner(l).y, c.innerY) << c.what;
        l->removeFromParent();
    }
}

TEST_F(ListViewTest, ADragOnTheListBetweenItemsScrollsItToo) {
    ListView* l = list(Direction::Horizontal, Vec2(0, 100), Size(300, 200), 50);
    for (int i = 0; i < 4; ++i) item(l, Size(100, 100));
    step();
    // The items cover x 0..100 and 150..250 and y 150..250, so (120, 120) lies on the list alone.
    // The content is 550 wide in a list of 300, which leaves room for the 100 points.
    testsupport::drag({120, 120}, {20, 120}, 5);
    EXPECT_TRUE(journal.entries().empty());
    EXPECT_EQ(inner(l), Vec2(-100, 0));
}

TEST_F(ListViewTest, WithItsTouchOffTheListStaysStillWhileItsItemsKeepTheirTouches) {
    ListView* l = flavourColumn();
    l->setTouchEnabled(false);
    step();
    testsupport::drag({240, 350}, {240, 430}, 4);
    // The drag of 80 points is far beyond the threshold, but with the list's touch off nothing
    // takes the finger from the item, so it gets all four moves and a normal end.
    EXPECT_EQ(journal.entries(), (Lines{"item 0 Began", "item 0 Moved", "item 0 Moved", "item 0 Moved", "item 0 Moved",
                                        "item 0 Ended"}));
    EXPECT_EQ(inner(l).y, -695);
}

TEST_F(ListViewTest, DisablingTheListMakesItsItemsUntouchable) {
    ListView* l = flavourColumn();
    step();
    l->setEnabled(false);
    testsupport::drag({240, 350}, {240, 450}, 5);
    EXPECT_TRUE(journal.entries().empty());
    EXPECT_EQ(inner(l).y, -695);
    // Enabling the list again is enough to make the items touchable; they were never changed
    // themselves.
    l->setEnabled(true);
    testsupport::tap({240, 350});
    EXPECT_EQ(journal.entries(), (Lines{"item 0 Began", "item 0 Ended"}));
}

TEST_F(ListViewTest, DraggingStopsATimedScroll) {
    ListView* l = flavourColumn();
    l->scrollToBottom(1.0f, false);
    advance(0.2);
    PlatformInput::touchBegan(0, {240, 350});
    // A move of 20 points, beyond the threshold of 10, so it counts as a drag and not as a press.
    PlatformInput::touchMoved(0, {240, 330});
    const float held = inner(l).y;
    EXPECT_FALSE(l->isScrolling());
    // The scroll would have covered about half of its 695 points in this time, so an unchanged
    // position shows that it was stopped and not just paused for a frame.
    advance(0.5);
    EXPECT_EQ(inner(l).y, held);
    PlatformInput::touchEnded(0, {240, 330});
}

TEST_F(ListViewTest, ItemsAreHitOnlyInsideTheListsRectangle) {
    // A row of 200 x 100 at (100, 100) with items 150 wide: the second one runs past the right edge.
    ListView* l = list(Direction::Horizontal, Vec2(100, 100), Size(200, 100), 0);
    item(l, Size(150, 100));
    item(l, Size(150, 100));
    step();
    struct Case {
        Vec2 point;
        // The second item spans x 250..400 but the list ends at 300. The edge itself still counts
        // as inside, half a point further does not, although the item reaches there.
        bool hit;
    } cases[] = {{{280, 150}, true}, {{300, 150}, true}, {{300.5f, 150}, false}, {{350, 150}, false}};
    for (const Case& c : cases) {
        journal.clear();
        testsupport::tap(c.point);
        const Lines expected = c.hit ? Lines{"item 1 Began", "item 1 Ended"} : Lines{};
        EXPECT_EQ(journal.entries(), expected) << c.point.x;
    }
    // Scrolled to the right end, the whole second item shows and can be hit.
    l->scrollToRight(0, false);
    // The content is 300 wide, so the right end is at -100 and the second item now spans x
    // 150..300 in the scene.
    step();
    journal.clear();
    testsupport::tap({290, 150});
    EXPECT_EQ(journal.entries(), (Lines{"item 1 Began", "item 1 Ended"}));
}

TEST_F(ListViewTest, TheListFadesItsItemsAndStandsByItsLowerLeftCorner) {
    ListView* l = flavourColumn();
    EXPECT_EQ(l->getAnchorPoint(), Vec2::ZERO);
    EXPECT_TRUE(l->isTouchEnabled());
    l->setOpacity(0);
    // Read without a frame in between: the opacity reaches the items at once.
    EXPECT_EQ(l->getItems()[0]->getDisplayedOpacity(), 0);
}

// Lists of flat pictures drawn into the 80 x 80 view.
class ListViewDrawingTest : public PictureWidgetTest {
protected:
    // Takes the parent as an argument, so a list can also hang below a shifted node or a node that
    // is in no scene.
    ListView* pictureList(engine::Node* parent, Direction direction, const Vec2& lowerLeft, const Size& size,
                          float margin, const std::vector<std::string>& pictures) {
        ListView* l = ListView::create();
        l->setDirection(direction);
        l->setContentSize(size);
        l->setPosition(lowerLeft);
        l->setItemsMargin(margin);
        for (const std::string& picture : pictures) l->pushBackCustomItem(engine::ImageView::create(picture));
        parent->addChild(l);
        return l;
    }

    struct Probe {
        int x, y;
        engine::Rgba colour;
    };
    void expectPixels(const std::vector<Probe>& probes, const char* what) {
        // All probes read the same frame, so they describe one moment.
        auto shot = frame();
        for (const Probe& p : probes) {
            EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, p.x, p.y), p.colour) << what << " at " << p.x << ", " << p.y;
        }
    }
};

TEST_F(ListViewDrawingTest, ARowShowsItsItemsOnlyInsideItsRectangle) {
    // The row stands at (20, 20) in the world through its parent: red covers x 20..40, blue
    // 40..70 and is cut at 60.
    engine::Node* parent = engine::Node::create();
    parent->setPosition(10, 10);
    scene->addChild(parent);
    pictureList(parent, Direction::Horizontal, {10, 10}, {40, 40}, 0, {"red.png", "blue.png"});
    // Blue is centred vertically at y 25..55 and would reach x = 70, so black at (62, 30) can come
    // only from the cut at 60.
    expectPixels({{30, 40, kRed}, {55, 30, kBlue}, {62, 30, kBlack}, {15, 40, kBlack}}, "row");
}

TEST_F(ListViewDrawingTest, AColumnShowsItsItemsOnlyInsideItsRectangle) {
    // 60 points of items in a 50-point column at (10, 10): blue covers y 30..60, red 0..20 and is
    // cut at 10.
    pictureList(scene, Direction::Vertical, {10, 10}, {30, 50}, 10, {"blue.png", "red.png"});
    // Uncut, red would cover (20, 5), since it spans y 0..20; the list's lower edge at 10 removes
    // it there.
    expectPixels({{20, 15, kRed}, {20, 5, kBlack}, {20, 45, kBlue}, {20, 62, kBlack}}, "column");
}

TEST_F(ListViewDrawingTest, TheCutFollowsTheDesignScaleAndTheScroll) {
    // 40 x 40 points on the 80 x 80 frame: two pixels a point. The row covers points 10..30.
    engine::SceneManager::getInstance()->getGLView()->setDesignResolutionSize(40, 40, engine::ResolutionPolicy::ShowAll);
    ListView* l = pictureList(scene, Direction::Horizontal, {10, 10}, {20, 20}, 0, {"red.png", "blue.png"});
    // Points 10..30 are pixels 20..60. Blue starts at pixel 60, so black at 65 shows that the cut
    // was scaled along with the drawing.
    expectPixels({{30, 40, kRed}, {65, 40, kBlack}, {15, 40, kBlack}}, "at the start");
    l->scrollToRight(0, false);
    // The content is 50 points wide, so the container moves by -30 and blue lies at points 0..30.
    // Pixel 15 would be blue without the cut at pixel 20.
    expectPixels({{30, 40, kBlue}, {15, 40, kBlack}, {61, 40, kBlack}}, "at the right end");
}

TEST_F(ListViewDrawingTest, ACaptureIntoARenderTextureCutsTheListToo) {
    // A row of 20 x 40 points: red fills it, blue lies past its right edge.
    struct Case {
        const char* what;
        bool keepProjection;
        // The second case shifts the list by the (20, 20) at which its area begins, so both lists
        // land on texture x 10..30 and share the same probes.
        Vec2 listAt;
        int insideX, pastRightX;  // texture pixels
    } cases[] = {
        {"the texture's own projection", false, {10, 0}, 20, 35},
        {"the scene's projection over the area from (20, 20)", true, {30, 20}, 20, 35},
    };
    for (const Case& c : cases) {
        engine::RenderTexture* texture = engine::RenderTexture::create(40, 40);
        ASSERT_NE(texture, nullptr);
        if (c.keepProjection) {
            texture->setKeepProjection(true);
            texture->setVirtualViewport({20, 20}, engine::Rect(0, 0, 80, 80), engine::Rect(0, 0, 80, 80));
        }
        engine::Node* holder = engine::Node::create();
        pictureList(holder, Direction::Horizontal, c.listAt, {20, 40}, 0, {"red.png", "blue.png"});
        // Captures happen in handlers and call steps, with the main target's drawing off.
        engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(false);
        texture->begin();
        // The holder is in no scene, so this visit is also the one that lays the list out.
        holder->visit();
        texture->end();
        // The renderer is reached through a shared manager, so the setting is put back before
        // anything else draws.
        engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(true);
        auto image = testsupport::adopt(texture->newImage());
        EXPECT_EQ(testsupport::pixelAtFromBottom(*image, c.insideX, 20), kRed) << c.what;
        // Blue would cover x = 35 if it were not cut. What remains is the texture's empty
        // background, transparent and not the opaque black of a frame.
        EXPECT_EQ(testsupport::pixelAtFromBottom(*image, c.pastRightX, 20), engine::Rgba(0, 0, 0, 0)) << c.what;
    }
}

}  // namespace
