/*
 * Checks how ComponentClipping builds and looks after a clipping node among its owner's children.
 * The first stencil creates that node, and a later stencil goes into the same one. Clipped nodes
 * are then added to it, found by tag and turned through the component. Without a stencil, without
 * an owner, or once the node has been taken off the owner, the calls must leave everything as it
 * was.
 */
#include "Model/ComponentClipping.h"

#include <gtest/gtest.h>

#include "engine/scene/ClippingNode.h"
#include "game/Model/ComponentFixture.h"
#include "support/FrameClock.h"

namespace {

using engine::ClippingNode;
using engine::Node;

class ComponentClippingTest : public testsupport::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        owner = addOwner({320, 480});
        clipping = ComponentBase::create<ComponentClipping>();
        clipping->setName("clipping");
        owner->addComponent(clipping);
    }

    // The clipping nodes among the owner's children.
    std::vector<ClippingNode*> clippingNodes() const {
        // Searches the direct children by type, since the component leaves its node without a tag.
        // The pointers own nothing and go stale once the owner drops its children.
        std::vector<ClippingNode*> found;
        for (Node* child : owner->getChildren()) {
            if (auto* node = dynamic_cast<ClippingNode*>(child)) found.push_back(node);
        }
        return found;
    }

    Node* owner = nullptr;
    ComponentClipping* clipping = nullptr;
};

TEST_F(ComponentClippingTest, BeforeAStencilThereIsNothingToClipInto) {
    Node* juice = Node::create();
    clipping->addClippedNode(juice, 1, 1);
    clipping->setClippingNodeZorder(2);
    clipping->setClippedNodeRotation(30);
    EXPECT_EQ(juice->getParent(), nullptr);
    EXPECT_EQ(clipping->getClippedNode(1), nullptr);
    EXPECT_TRUE(owner->getChildren().empty());
}

TEST_F(ComponentClippingTest, ASecondStencilReplacesTheFirstInTheSameClippingNode) {
    Node* firstMask = Node::create();
    Node* secondMask = Node::create();
    clipping->setStencil(firstMask);
    // Set between the two stencils on purpose: finding 2 afterwards shows that the node was kept,
    // as a new one would not have this order.
    clipping->setClippingNodeZorder(2);
    clipping->setStencil(secondMask);

    // An assertion that ends the test here, because front() on an empty vector is undefined.
    ASSERT_EQ(clippingNodes().size(), 1u);
    ClippingNode* node = clippingNodes().front();
    EXPECT_EQ(node->getStencil(), secondMask);
    EXPECT_EQ(node->getLocalZOrder(), 2);
    EXPECT_EQ(node->getTag(), Node::INVALID_TAG);
}

TEST_F(ComponentClippingTest, ClippedNodesAreFoundByTagAndTurnTogetherWhileTheStencilStays) {
    Node* mask = Node::create();
    mask->setRotation(5);
    clipping->setStencil(mask);
    Node* juice = Node::create();
    Node* foam = Node::create();
    // A starting turn other than zero tells setting from adding: added to 10, the turn of -46.8
    // would come out as -36.8.
    foam->setRotation(10);
    clipping->addClippedNode(juice, 1, 1);
    clipping->addClippedNode(foam, 2, 0);

    ClippingNode* node = clippingNodes().front();
    EXPECT_FLOAT_EQ(node->getAlphaThreshold(), 0.1f);
    EXPECT_EQ(clipping->getClippedNode(1), juice);
    EXPECT_EQ(clipping->getClippedNode(2), foam);
    EXPECT_EQ(clipping->getClippedNode(3), nullptr);
    EXPECT_EQ(juice->getLocalZOrder(), 1);

    clipping->setClippedNodeRotation(-46.8f);
    EXPECT_FLOAT_EQ(juice->getRotation(), -46.8f);
    EXPECT_FLOAT_EQ(foam->getRotation(), -46.8f) << "set, not added to the old turn";
    EXPECT_FLOAT_EQ(mask->getRotation(), 5);

    clipping->setClippingNodeRotation(20);
    EXPECT_FLOAT_EQ(node->getRotation(), 20);

    clipping->removeClippedNode(foam);
    // Removing null is allowed and does nothing.
    clipping->removeClippedNode(nullptr);
    EXPECT_EQ(clipping->getClippedNode(2), nullptr);
}

TEST_F(ComponentClippingTest, AStencilWithoutAnOwnerIsRefusedAndLeavesNothingToClipInto) {
    auto* loose = ComponentBase::create<ComponentClipping>();
    loose->setStencil(Node::create());
    // The failed check is logged and the call returns, so the test can go on using the component
    // that has no clipping node.
    EXPECT_TRUE(log.contains("Assert failed: Owner must not be nil!"));

    Node* juice = Node::create();
    loose->addClippedNode(juice, 1, 1);
    loose->setClippedNodeRotation(30);
    EXPECT_EQ(juice->getParent(), nullptr);
    EXPECT_EQ(loose->getClippedNode(1), nullptr);
}

TEST_F(ComponentClippingTest, OnceItsClippingNodeIsTakenOffTheOwnerTheNextStencilStartsAfresh) {
    clipping->setStencil(Node::create());
    owner->removeAllChildren();
    testsupport::step();  // the clipping node is gone

    Node* juice = Node::create();
    // The component must notice that its node has gone: each of these calls would otherwise reach
    // into a freed node. They behave as they do before a first stencil.
    clipping->addClippedNode(juice, 1, 1);
    clipping->setClippedNodeRotation(30);
    clipping->setClippingNodeRotation(30);
    clipping->setClippingNodeZorder(2);
    EXPECT_EQ(juice->getParent(), nullptr);
    EXPECT_EQ(clipping->getClippedNode(1), nullptr);
    EXPECT_TRUE(owner->getChildren().empty());

    Node* mask = Node::create();
    clipping->setStencil(mask);
    ASSERT_EQ(clippingNodes().size(), 1u);
    EXPECT_EQ(clippingNodes().front()->getStencil(), mask);
}

}  // namespace
