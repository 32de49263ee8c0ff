/*
 * Pours juice into a mould and puts in the stick, checking that the animated and the instant way
 * end in the same arrangement. The fixture sets up mould 5 with four layers, and the tests read
 * the outcome from the mould's children, by type for the clipped cavity and by picture for the
 * stick. Depth decides what hides what: back picture 1, dropping stick 2, cavity 3, stick in place
 * 4, front picture 5. Setup has to come before pours and stick, and a second setup discards the
 * earlier children.
 */
#include "Widget/IcePopMould.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/MouldLookup.h"
#include "game/NodeLookup.h"
#include "support/FrameClock.h"

namespace {

using Lines = std::vector<std::string>;
using testsupport::juiceLayersOf;
using engine::PictureFinder;

// These numbers are the first figure in each layer string, so the literal 3s and 7s in the
// expected lines have to change along with them.
constexpr int kFruitA = 3;
constexpr int kFruitB = 7;

class IcePopMouldTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        scene = runScene();
        mould = BaseNode::create<IcePopMould>();
        mould->setupWithMouldIndex(5, 4);
        mould->setPosition(320, 480);
        scene->addChild(mould);
    }

    // Takes the first clipping node among the direct children, or null if there is none, so a
    // caller has to check before using it.
    engine::ClippingNode* cavity() const {
        for (engine::Node* child : mould->getChildren()) {
            if (auto* clipping = dynamic_cast<engine::ClippingNode*>(child)) return clipping;
        }
        return nullptr;
    }

    // The stick sprites among the mould's children.
    std::vector<engine::Node*> sticks() const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : mould->getChildren()) {
            // Both pictures count, since the stick changes from the first to the second when it
            // goes in. Looking for one alone would miss it before or after the drop.
            const bool stick = PictureFinder::shows(child, "bonzi.png") || PictureFinder::shows(child, "bangzi2.png");
            if (stick) found.push_back(child);
        }
        return found;
    }

    engine::Scene* scene = nullptr;
    IcePopMould* mould = nullptr;
};

TEST_F(IcePopMouldTest, SetUpBuildsTheEmptyMouldCentredOnItsPosition) {
    ASSERT_EQ(mould->getChildrenCount(), 3u);
    const std::vector<engine::Node*>& children = mould->getChildren();
    EXPECT_TRUE(PictureFinder::shows(children[0], "model5_3.png"));
    EXPECT_EQ(children[0]->getLocalZOrder(), 1);
    ASSERT_NE(cavity(), nullptr);
    EXPECT_EQ(cavity()->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(cavity()->getAlphaThreshold(), 0.9f);
    EXPECT_TRUE(PictureFinder::shows(cavity()->getStencil(), "model5_mask.png"));
    EXPECT_TRUE(PictureFinder::shows(children[2], "model5_1.png"));
    EXPECT_EQ(children[2]->getLocalZOrder(), 5);
    for (engine::Node* child : children) EXPECT_EQ(child->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(mould->getContentSize(), children[2]->getContentSize()) << "the front picture's size";
    EXPECT_EQ(mould->getMouldIndex(), 5);
    EXPECT_EQ(mould->getLayerCount(), 4);
}

TEST_F(IcePopMouldTest, LayersOutsideTheMouldAddNothing) {
    // Layers count from 1 to the layer count, here 4, so 0 and 5 are the nearest numbers on either
    // side that must be ignored.
    mould->showLayer(0, kFruitA);
    mould->showLayer(5, kFruitA);
    mould->showLayer(-1, kFruitA);
    EXPECT_TRUE(juiceLayersOf(mould).empty());
}

TEST_F(IcePopMouldTest, FourPoursRiseToTheMouldTheFreezingStepRebuilds) {
    // Mould 260 x 300, layers 80 high: layer k rests at -190 + 60 k, behind the ones below it.
    const Lines filled{"7 at (0, 50) z 0", "3 at (0, -10) z 1", "7 at (0, -70) z 2", "3 at (0, -130) z 3"};
    // The four pours start together, with no wait between them, and rise side by side for 5 s.
    // Layer k gets z 4 - k, so layer 1, the lowest, is in front and comes last in the list.
    mould->showLayer(1, kFruitA);
    mould->showLayer(2, kFruitB);
    mould->showLayer(3, kFruitA);
    mould->showLayer(4, kFruitB);
    EXPECT_EQ(juiceLayersOf(mould), (Lines{"7 at (0, -10) z 0", "3 at (0, -70) z 1", "7 at (0, -130) z 2",
                                      "3 at (0, -190) z 3"}))
        << "each starts one band low";
    // Half of the 5 s gives half of the 60 rise: the lowest layer goes from -190 to -160 here and
    // on to -130.
    testsupport::advance(2.5);
    EXPECT_EQ(juiceLayersOf(mould)[3], "3 at (0, -160) z 3") << "rising evenly";
    testsupport::advance(2.5);
    EXPECT_EQ(juiceLayersOf(mould), filled);

    IcePopMould* rebuilt = BaseNode::create<IcePopMould>();
    rebuilt->setupWithMouldIndex(5, 4);
    // No time passes before the comparison, so this call has to place the layers at rest at once.
    // Odd layers take the first fruit and even ones the second, matching the pours above.
    rebuilt->showAllLayers(kFruitA, kFruitB);
    EXPECT_EQ(juiceLayersOf(rebuilt), filled);
}

TEST_F(IcePopMouldTest, OneFruitFillsEveryLayer) {
    mould->showAllLayers(kFruitA, kFruitA);
    EXPECT_EQ(juiceLayersOf(mould), (Lines{"3 at (0, 50) z 0", "3 at (0, -10) z 1", "3 at (0, -70) z 2",
                                      "3 at (0, -130) z 3"}));
}

TEST_F(IcePopMouldTest, TheStickDropsFromAboveAndIsPushedIn) {
    mould->showStick(true);
    ASSERT_EQ(sticks().size(), 1u);
    engine::Node* stick = sticks().front();
    EXPECT_TRUE(PictureFinder::shows(stick, "bonzi.png"));
    EXPECT_EQ(stick->getLocalZOrder(), 2) << "behind the juice while it drops";
    EXPECT_EQ(stick->getPosition(), engine::Vec2(9, 450)) << "a quarter of its 36 width right, over the mould";

    // Picture and depth change when the drop ends. With depth 4 from the start, the stick would be
    // drawn over the juice while still falling.
    testsupport::advance(0.35);
    EXPECT_EQ(stick->getPosition(), engine::Vec2(9, 13));
    EXPECT_TRUE(PictureFinder::shows(stick, "bangzi2.png"));
    EXPECT_EQ(stick->getLocalZOrder(), 4) << "in front of the juice, behind the front";
}

TEST_F(IcePopMouldTest, TheStickIsMadeOnceAndStandsInAtOnceUnanimated) {
    mould->showStick(true);
    testsupport::advance(0.35);
    mould->showStick(false);
    ASSERT_EQ(sticks().size(), 1u) << "the second call reuses the stick";
    engine::Node* stick = sticks().front();
    EXPECT_TRUE(PictureFinder::shows(stick, "bangzi2.png"));
    EXPECT_EQ(stick->getLocalZOrder(), 4);
    EXPECT_EQ(stick->getPosition(), engine::Vec2(9, 13));
    // The right position could also belong to a stick about to move; having no running action
    // rules that out.
    EXPECT_EQ(stick->getNumberOfRunningActions(), 0u);
}

TEST_F(IcePopMouldTest, ASecondSetUpForgetsTheStickWithTheOtherChildren) {
    mould->showStick(false);
    mould->setupWithMouldIndex(1, 4);
    EXPECT_TRUE(sticks().empty());
    testsupport::step();  // the old stick is gone for good

    // Had the mould kept its pointer to the old stick, it would take the stick for already made
    // and add none to the new children.
    mould->showStick(false);
    ASSERT_EQ(sticks().size(), 1u) << "a new stick in the new mould";
    EXPECT_EQ(sticks().front()->getParent(), mould);
    // The front picture must be last although the stick was added after it, so the child list has
    // to be in depth order, 4 before 5.
    EXPECT_TRUE(PictureFinder::shows(mould->getChildren().back(), "model1_1.png"));
}

}  // namespace
