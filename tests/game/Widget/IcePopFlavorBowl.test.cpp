/*
 * Checks a fruit bowl from empty, through showing a fruit, to its reset. The fruit is one lasting
 * sprite between the bowl's back and front, and its texture, scale and opacity change as fruits
 * come and go. Showing the stored flavour also adds two short-lived halves at the same z, so the
 * tests tell the sprites apart by z and then by their order among the children. The halves move
 * and vanish only as the clock is advanced.
 */
#include "Widget/IcePopFlavorBowl.h"

#include <gtest/gtest.h>

#include <vector>

#include "Widget/IcePopFlavorButton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/FrameClock.h"

namespace {

using engine::Sprite;
using engine::Vec2;

class IcePopFlavorBowlTest : public testsupport::GameSceneFixture {
protected:
    // A bowl in a running scene at (320, 300).
    IcePopFlavorBowl* addBowl() {
        engine::Scene* scene = runScene();
        IcePopFlavorBowl* bowl = BaseNode::create<IcePopFlavorBowl>();
        bowl->setPosition(320, 300);
        scene->addChild(bowl);
        return bowl;
    }
    // The bowl's sprites at that z: the back at 1, the fruit and its flying halves at 2, the front at 3.
    static std::vector<Sprite*> spritesAt(const IcePopFlavorBowl* bowl, int zOrder) {
        // Sprites come in the order of the children, so at z 2 the lasting fruit is first and the
        // halves follow it.
        std::vector<Sprite*> found;
        for (engine::Node* child : bowl->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && child->getLocalZOrder() == zOrder) found.push_back(sprite);
        }
        return found;
    }
};

TEST_F(IcePopFlavorBowlTest, ANewBowlIsEmptyBetweenItsBackAndFront) {
    IcePopFlavorBowl* bowl = addBowl();
    EXPECT_EQ(bowl->getContentSize(), engine::Size(240, 150));
    ASSERT_EQ(spritesAt(bowl, 1).size(), 1u);
    EXPECT_TRUE(engine::PictureFinder::shows(spritesAt(bowl, 1)[0], "bowl2_1.png"));
    ASSERT_EQ(spritesAt(bowl, 3).size(), 1u);
    EXPECT_TRUE(engine::PictureFinder::shows(spritesAt(bowl, 3)[0], "bowl2_2.png"));
    // The fruit sprite is there from the start, without a texture and fully transparent, so an
    // empty bowl still has one sprite at z 2.
    ASSERT_EQ(spritesAt(bowl, 2).size(), 1u);
    Sprite* fruit = spritesAt(bowl, 2)[0];
    EXPECT_EQ(fruit->getTexture(), nullptr);
    EXPECT_EQ(fruit->getOpacity(), 0);
    for (engine::Node* child : bowl->getChildren()) EXPECT_EQ(child->getPosition(), Vec2(0, 0));
    EXPECT_EQ(bowl->getFlavorButton(), nullptr);
    EXPECT_EQ(bowl->getFlavorFile(), "");
}

TEST_F(IcePopFlavorBowlTest, TheFruitShowsWhileItsTwoHalvesFlyApartAndVanish) {
    IcePopFlavorBowl* bowl = addBowl();
    // The stored name has no extension. From "fruit2" the bowl gets fruit2.png for the whole
    // fruit, and fruit2_1.png and fruit2_2.png for the halves.
    bowl->setFlavorFile("fruit2");
    bowl->showFlavor();

    std::vector<Sprite*> fruitLayer = spritesAt(bowl, 2);
    ASSERT_EQ(fruitLayer.size(), 3u);
    Sprite* fruit = fruitLayer[0];
    EXPECT_TRUE(engine::PictureFinder::shows(fruit, "fruit2.png"));
    EXPECT_EQ(fruit->getOpacity(), 255);
    EXPECT_EQ(fruit->getScale(), 1.0f);
    EXPECT_TRUE(engine::PictureFinder::shows(fruitLayer[1], "fruit2_1.png"));
    EXPECT_TRUE(engine::PictureFinder::shows(fruitLayer[2], "fruit2_2.png"));

    // Halfway through the 0.5 s flight, when the halves have moved and begun to fade.
    testsupport::advance(0.25);
    EXPECT_LT(fruitLayer[1]->getPositionX(), 0) << "the left half flies up and left";
    EXPECT_GT(fruitLayer[1]->getPositionY(), 0);
    EXPECT_GT(fruitLayer[2]->getPositionX(), 0) << "the right half flies up and right";
    EXPECT_LT(fruitLayer[1]->getOpacity(), 255);
    // At 0.55 s the halves have been removed, so their pointers in fruitLayer must not be used
    // from here on; the fruit's own is still good.
    testsupport::advance(0.3);
    EXPECT_EQ(spritesAt(bowl, 2).size(), 1u) << "both halves gone after 0.5 s";
    EXPECT_TRUE(engine::PictureFinder::shows(fruit, "fruit2.png"));
}

TEST_F(IcePopFlavorBowlTest, AResetEmptiesTheBowlButKeepsItsButton) {
    IcePopFlavorBowl* bowl = addBowl();
    IcePopFlavorButton* button = BaseButton::create<IcePopFlavorButton>("flavor_frame.png");
    bowl->setFlavorButton(button);
    // This form takes the full picture name and a scale, unlike the one that builds its names from
    // the stored flavour.
    bowl->showFlavor("fruit5.png", 0.5f);
    Sprite* fruit = spritesAt(bowl, 2)[0];
    EXPECT_TRUE(engine::PictureFinder::shows(fruit, "fruit5.png"));
    EXPECT_EQ(fruit->getScale(), 0.5f);
    EXPECT_EQ(fruit->getOpacity(), 255);
    // Gives the reset a stored name to clear, besides the picture.
    bowl->setFlavorFile("fruit5");

    bowl->resetFlavor();
    EXPECT_EQ(fruit->getTexture(), nullptr);
    EXPECT_EQ(fruit->getContentSize(), engine::Size(0, 0)) << "shows nothing";
    EXPECT_EQ(bowl->getFlavorFile(), "");
    // The link to the button outlives the reset, unlike the flavour's name and picture.
    EXPECT_EQ(bowl->getFlavorButton(), button);
    bowl->resetFlavor();
    EXPECT_EQ(fruit->getTexture(), nullptr) << "an empty bowl stays empty";
}

}  // namespace
