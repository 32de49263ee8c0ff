/*
 * Checks an ice pop's layers, their stacking and its snapshot, mostly by reading pixels from
 * rendered pictures. SetUp makes a pop with mould 5 and room for four layers, but the layers
 * appear only when showAllLayers is called with the two fruits that take turns in them. Layer 1 is
 * the shortest and stands in front, and layer 2 reaches one band higher behind it, so the part
 * that sticks out above shows as the next band. The expected colours are sampled from the fruit
 * and stick pictures themselves.
 */
#include "Widget/IcePop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppManager.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/PictureFinder.h"
#include "game/Model/ComponentFixture.h"
#include "game/NodeLookup.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"

namespace {

using engine::Rgba;
using testsupport::pixelAt;
using engine::PictureFinder;

// SetUp samples ice3.png and ice7.png for these two numbers, so they have to change together.
constexpr int kFruitA = 3;
constexpr int kFruitB = 7;

// The pop with its stick in view.
class PopProbe : public IcePop {
public:
    using IcePop::_stickSprite;
};

class IcePopTest : public testsupport::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        pop = BaseNode::create<PopProbe>();
        pop->setupWithMouldIndex(5, 4);
        pop->setPosition(250, 400);  // wholly on the 640 x 960 screen, away from its middle
        scene->addChild(pop, 1);
        fruitA = testsupport::colourAtCentreOf("ice3.png");
        fruitB = testsupport::colourAtCentreOf("ice7.png");
        stick = testsupport::colourAtCentreOf("bonzi.png");
        // Were the two fruits alike in colour, the band checks could not tell one layer from
        // another.
        ASSERT_NE(fruitA, fruitB);
    }

    // The result follows the order of the children, from back to front. With four layers,
    // layers()[3] is therefore layer 1 and layers()[0] is layer 4.
    std::vector<engine::RenderTexture*> layers() const {
        std::vector<engine::RenderTexture*> found;
        for (engine::Node* child : pop->getChildren()) {
            if (auto* layer = dynamic_cast<engine::RenderTexture*>(child)) found.push_back(layer);
        }
        return found;
    }

    int stickPixels(const engine::Image& picture) const {
        return testsupport::countPixels(picture, [this](const Rgba& c) { return testsupport::near(c, stick, 2); });
    }

    // The four bands of the pop, rows from the top of its 420 x 520 picture, with the fruit each
    // should show: A, B, A, B from the bottom.
    void expectBands(const engine::Image& picture) const {
        // The rows lie 115 apart, one in each band. An upside-down picture would show fruit B in
        // the lowest band, so the check also proves that the pop is upright.
        const struct {
            int row;
            Rgba colour;
        } bands[] = {{432, fruitA}, {317, fruitB}, {202, fruitA}, {87, fruitB}};
        for (const auto& band : bands) {
            for (int column : {72, 150, 270, 347}) {
                EXPECT_TRUE(testsupport::near(pixelAt(picture, column, band.row), band.colour, 2))
                    << "at " << column << ", " << band.row;
            }
        }
        EXPECT_EQ(pixelAt(picture, 20, 260).a, 0) << "clear beside the pop";
        EXPECT_EQ(pixelAt(picture, 210, 10).a, 0) << "clear above the pop";
    }

    PopProbe* pop = nullptr;
    Rgba fruitA, fruitB, stick;
};

TEST_F(IcePopTest, SetUpPutsTheOutlineInFrontOfTheStick) {
    ASSERT_EQ(pop->getChildrenCount(), 2u);
    EXPECT_EQ(pop->_stickSprite, pop->getChildren()[0]);
    EXPECT_TRUE(PictureFinder::shows(pop->_stickSprite, "bonzi.png"));
    EXPECT_EQ(pop->_stickSprite->getPosition(), engine::Vec2(0, -80));
    EXPECT_EQ(pop->_stickSprite->getLocalZOrder(), 1);
    engine::Node* outline = pop->getChildren()[1];
    EXPECT_TRUE(PictureFinder::shows(outline, "decorate_model5_1.png"));
    // Leaves room for the layers, whose highest z is 2, so the outline stays in front of them.
    EXPECT_EQ(outline->getLocalZOrder(), 3);
    EXPECT_EQ(pop->getContentSize(), engine::Size(420, 520));
}

TEST_F(IcePopTest, EachLayerIsARenderTextureTheFirstInFront) {
    pop->showAllLayers(kFruitA, kFruitB);
    std::vector<int> zs;
    for (engine::RenderTexture* layer : layers()) {
        zs.push_back(layer->getLocalZOrder());
        EXPECT_EQ(layer->getPixelsWide(), 420);
        EXPECT_EQ(layer->getPixelsHigh(), 520);
        EXPECT_EQ(layer->getPosition(), engine::Vec2::ZERO);
    }
    EXPECT_EQ(zs, (std::vector<int>{-1, 0, 1, 2}));
    // The stick (z 1, added first) lies behind layer 2 and in front of layers 3 and 4.
    const std::vector<engine::Node*>& children = pop->getChildren();
    // By z the children are layer 4 (-1), layer 3 (0), the stick (1), layer 2 (1), layer 1 (2) and
    // the outline (3). Equal z keeps the order of adding, which puts the stick at index 2 just
    // before layer 2.
    EXPECT_EQ(children[2], pop->_stickSprite);
    EXPECT_EQ(children[3], layers()[2]);

    // Layer 1 holds the lowest band alone, in fruit A; layer 2 the two lowest in fruit B.
    auto first = testsupport::adopt(layers()[3]->newImage());
    EXPECT_TRUE(testsupport::near(pixelAt(*first, 150, 432), fruitA, 2));
    EXPECT_EQ(pixelAt(*first, 150, 317).a, 0);
    auto second = testsupport::adopt(layers()[2]->newImage());
    EXPECT_TRUE(testsupport::near(pixelAt(*second, 150, 432), fruitB, 2));
    EXPECT_TRUE(testsupport::near(pixelAt(*second, 150, 317), fruitB, 2));
    EXPECT_EQ(pixelAt(*second, 150, 202).a, 0);
}

TEST_F(IcePopTest, NoLayersLeaveTheOutlineAndTheStick) {
    // This second set-up must also clear away the first outline and stick, or the count below
    // would be four.
    pop->setupWithMouldIndex(5, 0);
    pop->showAllLayers(kFruitA, kFruitB);
    EXPECT_TRUE(layers().empty());
    EXPECT_EQ(pop->getChildrenCount(), 2u);
}

TEST_F(IcePopTest, TheSnapshotShowsThePopCentredWithoutItsStick) {
    pop->showAllLayers(kFruitA, kFruitB);
    // The stick has to be seen on the screen first, or finding none of it in the snapshot would
    // prove nothing.
    ASSERT_GT(stickPixels(*captureAround(pop, 420, 520)), 0) << "the stick shows over band 3 on screen";

    engine::Sprite* snapshot = pop->getIcePopSprite();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->getContentSize(), engine::Size(420, 520));
    EXPECT_EQ(snapshot->getParent(), nullptr);
    // The stick is left out of the snapshot but must be back on the pop afterwards.
    EXPECT_TRUE(pop->_stickSprite->isVisible()) << "shown again";
    EXPECT_GT(stickPixels(*captureAround(pop, 420, 520)), 0);

    AppManager::getInstance()->setIcePopSprite(snapshot);
    // Lets frames pass so that temporary references are dropped. The one held by AppManager then
    // keeps the snapshot alive.
    testsupport::step(3);
    ASSERT_EQ(AppManager::getInstance()->getIcePopSprite(), snapshot);
    EXPECT_EQ(snapshot->getReferenceCount(), 1u) << "only the stored one is left";

    // Drawn on its own, the snapshot is the pop as it stood, upright and centred.
    pop->removeFromParent();
    // The pop has left the scene, so the capture around the screen's middle can show only the
    // snapshot.
    snapshot->setPosition(320, 480);
    scene->addChild(snapshot);
    auto picture = captureAround(snapshot, 420, 520);
    expectBands(*picture);
    EXPECT_EQ(stickPixels(*picture), 0);
    snapshot->removeFromParent();
}

}  // namespace
