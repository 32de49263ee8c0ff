/*
 * Checks a node that clips its children by the shape of another node, its stencil. The stencil is
 * kept apart from the children, but it enters, leaves and is cleaned up along with the clipping
 * node, so its actions can play. Drawing is checked in render textures, through capture(), and in
 * the main target, through a running scene. Without a stencil, or in a target lacking a stencil
 * buffer, the children are drawn whole.
 */
#include "engine/scene/ClippingNode.h"

#include <gtest/gtest.h>

#include "engine/actions/MoveTo.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/DrawingFixture.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"

using engine::ClippingNode;
using engine::Node;
using engine::RefPtr;
using engine::RenderTexture;
using engine::Rgba;
using engine::Sprite;
using engine::Vec2;
using testsupport::adopt;
using testsupport::pixelAtFromBottom;

namespace {

const Rgba kTreat(200, 100, 0, 255);
// An untouched pixel is transparent in a capture but opaque black on the screen, hence the
// separate kScreen.
const Rgba kClear(0, 0, 0, 0);
const Rgba kScreen(0, 0, 0, 255);

class ClippingNodeTest : public testsupport::DrawingFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, as addPicture and runScene below are its services.
        DrawingFixture::SetUp();
        addPicture("treat.png", 40, 40, [](int, int) { return kTreat; });
        // A bite: opaque in its 10 x 10 middle, faint (alpha 2) around it.
        addPicture("bite.png", 20, 20, [](int x, int y) {
            bool middle = x >= 5 && x < 15 && y >= 5 && y < 15;
            return middle ? Rgba(255, 255, 255, 255) : Rgba(255, 255, 255, 2);
        });
        scene = runScene();
    }

    // A 40 x 40 treat centred on the clipping node's origin, bitten at the centre: the bite's
    // faint ring spans 10..30 (in texture points of a 40 x 40 capture), its opaque middle 15..25.
    static ClippingNode* bittenTreat(float threshold, bool inverted) {
        ClippingNode* clipping = ClippingNode::create();
        Node* bites = Node::create();
        Sprite* bite = Sprite::create("bite.png");
        // The stencil is a plain node that draws nothing itself. The bite is its child, so the
        // marks come from the whole tree under the stencil.
        bites->addChild(bite);
        clipping->setStencil(bites);
        clipping->setAlphaThreshold(threshold);
        clipping->setInverted(inverted);
        clipping->addChild(Sprite::create("treat.png"));
        return clipping;
    }

    // Visits the node directly, so it need not be in a scene. The default depthStencil gives the
    // texture a stencil buffer; 0 leaves it without one.
    static RefPtr<engine::Image> capture(Node* node, int side, unsigned depthStencil = 0x88F0) {
        RefPtr<RenderTexture> texture(RenderTexture::create(side, side, engine::PixelFormat::RGBA8888, depthStencil));
        texture->begin();
        node->visit();
        texture->end();
        return adopt(texture->newImage());
    }

    engine::Scene* scene = nullptr;
};

TEST_F(ClippingNodeTest, TheStencilIsNoChild) {
    ClippingNode* clipping = ClippingNode::create();
    EXPECT_EQ(clipping->getAlphaThreshold(), 1.0f);
    EXPECT_FALSE(clipping->isInverted());
    EXPECT_EQ(clipping->getAnchorPoint(), Vec2(0, 0));
    Node* stencil = Node::create();
    stencil->setTag(7);
    clipping->setStencil(stencil);
    EXPECT_EQ(clipping->getStencil(), stencil);
    EXPECT_TRUE(clipping->getChildren().empty());
    // A search by tag must not find the stencil, and it has no parent either. Code that walks the
    // children therefore never meets it.
    EXPECT_EQ(clipping->getChildByTag(7), nullptr);
    EXPECT_EQ(stencil->getParent(), nullptr);
}

TEST_F(ClippingNodeTest, TheStencilEntersAndExitsWithItSoItsActionsPlay) {
    ClippingNode* clipping = ClippingNode::create();
    // Held by a RefPtr because setStencil later swaps it out and the test still asks it whether it
    // is running.
    RefPtr<Node> stencil(Node::create());
    stencil->setPosition(-40, 0);
    clipping->setStencil(stencil.get());
    // The action is given while the stencil is not yet running; it starts to play once addChild
    // brings the clipping node, and the stencil with it, into the running scene.
    stencil->runAction(engine::MoveTo::create(2.0f, Vec2(0, 0)));
    scene->addChild(clipping);
    EXPECT_TRUE(stencil->isRunning());
    testsupport::advance(1.0 + testsupport::kFrameSeconds);
    // After half of the two seconds the stencil is halfway from -40 to 0.
    EXPECT_NEAR(stencil->getPositionX(), -20, 0.5);

    RefPtr<Node> replacement(Node::create());
    // Swapping the stencil on a running node must stop the old one and start the new one at once,
    // without waiting for a frame.
    clipping->setStencil(replacement.get());
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(replacement->isRunning());

    // Removed with clean-up, the clipping node stops its stencil's actions as it does its children's.
    replacement->runAction(engine::MoveTo::create(2.0f, Vec2(10, 0)));
    clipping->removeFromParent();
    EXPECT_FALSE(replacement->isRunning());
    EXPECT_EQ(replacement->getNumberOfRunningActions(), 0u);
}

TEST_F(ClippingNodeTest, ThresholdAndInversionDecideWhatShowsInsideARenderTexture) {
    struct Case {
        const char* name;
        float threshold;
        bool inverted;
        Rgba corner, faintRing, opaqueMiddle;
    } cases[] = {
        {"a bite at 0.01 cuts only its opaque middle", 0.01f, true, kTreat, kTreat, kClear},
        {"inverted at the default 1 cuts the bite's whole rectangle", 1.0f, true, kTreat, kClear, kClear},
        {"plain at 0.01 shows only the opaque middle", 0.01f, false, kClear, kClear, kTreat},
        {"plain at 1 shows the whole rectangle", 1.0f, false, kClear, kTreat, kTreat},
    };
    for (const Case& c : cases) {
        ClippingNode* clipping = bittenTreat(c.threshold, c.inverted);
        // Puts the centre of the treat in the middle of the 40 x 40 capture. The samples at 2, 12
        // and 20 then fall outside the bite, in its faint ring and in its opaque middle.
        clipping->setPosition(20, 20);
        auto image = capture(clipping, 40);
        EXPECT_EQ(pixelAtFromBottom(*image, 2, 2), c.corner) << c.name;
        EXPECT_EQ(pixelAtFromBottom(*image, 12, 12), c.faintRing) << c.name;
        EXPECT_EQ(pixelAtFromBottom(*image, 20, 20), c.opaqueMiddle) << c.name;
    }
}

TEST_F(ClippingNodeTest, ClipsInTheMainTargetSideBySide) {
    ClippingNode* left = bittenTreat(0.01f, true);
    left->setPosition(20, 40);
    ClippingNode* right = bittenTreat(1.0f, false);
    right->setPosition(60, 40);
    scene->addChild(left, 1, 1);
    scene->addChild(right, 2, 2);
    auto shot = frame();
    // The left treat covers x 0..40 and y 20..60, with its bite's middle at x 15..25 and y 35..45.
    // So (12, 32) is in the faint ring, which stays at 0.01, and (20, 40) is bitten out.
    EXPECT_EQ(pixelAtFromBottom(*shot, 12, 32), kTreat);
    EXPECT_EQ(pixelAtFromBottom(*shot, 20, 40), kScreen) << "bitten out";
    // The right treat starts at x = 40 but its stencil at x = 50, y = 30, so this point is on the
    // treat yet clipped away. With threshold 1 the faint ring at (52, 32) shows as well as the
    // middle.
    EXPECT_EQ(pixelAtFromBottom(*shot, 42, 22), kScreen) << "outside the right stencil";
    EXPECT_EQ(pixelAtFromBottom(*shot, 52, 32), kTreat);
    EXPECT_EQ(pixelAtFromBottom(*shot, 60, 40), kTreat);
}

// The eating screen's measurement: the treat under its bites is scaled to a tenth and captured
// around the owner through the window's projection; the visible fraction is counted.
TEST_F(ClippingNodeTest, ABittenTreatScaledToATenthCountsWhatIsLeft) {
    addPicture("big treat.png", 400, 400, [](int, int) { return kTreat; });
    addPicture("big bite.png", 200, 200, [](int, int) { return Rgba(255, 255, 255, 255); });
    Node* owner = Node::create();
    owner->setPosition(40, 40);
    ClippingNode* clipping = ClippingNode::create(Node::create());
    clipping->setInverted(true);
    clipping->setAlphaThreshold(0.01f);
    clipping->addChild(Sprite::create("big treat.png"));
    // A quarter of the treat bitten away: the bite covers its top-right quadrant.
    Sprite* bite = Sprite::create("big bite.png");
    // Centred at (100, 100), the 200 x 200 bite covers 0..200 on both axes of a treat that spans
    // -200..200.
    bite->setPosition(100, 100);
    clipping->getStencil()->addChild(bite);
    owner->addChild(clipping, 1);
    scene->addChild(owner);

    // The scale acts on the stencil as well as on the children, so the bite shrinks with the treat
    // and the fraction left stays the same. It is put back once the capture is drawn.
    clipping->setScale(0.1f);
    RefPtr<RenderTexture> texture(RenderTexture::captureAround(owner, owner->getPosition(), engine::Size(40, 40)));
    clipping->setScale(1.0f);
    auto image = adopt(texture->newImage());
    int visible = testsupport::countPixels(*image, [](const Rgba& c) { return c.a != 0; });
    // At a tenth the treat is 40 x 40 = 1600 pixels and the bite 20 x 20 = 400, which leaves 1200,
    // three quarters.
    EXPECT_EQ(visible, 1600 - 400);
}

TEST_F(ClippingNodeTest, WithoutAStencilOrABufferTheChildrenDrawUnclipped) {
    ClippingNode* clipping = ClippingNode::create();
    clipping->addChild(Sprite::create("treat.png"));
    clipping->setPosition(20, 20);
    EXPECT_EQ(pixelAtFromBottom(*capture(clipping, 40), 20, 20), kTreat);

    ClippingNode* bitten = bittenTreat(0.01f, true);
    bitten->setPosition(20, 20);
    // The centre is where the bite is cut out in a capture with a stencil buffer, so finding the
    // treat there shows that clipping was skipped and the children were still drawn.
    EXPECT_EQ(pixelAtFromBottom(*capture(bitten, 40, 0), 20, 20), kTreat) << "no stencil buffer, no bite";
}

}  // namespace
