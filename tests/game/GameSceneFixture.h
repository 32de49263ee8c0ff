#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "App/SearchPaths.h"
#include "App/ZoVisibleRect.h"
#include "Scene/ChooseScene.h"
#include "Scene/HomeScene.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/GLView.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace testsupport {

// The base of tests that build the game's own layers and scenes without the launch: a freshly
// reset engine (EngineFixture: drawing off, log captured, the clock following the frames), a
// fresh AppManager, the scenes' cross-promotion flags cleared, the generated resources found
// through the game's search paths, and a 640 x 960 screen with the design space fitted to it as
// the launch fits it. useScreen picks another screen; call it before making the nodes under test.
// damageResource spoils one of the game's files until repairResources.
class GameSceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AppManager::resetInstance();
        HomeScene::needShowCrossAds = false;
        ChooseScene::needShowCrossAds = false;
        engine::FileUtils::getInstance()->setResourceRoot(ICETREATS_RESOURCE_DIR);
        setupSearchPaths();
        useScreen(kWindowSize);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        HomeScene::needShowCrossAds = false;
        ChooseScene::needShowCrossAds = false;
        AppManager::resetInstance();
        namespaceZo::ZoVisibleRect::reset();
        repairResources();
    }

    // A view of that frame, in pixels, with the 640 x 960 design space fitted to it.
    void useScreen(const engine::Size& frameSizeInPixels) {
        engine::SceneManager::getInstance()->setGLView(
            engine::GLView::createWithFrameSize("screen", frameSizeInPixels));
        namespaceZo::ZoVisibleRect::setupVisibleRect(frameSizeInPixels, {640, 960});
    }

    // Until repairResources, the game's file `name` cannot be loaded: a damaged file of that name
    // is found ahead of it, as a broken copy of the resources would give it.
    void damageResource(const std::string& name) {
        if (!damagedFiles) damagedFiles = std::make_unique<TempFolder>();
        damagedFiles->write(name, "not what the game expects");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        if (paths.empty() || paths.front() != damagedFiles->path()) paths.insert(paths.begin(), damagedFiles->path());
        files->setSearchPaths(paths);
    }
    // Every damaged file goes: the game's own are found again.
    void repairResources() { damagedFiles.reset(); }

    std::unique_ptr<TempFolder> damagedFiles;
};

}  // namespace testsupport
