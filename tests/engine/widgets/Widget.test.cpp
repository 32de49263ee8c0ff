/*
 * Feeds touches in at the platform end and checks which widgets answer, in what order and with
 * which events. Widgets made by the fixture, and the extra listeners added here, write a line into
 * the fixture's shared journal when they are served, so comparing the journal checks both who got
 * a touch and who was kept from it. Loops that reuse the journal clear it for each case and remove
 * their nodes afterwards, because a leftover listener would add lines to the next case. The
 * remaining cases read state directly: highlight, lifetime, anchor and opacity.
 */
#include "engine/widgets/Widget.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ImageButton.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"
#include "WidgetTest.h"

namespace {

using engine::Node;
using engine::PlatformInput;
using engine::Size;
using engine::Vec2;
using engine::Widget;
using testsupport::step;
using Lines = std::vector<std::string>;

// A listener served after the whole scene graph that writes "below began" for every touch it sees.
engine::TouchListener* listenBelow(testsupport::Journal& journal) {
    engine::TouchListener* below = engine::TouchListener::create();
    below->onTouchBegan = [&journal](engine::Touch*, engine::Event*) {
        // Claiming nothing, it gets no further events of the touch and leaves a single line. That
        // line shows that nothing in the scene swallowed the touch.
        journal.add("below began");
        return false;
    };
    engine::SceneManager::getInstance()->getEventDispatcher()->addFixedPriorityListener(below, 1);
    // The listener belongs to no node, so clearing the scene does not remove it. The caller has to
    // hand it back to the dispatcher.
    return below;
}

// layer (plain node) > frame (widget, 300 x 300 at (100, 100)) > target (100 x 50 at (50, 50) in
// the frame), so the target covers world (150, 150) to (250, 200).
struct ClaimTree {
    Node* layer = nullptr;
    Widget* frame = nullptr;
    Widget* target = nullptr;
};

TEST_F(WidgetTest, AWidgetClaimsAndSwallowsOnlyTouchesThatMeetEveryRule) {
    struct Case {
        const char* what;
        // Applied once the tree is complete and before the tap, so each case departs from the same
        // working layout by one change.
        std::function<void(ClaimTree&)> change;
        // In world points. The box includes its edges: (150, 150) and (250, 200) are in, while
        // half a point beyond is out. The cases with a scale of 0 tap exactly where the box has
        // shrunk to: its corner (150, 150), the line x = 100 at the frame's left edge, or the line
        // y = 0. Even there a box without area claims nothing.
        Vec2 point;
        // For the quarter turn, the target pivots on its lower-left corner at (150, 150). Its
        // width of 100 then points down and its height of 50 to the right, so it covers (150, 50)
        // to (200, 150), and the tap at (175, 100) is inside.
        bool claimed;
    } cases[] = {
        {"inside", [](ClaimTree&) {}, {200, 175}, true},
        {"on the lower-left corner", [](ClaimTree&) {}, {150, 150}, true},
        {"on the upper-right corner", [](ClaimTree&) {}, {250, 200}, true},
        {"just right of the box", [](ClaimTree&) {}, {250.5f, 175}, false},
        {"just above the box", [](ClaimTree&) {}, {200, 200.5f}, false},
        {"touch switched off", [](ClaimTree& t) { t.target->setTouchEnabled(false); }, {200, 175}, false},
        {"touch switched off and on again",
         [](ClaimTree& t) {
             // Switching off and on again must leave the widget listening just once, since the
             // expected lines hold one Began and one Ended.
             t.target->setTouchEnabled(false);
             t.target->setTouchEnabled(true);
         },
         {200, 175}, true},
        {"disabled", [](ClaimTree& t) { t.target->setEnabled(false); }, {200, 175}, false},
        {"disabled ancestor widget", [](ClaimTree& t) { t.frame->setEnabled(false); }, {200, 175}, false},
        {"invisible", [](ClaimTree& t) { t.target->setVisible(false); }, {200, 175}, false},
        {"invisible ancestor node", [](ClaimTree& t) { t.layer->setVisible(false); }, {200, 175}, false},
        {"scaled to 0", [](ClaimTree& t) { t.target->setScale(0); }, {150, 150}, false},
        {"x scale 0 on the parent", [](ClaimTree& t) { t.frame->setScaleX(0); }, {100, 175}, false},
        {"y scale 0 two levels up", [](ClaimTree& t) { t.layer->setScaleY(0); }, {200, 0}, false},
        // Mirrored about its left edge, the box covers world x 50 to 150.
        {"mirrored: the mirrored side", [](ClaimTree& t) { t.target->setScaleX(-1); }, {100, 175}, true},
        {"mirrored: where it stood", [](ClaimTree& t) { t.target->setScaleX(-1); }, {200, 175}, false},
        {"turned a quarter clockwise: below its corner", [](ClaimTree& t) { t.target->setRotation(90); },
         {175, 100}, true},
    };
    for (const Case& c : cases) {
        journal.clear();
        ClaimTree tree;
        tree.layer = Node::create();
        scene->addChild(tree.layer);
        tree.frame = Widget::create();
        // Widgets are anchored in their middle by default. Without this the frame would span (-50,
        // -50) to (250, 250) and every expected point would be off by 150.
        tree.frame->setAnchorPoint(Vec2::ZERO);
        tree.frame->setContentSize(Size(300, 300));
        tree.frame->setPosition(100, 100);
        tree.layer->addChild(tree.frame);
        tree.target = touchable(tree.frame, "target", Vec2(50, 50), Size(100, 50));
        engine::TouchListener* below = listenBelow(journal);
        c.change(tree);

        testsupport::tap(c.point);
        // A claimed touch must leave no "below began", which proves that it was swallowed. An
        // unclaimed one must leave nothing but that line.
        const Lines expected = c.claimed ? Lines{"target Began", "target Ended"} : Lines{"below began"};
        EXPECT_EQ(journal.entries(), expected) << c.what;

        scene->removeAllChildren();
        // Left registered, it would write a second "below began" in the next case.
        engine::SceneManager::getInstance()->getEventDispatcher()->removeListener(below);
    }
}

TEST_F(WidgetTest, APressEndsOnlyWhenReleasedOverTheWidget) {
    struct Case {
        const char* what;
        std::vector<std::pair<char, Vec2>> touch;  // b(egan), m(oved), e(nded), c(ancelled)
        // Moves are reported even while the finger is off the widget. The place of release decides
        // the last event: (300, 50) is outside the 100 x 100 box and gives Canceled, while a
        // finger that went out and came back to (60, 60) gives Ended. A cancel from the system
        // gives Canceled even over the widget, and a touch that began elsewhere is never reported.
        Lines expected;
    } cases[] = {
        {"tap", {{'b', {50, 50}}, {'e', {50, 50}}}, {"w Began", "w Ended"}},
        {"moved within", {{'b', {50, 50}}, {'m', {90, 20}}, {'e', {90, 20}}}, {"w Began", "w Moved", "w Ended"}},
        {"began on it, ended elsewhere",
         {{'b', {50, 50}}, {'m', {300, 50}}, {'e', {300, 50}}},
         {"w Began", "w Moved", "w Canceled"}},
        {"out and back in",
         {{'b', {50, 50}}, {'m', {300, 50}}, {'m', {60, 60}}, {'e', {60, 60}}},
         {"w Began", "w Moved", "w Moved", "w Ended"}},
        {"released on the far edge", {{'b', {50, 50}}, {'e', {100, 100}}}, {"w Began", "w Ended"}},
        {"taken by the system", {{'b', {50, 50}}, {'c', {50, 50}}}, {"w Began", "w Canceled"}},
        {"began elsewhere, released over it", {{'b', {300, 50}}, {'e', {50, 50}}}, {}},
    };
    for (const Case& c : cases) {
        journal.clear();
        Widget* w = touchable(scene, "w", Vec2::ZERO, Size(100, 100));
        for (const auto& [phase, point] : c.touch) {
            // All phases carry the same touch id, 0, so the dispatcher takes them as one finger.
            if (phase == 'b') PlatformInput::touchBegan(0, point);
            if (phase == 'm') PlatformInput::touchMoved(0, point);
            if (phase == 'e') PlatformInput::touchEnded(0, point);
            if (phase == 'c') PlatformInput::touchCancelled(0, point);
        }
        EXPECT_EQ(journal.entries(), c.expected) << c.what;
        w->removeFromParent();
    }
}

TEST_F(WidgetTest, TheWidgetShowsItselfHeldOnlyWhileTheFingerIsOverIt) {
    Widget* w = touchable(scene, "w", Vec2::ZERO, Size(100, 100));
    PlatformInput::touchBegan(0, {50, 50});
    EXPECT_TRUE(w->isHighlighted());
    // Leaving the box drops the highlight but not the touch: the widget still follows the finger,
    // so coming back lights it again without a new press.
    PlatformInput::touchMoved(0, {300, 50});
    EXPECT_FALSE(w->isHighlighted());
    PlatformInput::touchMoved(0, {50, 50});
    EXPECT_TRUE(w->isHighlighted());
    // Releasing clears the highlight even though the finger is still inside the box.
    PlatformInput::touchEnded(0, {50, 50});
    EXPECT_FALSE(w->isHighlighted());
}

// A button that notes its own destruction in the journal.
class MortalButton : public engine::ImageButton {
public:
    explicit MortalButton(testsupport::Journal& journal) : _journal(journal) {}
    ~MortalButton() override { _journal.add("destroyed"); }

private:
    // Held by reference, so the journal must outlive the button. It belongs to the fixture, which
    // does.
    testsupport::Journal& _journal;
};

TEST_F(WidgetTest, AButtonThatRemovesItselfInItsCallbackLivesUntilTheCallbackReturns) {
    auto* w = engine::createAutoreleased(new MortalButton(journal), [](MortalButton* b) { return b->init(); });
    w->setContentSize(Size(100, 100));
    w->setPosition(100, 100);
    scene->addChild(w);
    w->setTouchCallback([this](Widget* sender, Widget::TouchEventType type) {
        // Just the release acts. Without this the button would already remove itself on Began.
        if (type != Widget::TouchEventType::Ended) return;
        // This drops the scene's reference while the button's own callback is still running, so
        // something else has to keep the button alive until the callback is through.
        sender->removeFromParent();
        // Still alive: the name can be read after the removal.
        journal.add("removed " + std::to_string(sender->getParent() == nullptr) + " " + sender->getName());
    });
    w->setName("closer");
    testsupport::tap({100, 100});
    EXPECT_EQ(journal.entries(), (Lines{"removed 1 closer"}));
    // Destruction is put off, not skipped: by the end of the next frame the button is gone, so the
    // removal leaks nothing.
    step();
    EXPECT_EQ(journal.entries(), (Lines{"removed 1 closer", "destroyed"}));
    // A tap on the same spot must reach nobody. A listener still registered for the destroyed
    // button would be called here.
    testsupport::tap({100, 100});
    EXPECT_EQ(journal.entries().size(), 2u);
}

TEST_F(WidgetTest, ADialogsButtonsAreServedBeforeItsMaskAndTheMaskBlocksTheRest) {
    // scene layer (with a listener of its own) < dialog at z 100 > mask (swallows all) > board > buttons
    Node* layer = Node::create();
    scene->addChild(layer);
    engine::EventDispatcher* dispatcher = engine::SceneManager::getInstance()->getEventDispatcher();
    auto listener = [this](const std::string& name, bool claims) {
        engine::TouchListener* l = engine::TouchListener::create();
        l->setSwallowTouches(true);
        // The name is captured by value because the listener outlives the call that made it.
        l->onTouchBegan = [this, name, claims](engine::Touch*, engine::Event*) {
            journal.add(name + " began");
            return claims;
        };
        return l;
    };
    // This listener and the button below would take any touch that got past the mask. Neither may
    // appear in the journal.
    dispatcher->addSceneGraphListener(listener("layer", true), layer);
    touchable(layer, "layer button", Vec2(100, 100), Size(100, 100));

    Node* dialog = Node::create();
    layer->addChild(dialog, 100);
    Node* mask = Node::create();
    dialog->addChild(mask, 1);
    // The mask is a plain node without a size, and its listener makes no hit test, so it claims a
    // touch at any point that the buttons above it leave.
    dispatcher->addSceneGraphListener(listener("mask", true), mask);
    Node* board = Node::create();
    board->setPosition(100, 300);
    mask->addChild(board, 2);
    touchable(board, "yes", Vec2(0, 0), Size(100, 50));
    touchable(board, "no", Vec2(200, 0), Size(100, 50));

    // The board at (100, 300) puts "yes" at x 100 to 200 and "no" at x 300 to 400, both at y 300
    // to 350. The third tap falls in the gap between them and the fourth on the layer's button,
    // and both end at the mask.
    testsupport::tap({350, 325});
    testsupport::tap({150, 325});
    testsupport::tap({250, 325});
    testsupport::tap({150, 150});
    EXPECT_EQ(journal.entries(), (Lines{"no Began", "no Ended", "yes Began", "yes Ended", "mask began", "mask began"}));
}

TEST_F(WidgetTest, AChildBelowAWidgetInZStillShowsAboveItsPicturesAndIsServedFirst) {
    // A shelf that takes touches holds a flavour button at z -1: the shelf's picture is drawn
    // first, so the button lies over it and takes the touch.
    Widget* shelf = touchable(scene, "shelf", Vec2(0, 0), Size(300, 100));
    // Created without a parent, because the helper would add it at z 0 and this case needs it at
    // -1.
    Widget* flavour = touchable(nullptr, "flavour", Vec2(10, 10), Size(80, 80));
    shelf->addChild(flavour, -1);
    testsupport::tap({50, 50});
    testsupport::tap({200, 50});
    EXPECT_EQ(journal.entries(), (Lines{"flavour Began", "flavour Ended", "shelf Began", "shelf Ended"}));
}

TEST_F(WidgetTest, WidgetsCentreTheirAnchorAndCascadeTheirOpacity) {
    Widget* row = Widget::create();
    row->setContentSize(Size(485, 195));
    EXPECT_EQ(row->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(row->isTouchEnabled());
    EXPECT_TRUE(row->isEnabled());

    // A row of 485 x 195 placed at the centre of an item of the same size covers it exactly.
    Widget* item = Widget::create();
    item->setContentSize(Size(485, 195));
    item->setPosition(300, 400);
    scene->addChild(item);
    row->setPosition(485 / 2.0f, 195 / 2.0f);
    item->addChild(row);
    // The row's middle sits at (242.5, 97.5) in the item, half of 485 x 195, so both lower-left
    // corners fall on the same world point, (57.5, 302.5).
    EXPECT_EQ(row->convertToWorldSpace(Vec2::ZERO), item->convertToWorldSpace(Vec2::ZERO));

    Widget* button = touchable(row, "button", Vec2::ZERO, Size(10, 10));
    row->setOpacity(0);
    EXPECT_EQ(button->getDisplayedOpacity(), 0);
    row->setOpacity(255);
    // The row is back at 255, so the 128 can only have come from the item, two levels above the
    // button.
    item->setOpacity(128);
    EXPECT_EQ(button->getDisplayedOpacity(), 128);
}

TEST_F(WidgetTest, AWidgetLeavingTheStageMidTouchTakesTheNextTouchAfresh) {
    Widget* w = touchable(scene, "w", Vec2::ZERO, Size(100, 100));
    PlatformInput::touchBegan(0, {50, 50});
    // The scene holds the widget, and removing it gives up that reference. This one keeps it alive
    // off the stage, and it is released once the scene has it again.
    w->retain();
    w->removeFromParent(false);
    // The release arrives while the widget is off the stage, so it is reported neither as Ended
    // nor as Canceled. The highlight must be gone all the same, and the next touch must start with
    // a Began of its own.
    PlatformInput::touchEnded(0, {50, 50});
    EXPECT_FALSE(w->isHighlighted());
    scene->addChild(w);
    w->release();
    testsupport::tap({50, 50}, 1);
    EXPECT_EQ(journal.entries(), (Lines{"w Began", "w Began", "w Ended"}));
}

}  // namespace
