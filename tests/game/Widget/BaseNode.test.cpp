#include "Widget/BaseNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "support/EngineFixture.h"
#include "support/FrameClock.h"

namespace {

using Lines = std::vector<std::string>;

testsupport::Journal* s_journal = nullptr;

// A game object made of a part of its own, set up after the base as the game's objects are.
class TwoPartObject : public BaseNode {
public:
    static bool s_failSetUp;

    ~TwoPartObject() override { s_journal->add("destroyed"); }
    bool init() override {
        if (!BaseNode::init()) return false;
        s_journal->add("set up");
        if (s_failSetUp) return false;
        addChild(engine::Node::create());
        return true;
    }
};

bool TwoPartObject::s_failSetUp = false;

class BaseNodeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        s_journal = &journal;
        TwoPartObject::s_failSetUp = false;
    }
};

TEST_F(BaseNodeTest, CreateHandsOutASetUpObjectForDeferredRelease) {
    engine::RefPtr<TwoPartObject> kept(BaseNode::create<TwoPartObject>());
    TwoPartObject* dropped = BaseNode::create<TwoPartObject>();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(kept->getChildrenCount(), 1u) << "its own set-up has run";
    EXPECT_EQ(journal.entries(), (Lines{"set up", "set up"}));

    // At the end of the frame the one nobody kept goes.
    testsupport::drainPool();
    EXPECT_EQ(journal.entries(), (Lines{"set up", "set up", "destroyed"}));
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}

TEST_F(BaseNodeTest, AFailedSetUpGivesNoneAndDestroysTheHalfMadeObject) {
    TwoPartObject::s_failSetUp = true;
    EXPECT_EQ(BaseNode::create<TwoPartObject>(), nullptr);
    EXPECT_EQ(journal.entries(), (Lines{"set up", "destroyed"})) << "through the virtual destructor, at once";
}

TEST_F(BaseNodeTest, ABareBaseNodeIsAPlainNode) {
    BaseNode* node = BaseNode::create<BaseNode>();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getContentSize(), engine::Size(0, 0));
}

}  // namespace
