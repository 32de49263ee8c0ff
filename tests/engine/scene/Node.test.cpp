/*
 * Checks the node tree that the rest of the scene code builds on: child order and lookup, refused
 * additions, entering and leaving, transforms, opacity and drawing order. Most tests build a small
 * tree and compare names, points or journal entries, while those about actions and timers step
 * whole frames of a running scene. Nodes come from create() with a reference that belongs to the
 * autorelease pool, so a test holds a RefPtr wherever a node has to outlive the pool or its
 * parent. The recording nodes share the fixture's journal, which turns the order of calls into
 * something that can be compared.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/FrameClock.h"
#include "support/Journal.h"
#include "support/Recording.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;
using testsupport::Journal;
using testsupport::step;

class NodeTest : public testsupport::EngineFixture {};

// A node that writes its name into a journal when it draws.
class DrawProbe : public Node {
public:
    static DrawProbe* create(Journal& journal, const std::string& label) {
        return engine::createAutoreleased(new DrawProbe(journal, label), [](DrawProbe* n) { return n->init(); });
    }
    DrawProbe(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    // Draws nothing itself. The entry order in the journal is the order in which the visit reached
    // the probes.
    void draw(engine::Renderer*, const engine::AffineTransform&, std::uint32_t) override { _journal.add(_label); }

private:
    // A reference, so the journal has to outlive the probe.
    Journal& _journal;
    std::string _label;
};

// Keeps the order of the given list, which lets the tests compare child order as plain strings.
std::vector<std::string> names(const std::vector<Node*>& nodes) {
    std::vector<std::string> result;
    result.reserve(nodes.size());
    for (const Node* n : nodes) result.push_back(n->getName());
    return result;
}

// The result belongs to the autorelease pool: add it to a parent or hold it before the pool is
// drained.
Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// --- Tree and order ---

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> added;  // name, z, in adding order
        std::vector<std::string> expected;
    } cases[] = {
        {"ties keep arrival", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {"z ascending", {{"high", 5}, {"low", -1}, {"mid", 2}}, {"low", "mid", "high"}},
        {"later equal goes above", {{"tree", 3}, {"cloud", 2}, {"flash", 2}}, {"cloud", "flash", "tree"}},
    };
    for (const Case& c : cases) {
        RefPtr<Node> parent(Node::create());
        // Nodes are added in the listed order, so that order is the arrival order which settles
        // ties in z.
        for (const auto& [name, z] : c.added) parent->addChild(named(name), z);
        EXPECT_EQ(names(parent->getChildren()), c.expected) << c.what;
    }
}

TEST_F(NodeTest, ChangingZRenewsTheArrivalOrder) {
    RefPtr<Node> parent(Node::create());
    Node* stick = named("stick");
    parent->addChild(stick, 2);
    parent->addChild(named("a"), 4);
    parent->addChild(named("b"), 4);
    // The stick was added first, yet it ends up last: a change of z counts as a new arrival among
    // the children with that z.
    stick->setLocalZOrder(4);
    EXPECT_EQ(names(parent->getChildren()), (std::vector<std::string>{"a", "b", "stick"}));

    // Back to an equal z of an earlier child: above it again.
    Node* a = parent->getChildByName("a");
    a->setLocalZOrder(1);
    a->setLocalZOrder(4);
    EXPECT_EQ(names(parent->getChildren()), (std::vector<std::string>{"b", "stick", "a"}));
}

TEST_F(NodeTest, LookUpsSeeDirectChildrenOnlyAndTheFirstInChildOrder) {
    RefPtr<Node> parent(Node::create());
    Node* late = named("late");
    Node* early = named("early");
    // Both children carry tag 7. The one added second has the lower z and so comes first in child
    // order, which makes it the one a lookup returns.
    parent->addChild(late, 5, 7);
    parent->addChild(early, 1, 7);
    Node* grandchild = named("deep");
    early->addChild(grandchild, 0, 9);
    Node* untagged = named("untagged");
    parent->addChild(untagged);

    EXPECT_EQ(parent->getChildByTag(7), early);
    EXPECT_EQ(parent->getChildByTag(9), nullptr);
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    // The invalid tag means no tag, so it finds nothing even though the untagged child holds
    // exactly that value.
    EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
    EXPECT_EQ(untagged->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(parent->getChildByName(""), nullptr);

    // Removes a single match, the first in child order, so the other child with tag 7 can be found
    // afterwards.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), late);
    parent->removeChildByName("late");
    EXPECT_EQ(names(parent->getChildren()), std::vector<std::string>{"untagged"});
}

TEST_F(NodeTest, RefusedChildrenAssertAndLeaveTheTreeAlone) {
    RefPtr<Node> parent(Node::create());
    RefPtr<Node> other(Node::create());
    Node* child = named("child");
    parent->addChild(child);

    // The last two cases would close a loop in the tree, and a walk up to the root or down to the
    // leaves would never end. In the last one the added node has no parent of its own, so the
    // check for an existing parent cannot be what refuses it.
    struct Case {
        const char* what;
        Node* into;
        Node* child;
    } cases[] = {
        {"null child", parent.get(), nullptr},
        {"child that has a parent", other.get(), child},
        {"a node under itself", child, child},
        {"an ancestor under its descendant", child, parent.get()},
    };
    for (const Case& c : cases) {
        // Clears the log for each case, otherwise the assert of an earlier case would satisfy the
        // next check.
        engine::LogSink::clear();
        c.into->addChild(c.child);
        EXPECT_TRUE(log.contains("Assert failed:")) << c.what;
    }
    // A refusal must change neither side: the child is still in its first parent, and no other
    // node has gained one.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), parent.get());
    EXPECT_EQ(child->getChildrenCount(), 0u);
}

TEST_F(NodeTest, DestroyingAParentFreesTheChildrenThatOthersHold) {
    RefPtr<Node> kept(named("kept"));
    {
        RefPtr<Node> parent(Node::create());
        parent->addChild(kept.get());
        // Drops the pool's references, so the parent dies at the end of this block while the child
        // survives through the outer RefPtr.
        testsupport::drainPool();
    }
    // A dying parent has to clear its children's parent pointers. A stale one would dangle, and it
    // would also make the addChild() below refuse the child as already having a parent.
    EXPECT_EQ(kept->getParent(), nullptr);
    RefPtr<Node> elsewhere(Node::create());
    elsewhere->addChild(kept.get());
    EXPECT_EQ(kept->getParent(), elsewhere.get());
    EXPECT_FALSE(log.contains("Assert failed:"));
}

// A node whose set-up turns itself and a child for ever, then fails.
class HalfMadeNode : public testsupport::Recording<Node> {
public:
    // Keeps the journal as well as passing it on, because init() needs it to create the recording
    // child.
    explicit HalfMadeNode(Journal& journal) : Recording(journal, "half-made"), _journal(journal) {}
    bool init() override {
        if (!Recording::init()) return false;
        // An endless action never finishes by itself, so the failed set-up has to be followed by a
        // clean-up that stops it.
        runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
        Node* child = testsupport::Recording<Node>::create(_journal, "child");
        child->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90.0f)));
        addChild(child);
        // Fails only after the actions run and the child is attached, which leaves
        // createAutoreleased() with real work to undo.
        return false;
    }

private:
    Journal& _journal;
};

TEST_F(NodeTest, ASetUpThatFailsAfterStartingWorkStopsItThenLetsTheHalfMadeNodeGo) {
    runScene();
    HalfMadeNode* made =
        engine::createAutoreleased(new HalfMadeNode(journal), [](HalfMadeNode* node) { return node->init(); });
    EXPECT_EQ(made, nullptr);
    // Clean-up reaches the child before its parent. The node itself is destroyed at once, but the
    // child is not, since it is still awaiting a release.
    std::vector<std::string> gone{"child cleanup", "half-made cleanup", "half-made destroyed"};
    EXPECT_EQ(journal.entries(), gone);
    step(3);  // the deferred release lets the child go too: nothing turns it any more
    gone.push_back("child destroyed");
    EXPECT_EQ(journal.entries(), gone);
}

// --- Life cycle ---

TEST_F(NodeTest, AddingToARunningParentEntersAtOnce) {
    engine::Scene* scene = runScene();

    scene->addChild(testsupport::Recording<Node>::create(journal, "dialog"));
    // The scene is running and past its entry transition, so a new child receives both
    // notifications within addChild().
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"dialog enter", "dialog transition finished"}));

    // A parent that runs but has not finished its entry transition passes on only the entry.
    journal.clear();
    RefPtr<Node> entering(Node::create());
    // Called by hand without the second notification, which leaves the node running but with its
    // transition unfinished.
    entering->onEnter();
    entering->addChild(testsupport::Recording<Node>::create(journal, "child"));
    EXPECT_EQ(journal.entries(), std::vector<std::string>{"child enter"});
    // Balances the manual onEnter(), so that the node and its child are not destroyed while still
    // running.
    entering->onExit();
}

TEST_F(NodeTest, RemovalCleansUpTheWholeSubtreeByDefault) {
    engine::Scene* scene = runScene();
    Node* board = Node::create();
    Node* button = Node::create();
    board->addChild(button);
    scene->addChild(board);
    int ticks = 0;
    // An interval of 0 makes the timer fire in every frame.
    button->schedule([&](float) { ++ticks; }, "tick", 0.0f);
    button->runAction(engine::MoveBy::create(1.0f, Vec2(100, 0)));
    // Keeps the board, and through it the button, alive while it is outside the tree.
    RefPtr<Node> keep(board);

    board->removeFromParent();
    // The call was made on the board, yet the button below it has lost its action and its timer
    // too.
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(button->isScheduled("tick"));

    // Entering again would resume anything that was merely paused, so five frames without a tick
    // or a movement show that both are really gone.
    scene->addChild(board);
    step(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(button->getPosition(), Vec2(0, 0));
}

TEST_F(NodeTest, RemovalWithoutCleanUpPausesUntilAddedAgain) {
    engine::Scene* scene = runScene();
    Node* row = Node::create();
    scene->addChild(row);
    int ticks = 0;
    row->schedule([&](float) { ++ticks; }, "tick", 0.0f);
    row->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    step(11);  // the move's first update, then 10 frames
    RefPtr<Node> keep(row);

    // Passing false skips the clean-up: the action and the timer stay attached to the row but
    // stand still while it is outside the running tree.
    row->removeFromParent(false);
    EXPECT_FALSE(row->isRunning());
    step(20);
    // Still the 11 ticks from before the removal. The move has covered 10 of its 60 frames, hence
    // 10 of 60 units, since its first update only starts the clock.
    EXPECT_EQ(ticks, 11);
    EXPECT_FLOAT_EQ(row->getPositionX(), 10.0f);

    Node* newParent = Node::create();
    scene->addChild(newParent);
    newParent->addChild(row);
    // The remaining 50 frames complete the one-second move, so x reaches 60 and the ticks reach 11
    // + 50 = 61. The time spent outside the tree does not count.
    step(50);
    EXPECT_EQ(ticks, 61);
    EXPECT_EQ(row->getPositionX(), 60.0f);
}

TEST_F(NodeTest, RemoveAllChildrenCleansUp) {
    engine::Scene* scene = runScene();
    Node* child = Node::create();
    scene->addChild(child);
    child->runAction(engine::MoveBy::create(1.0f, Vec2(1, 0)));
    // Without this reference the child might be freed together with its place in the scene, and
    // the checks below would read a dead node.
    RefPtr<Node> keep(child);
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

// --- Transforms ---

struct Placement {
    Vec2 position;
    Vec2 anchor;
    engine::Size size;
    // Rotation is in degrees, positive clockwise.
    float scaleX, scaleY, rotation;
};

// Defaults describe a plain node, so each case below spells out just the values it is about.
Placement at(Vec2 position, Vec2 anchor = {}, engine::Size size = {}, float scaleX = 1, float scaleY = 1,
             float rotation = 0) {
    return {position, anchor, size, scaleX, scaleY, rotation};
}

void place(Node* node, const Placement& p) {
    node->setPosition(p.position);
    node->setAnchorPoint(p.anchor);
    node->setContentSize(p.size);
    node->setScale(p.scaleX, p.scaleY);
    node->setRotation(p.rotation);
}

void expectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(NodeTest, LocalPointsReachTheWorldThroughEveryAncestor) {
    // Each case can be worked by hand: take the point relative to the anchor, scale, rotate
    // clockwise, add the position, then repeat for the parent. Scale about the anchor: (10, 10) -
    // (5, 5) = (5, 5), times (2, 3) is (10, 15), plus (100, 100) is (110, 115). Mirrored parent:
    // (10, 5) turned by 90 degrees is (5, -10), and the mirror makes it (-5, -10). Children count
    // from the parent's lower left corner: a 200 x 100 parent centred on (100, 100) has it at (0,
    // 50), so a child at (10, 10) is at (10, 60).
    struct Case {
        const char* what;
        Placement parent;
        Placement child;
        Vec2 childPoint;
        Vec2 world;
    } cases[] = {
        {"plain offsets add", at({100, 50}), at({10, 20}), {1, 2}, {111, 72}},
        {"anchor shifts the box", at({}), at({100, 100}, {0.5f, 0.5f}, {40, 20}), {0, 0}, {80, 90}},
        {"the parent's anchor does not move its children's origin", at({100, 100}, {0.5f, 0.5f}, {200, 100}),
         at({10, 10}), {0, 0}, {10, 60}},
        {"rotation is clockwise", at({}), at({}, {}, {}, 1, 1, 90), {10, 0}, {0, -10}},
        {"negative x scale mirrors", at({300, 0}), at({}, {}, {}, -1, 1), {50, 5}, {250, 5}},
        {"scale about the anchor", at({}), at({100, 100}, {0.5f, 0.5f}, {10, 10}, 2, 3), {10, 10}, {110, 115}},
        {"mirrored parent mirrors the child's rotation", at({}, {}, {}, -1, 1), at({}, {}, {}, 1, 1, 90), {10, 5},
         {-5, -10}},
        {"rotated parent carries the child", at({50, 50}, {}, {}, 1, 1, 90), at({10, 0}), {0, 0}, {50, 40}},
    };
    for (const Case& c : cases) {
        RefPtr<Node> parent(Node::create());
        Node* child = Node::create();
        parent->addChild(child);
        place(parent.get(), c.parent);
        place(child, c.child);
        expectNear(child->convertToWorldSpace(c.childPoint), c.world, c.what);
        // The way back must return the starting point, so the inverse is checked against the same
        // numbers.
        expectNear(child->convertToNodeSpace(c.world), c.childPoint, c.what);
    }
}

TEST_F(NodeTest, ACollapsedNodeOrAncestorMissesEveryHit) {
    // A scale of 0 on one axis is enough to flatten the node, and many local points then share one
    // world point, so no inverse exists.
    struct Case {
        const char* what;
        int collapsedLevel;  // 0: the node itself, 1: its parent, 2: its grandparent
        float scaleX, scaleY;
    } cases[] = {
        {"node scaled out", 0, 0, 0},
        {"node flat in x", 0, 0, 1},
        {"node flat in y", 0, 1, 0},
        {"parent scaled out", 1, 0, 0},
        {"grandparent scaled out, rotated", 2, 0, 0},
    };
    for (const Case& c : cases) {
        RefPtr<Node> grandparent(Node::create());
        Node* parent = Node::create();
        Node* button = Node::create();
        grandparent->addChild(parent);
        parent->addChild(button);
        // The turn is applied in each case, so a collapse has to be recognised through a combined
        // transform with rotation in it.
        grandparent->setRotation(30);
        button->setContentSize({100, 100});
        // Indexed by the collapsed level, counted upwards from the button.
        Node* levels[] = {button, parent, grandparent.get()};
        levels[c.collapsedLevel]->setScale(c.scaleX, c.scaleY);

        EXPECT_FALSE(button->isWorldTransformInvertible()) << c.what;
        Vec2 local = button->convertToNodeSpace(Vec2(0, 0));
        // NaN marks a point that cannot be computed. Comparisons such as less-than or greater-than
        // with NaN are false, so the point does not count as inside the rectangle, whereas a
        // fallback such as (0, 0) would be a hit.
        EXPECT_TRUE(std::isnan(local.x) && std::isnan(local.y)) << c.what;
        EXPECT_FALSE(engine::Rect(0, 0, 100, 100).containsPoint(local)) << c.what;
    }
}

TEST_F(NodeTest, LayersAndScenesCoverTheWindowFromTheirLowerLeftCorner) {
    engine::Layer* layer = engine::Layer::create();
    RefPtr<Node> keep(layer);
    EXPECT_EQ(layer->getContentSize(), kWindowSize);
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition({10, 20});
    // The anchor was moved to the centre, yet the position still places the lower left corner.
    // Were the anchor counted, the origin would lie half a window further left and down.
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20}, "layer origin");

    engine::Scene* scene = engine::Scene::create();
    RefPtr<Node> keepScene(scene);
    EXPECT_EQ(scene->getContentSize(), kWindowSize);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, BoundingBoxIsTheTransformedContentBox) {
    RefPtr<Node> node(Node::create());
    // Scaling makes 40 x 20 into 80 x 20 and the quarter turn into 20 x 80. Centred on (100, 100),
    // that box starts at (100 - 10, 100 - 40) = (90, 60).
    place(node.get(), at({100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 1, 90));
    engine::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 90, 1e-3);
    EXPECT_NEAR(box.origin.y, 60, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 80, 1e-3);
}

// --- Look and drawing ---

TEST_F(NodeTest, DisplayedOpacityFollowsCascadingParentsOnly) {
    RefPtr<Node> widget(Node::create());
    Node* row = Node::create();
    Node* button = Node::create();
    widget->addChild(row);
    row->addChild(button);
    widget->setOpacity(0);
    row->setOpacity(128);
    button->setOpacity(200);

    EXPECT_FALSE(widget->isCascadeOpacityEnabled());
    // Neither ancestor cascades yet, so the button shows its own 200 although the widget is set to
    // 0.
    EXPECT_EQ(button->getDisplayedOpacity(), 200);

    row->setCascadeOpacityEnabled(true);
    EXPECT_EQ(button->getDisplayedOpacity(), 100);  // 200 x 128 / 255
    EXPECT_EQ(row->getDisplayedOpacity(), 128);     // the widget does not cascade

    // Now the widget's 0 passes through the row, which cascades as well, down to the button.
    widget->setCascadeOpacityEnabled(true);
    EXPECT_EQ(button->getDisplayedOpacity(), 0);
}

TEST_F(NodeTest, VisitDrawsNegativeZBeforeTheParentAndSkipsInvisibleSubtrees) {
    Journal& drawn = journal;
    engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(true);
    engine::Scene* scene = runScene();
    DrawProbe* parent = DrawProbe::create(drawn, "parent");
    scene->addChild(parent);
    // The children are added from highest to lowest z, so the expected order cannot come from the
    // order of adding.
    parent->addChild(DrawProbe::create(drawn, "above"), 1);
    parent->addChild(DrawProbe::create(drawn, "level"), 0);
    parent->addChild(DrawProbe::create(drawn, "below"), -1);
    DrawProbe* hidden = DrawProbe::create(drawn, "hidden");
    parent->addChild(hidden, 2);
    hidden->addChild(DrawProbe::create(drawn, "under hidden"));
    // The node below it stays visible in its own right; it goes undrawn because the visit does not
    // descend past an invisible node.
    hidden->setVisible(false);

    drawn.clear();
    step();
    // The parent draws between its negative children and the rest, so z 0 already lies above it.
    EXPECT_EQ(drawn.entries(), (std::vector<std::string>{"below", "parent", "level", "above"}));

    // With drawing off the frame still runs but nothing draws.
    engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(false);
    drawn.clear();
    step();
    EXPECT_TRUE(drawn.entries().empty());
}

TEST_F(NodeTest, VisitOnDemandDrawsANodeOutsideAnyTree) {
    Journal& drawn = journal;
    engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(true);
    // It is never added to a scene, so the RefPtr is what holds it.
    RefPtr<DrawProbe> brush(DrawProbe::create(drawn, "brush"));
    brush->addChild(DrawProbe::create(drawn, "tip"));
    // Draws at once, without a frame being stepped, and the child follows its parent as it would
    // inside a scene.
    brush->visit();
    EXPECT_EQ(drawn.entries(), (std::vector<std::string>{"brush", "tip"}));
}

}  // namespace
