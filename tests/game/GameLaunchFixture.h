#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "App/AppManager.h"
#include "App/ZoVisibleRect.h"
#include "Scene/ChooseScene.h"
#include "Scene/HomeScene.h"
#include "android/PlatformGlue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EngineState.h"
#include "engine/scene/SceneManager.h"
#include "support/FrameClock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace testsupport {

// The base of tests that start the whole game through the platform glue, as a device does: a
// freshly reset engine with no view (the game makes its own unless the config brings one), the
// screen layout, the AppManager and the scenes' cross-promotion flags cleared, drawing off, the time
// of day following the frames, the log captured quietly, the generated resource set as the root
// and a fresh writable folder. Derive with TEST_F.
//
//   TEST_F(MyTest, TheFirstSceneRuns) {
//       launch(configFor({768, 1024}));
//       glue->run(1.0);
//   }
class GameLaunchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineState::reset();
        namespaceZo::ZoVisibleRect::reset();
        AppManager::resetInstance();
        engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(false);
        clockFollowsFrames(kTestEpochSeconds);
        HomeScene::needShowCrossAds = false;
        ChooseScene::needShowCrossAds = false;
    }
    void TearDown() override {
        glue.reset();
        HomeScene::needShowCrossAds = false;
        ChooseScene::needShowCrossAds = false;
        AppManager::resetInstance();
        engine::EngineState::reset();
        namespaceZo::ZoVisibleRect::reset();
    }

    // Back to the state of a fresh case, for tables that start the game once per row.
    void restart() {
        TearDown();
        SetUp();
    }

    // A device of that screen with the generated resources and the test's writable folder.
    android::GlueConfig configFor(const engine::Size& frameSizeInPixels) const {
        android::GlueConfig config;
        config.frameSizeInPixels = frameSizeInPixels;
        config.resourceRoot = ICETREATS_RESOURCE_DIR;
        config.writablePath = writable.path();
        return config;
    }

    // Starts the game on that device; the launch hook has returned true when this returns.
    android::PlatformGlue& launch(const android::GlueConfig& config) {
        glue = std::make_unique<android::PlatformGlue>(config);
        EXPECT_TRUE(glue->launch());
        return *glue;
    }

    LogCapture log;
    TempFolder writable;
    std::unique_ptr<android::PlatformGlue> glue;
};

}  // namespace testsupport
