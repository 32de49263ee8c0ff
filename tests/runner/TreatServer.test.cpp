/*
 * Checks how a road word becomes a treat and what serving that treat leaves behind. Serving stores
 * the captured pictures in AppManager, puts the decoration indexes back to 1 and pushes an eating
 * scene over the running one. The main test walks a table of treats, each on a newly reset engine,
 * and looks at AppManager first, then at the scene stack during and after the fade.
 */
#include "TreatServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Model/ComponentEat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "game/GameSceneFixture.h"
#include "support/FrameClock.h"

namespace {

using FoodType = EatScene::FoodType;

class TreatServerTest : public testsupport::GameSceneFixture {};

TEST_F(TreatServerTest, KnowsTheThreeTreatsByTheirRoadWords) {
    EXPECT_EQ(TreatServer::foodTypeFor("icepop"), FoodType::IcePop);
    EXPECT_EQ(TreatServer::foodTypeFor("icecream"), FoodType::IceCream);
    EXPECT_EQ(TreatServer::foodTypeFor("slushy"), FoodType::Slushy);
    // Matching is exact: a capital, an inner space or a trailing space makes the word unknown, and
    // an unknown word gives nullopt, not some default treat.
    for (const char* word : {"", "IcePop", "ice pop", "sandwich", "slushy "}) {
        EXPECT_EQ(TreatServer::foodTypeFor(word), std::nullopt) << "'" << word << "'";
    }
    EXPECT_STREQ(TreatServer::words(), "icepop|icecream|slushy");
}

// The sprites a decoration step captures, at its capture sizes, and the eating screen pushed over
// the running scene under a 0.5 s fade, with the treat on its eater or drinker.
TEST_F(TreatServerTest, ServesEachTreatOnTheEatingScreenOverTheRunningScene) {
    const struct {
        FoodType type;
        std::vector<engine::Size> pictures;
        // The name under which the eating layer's child holds its component, passed to
        // getComponent below.
        const char* component;
    } rows[] = {
        {FoodType::IcePop, {{420, 520}}, "eat"},
        {FoodType::IceCream, {{500, 500}}, "eat"},
        {FoodType::Slushy, {{320, 499}, {600, 600}}, "drink"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.component + std::to_string(static_cast<int>(row.type)));
        TearDown();
        SetUp();
        engine::Scene* root = runScene();
        AppManager* app = AppManager::getInstance();
        // Both indexes start at 5 so that reading 1 after serve proves a reset; without this a
        // value that was 1 from the start would pass too.
        app->setIcePopWallpaperIndex(5);
        app->setSlushyStrawIndex(5);
        ASSERT_EQ(TreatServer::serve(row.type), "");

        std::vector<engine::Size> pictures;
        switch (row.type) {
            case FoodType::IcePop:
                pictures = {app->getIcePopEatSprite()->getContentSize()};
                EXPECT_EQ(app->getIcePopWallpaperIndex(), 1) << "as the decoration step starts";
                EXPECT_EQ(app->getIcePopStickIndex(), 1);
                break;
            case FoodType::IceCream:
                pictures = {app->getIceCreamEatSprite()->getContentSize()};
                EXPECT_EQ(app->getIceCreamWallpaperIndex(), 1);
                break;
            case FoodType::Slushy:
                // The order has to follow the table row: the eaten picture of 320 x 499 first,
                // then the decoration of 600 x 600.
                pictures = {app->getSlushyEatSprite()->getContentSize(),
                            app->getSlushyDecorationSprite()->getContentSize()};
                EXPECT_EQ(app->getSlushyStrawIndex(), 1);
                EXPECT_EQ(app->getSlushyWallpaperIndex(), 1);
                break;
        }
        EXPECT_EQ(pictures, row.pictures);

        engine::SceneManager* manager = engine::SceneManager::getInstance();
        testsupport::step();
        // Two scenes with the root at the front mean the eating scene was pushed on top, so the
        // root is still there to go back to.
        ASSERT_EQ(manager->getSceneStack().size(), 2u);
        EXPECT_EQ(manager->getSceneStack().front(), root);
        EXPECT_TRUE(manager->isTransitionRunning());
        testsupport::advance(0.5);
        EXPECT_FALSE(manager->isTransitionRunning());

        // Looked up only after the fade has ended, when the eating scene is the running one; its
        // layer is the first child.
        engine::Node* eat = manager->getRunningScene()->getChildren().front();
        ASSERT_NE(dynamic_cast<EatScene*>(eat), nullptr);
        engine::Component* component = nullptr;
        for (engine::Node* child : eat->getChildren()) {
            // The first child that has the component wins, and later children are no longer asked.
            if (!component) component = child->getComponent(row.component);
        }
        ASSERT_NE(component, nullptr);
        // The treat is drawn: neither empty nor a full rectangle.
        if (auto* eater = dynamic_cast<ComponentEat*>(component)) {
            const float shown = eater->checkEatFinshed();
            EXPECT_GT(shown, 0.2f);
            EXPECT_LT(shown, 0.9f);
        }
    }
}

TEST_F(TreatServerTest, ServesNothingWithoutARunningScene) {
    EXPECT_EQ(TreatServer::serve(FoodType::IcePop), "there is no running scene to serve the treat over");
    // A refused serve must not leave a captured picture behind, so the sprite is still null.
    EXPECT_EQ(AppManager::getInstance()->getIcePopEatSprite(), nullptr);
}

}  // namespace
