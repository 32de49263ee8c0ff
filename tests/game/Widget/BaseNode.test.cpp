/*
 * Runs the create functions of BaseNode, BaseButton and BaseSprite through one table to show that
 * they follow the same ownership rules. The fixture's journal records set-ups and destructions,
 * and s_failSetUp makes a set-up fail on demand. Draining the pool plays the end of a frame, which
 * separates an object somebody kept from one nobody did.
 */
#include "Widget/BaseNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "game/Widget/WidgetBaseFixture.h"
#include "support/FrameClock.h"

namespace {

using Lines = std::vector<std::string>;

class BaseNodeTest : public testsupport::WidgetBaseFixture {};

// BaseNode's factory, and the button's and the sprite's that follow it: a set-up object handed
// out for deferred release, or none, with the half-made object gone at once.
TEST_F(BaseNodeTest, EachWidgetBaseHandsOutASetUpObjectForDeferredReleaseOrNoneAtAll) {
    const struct {
        const char* base;
        // The common return type lets one loop drive factories that return different classes.
        std::function<engine::Node*()> create;
        std::string setUp;
    } rows[] = {
        {"BaseNode", [] { return BaseNode::create<TwoPartObject>(); }, "set up"},
        {"BaseButton", [] { return BaseButton::create<StatefulButton>("btn_yes.png"); },
         "set up with btn_yes.png, , , plain files"},
        {"BaseSprite", [] { return BaseSprite::create<HintSprite>("btn_yes.png"); }, "set up with btn_yes.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.base);
        journal.clear();
        s_failSetUp = false;
        // The kept object goes from one reference to two here and back to one when the pool
        // drains; the dropped one has only the pool's.
        engine::RefPtr<engine::Node> kept(row.create());
        engine::Node* dropped = row.create();
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(journal.entries(), (Lines{row.setUp, row.setUp}));
        // At the end of the frame the one nobody kept goes.
        testsupport::drainPool();
        EXPECT_EQ(journal.entries(), (Lines{row.setUp, row.setUp, "destroyed"}));
        EXPECT_EQ(kept->getReferenceCount(), 1u);

        journal.clear();
        s_failSetUp = true;
        EXPECT_EQ(row.create(), nullptr);
        // The set-up entry is written even when the set-up fails, and "destroyed" follows without
        // a drain.
        EXPECT_EQ(journal.entries(), (Lines{row.setUp, "destroyed"})) << "through the virtual destructor, at once";
        kept.reset();
    }
}

TEST_F(BaseNodeTest, AnObjectsOwnSetUpRunsAfterTheBase) {
    engine::RefPtr<TwoPartObject> object(BaseNode::create<TwoPartObject>());
    ASSERT_NE(object, nullptr);
    // A bare BaseNode has no children, so this one comes from TwoPartObject's own set-up.
    EXPECT_EQ(object->getChildrenCount(), 1u);
}

TEST_F(BaseNodeTest, ABareBaseNodeIsAPlainNode) {
    BaseNode* node = BaseNode::create<BaseNode>();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getContentSize(), engine::Size(0, 0));
}

}  // namespace
