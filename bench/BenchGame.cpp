/*
 * Sets up and clears process-wide singletons around a benchmark: the start resets them before it
 * fetches the manager, so setup does not build on an earlier benchmark's state.
 */
#include "BenchGame.h"

#include "App/AppManager.h"
#include "App/SearchPaths.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EngineState.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

engine::Scene* startBenchGame(const engine::Size& screenInPixels) {
    engine::EngineState::reset();
    AppManager::resetInstance();
    engine::LogSink::setEcho(false);
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    manager->setGLView(engine::GLView::createWithFrameSize("bench", screenInPixels));
    manager->getRenderer()->setDrawingEnabled(false);
    engine::FileUtils::getInstance()->setResourceRoot(ICETREATS_RESOURCE_DIR);
    setupSearchPaths();
    engine::Scene* scene = engine::Scene::create();
    manager->runWithScene(scene);
    // One tick here keeps the scene's first frame out of the caller's timed loop.
    manager->tick();
    return scene;
}

void endBenchGame() {
    engine::EngineState::reset();
    AppManager::resetInstance();
    // Echo comes back last, so anything the resets log stays quiet.
    engine::LogSink::setEcho(true);
}
