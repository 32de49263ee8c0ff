/*
 * Checks that a step opened by its name takes the place of the running scene through a fade, and
 * that an unknown name or an absent running scene is answered with an error text. An empty text
 * from open means success.
 */
#include "StepOpener.h"

#include <gtest/gtest.h>

#include <string>

#include "Scene/IcePopFroozen.h"
#include "Scene/IcePopMixJuice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSceneFixture.h"
#include "support/FrameClock.h"

namespace {

class StepOpenerTest : public testsupport::GameSceneFixture {};

TEST_F(StepOpenerTest, OpensEachStepItKnowsInPlaceOfTheRunningScene) {
    EXPECT_STREQ(StepOpener::names(), "IcePopMixJuice|IcePopFroozen");
    for (const std::string step : {"IcePopMixJuice", "IcePopFroozen"}) {
        SCOPED_TRACE(step);
        // The fixture is already set up when the test body starts, so each pass tears it down and
        // sets it up again; otherwise the second step would open over the scene the first one
        // left.
        TearDown();
        SetUp();
        engine::Scene* root = runScene();
        EXPECT_TRUE(StepOpener::knows(step));
        ASSERT_EQ(StepOpener::open(step), "");
        testsupport::step();
        engine::SceneManager* manager = engine::SceneManager::getInstance();
        EXPECT_TRUE(manager->isTransitionRunning()) << "a step forward's fade";
        testsupport::advance(0.5);
        // One scene on the stack shows that the root was replaced, not covered.
        ASSERT_EQ(manager->getSceneStack().size(), 1u);
        engine::Node* layer = manager->getRunningScene()->getChildren().front();
        EXPECT_NE(manager->getRunningScene(), root);
        if (step == "IcePopMixJuice") {
            EXPECT_NE(dynamic_cast<IcePopMixJuice*>(layer), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<IcePopFroozen*>(layer), nullptr);
        }
    }
}

TEST_F(StepOpenerTest, OpensNothingUnknownOrWithoutARunningScene) {
    EXPECT_FALSE(StepOpener::knows("IcePopChooseCup"));
    EXPECT_EQ(StepOpener::open("IcePopChooseCup"), "there is no step 'IcePopChooseCup' to open");
    // The name is a known one here, so the refusal comes from the missing scene: this test never
    // calls runScene.
    EXPECT_EQ(StepOpener::open("IcePopMixJuice"), "there is no running scene to leave for the step");
}

}  // namespace
