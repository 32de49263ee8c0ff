/*
 * Gives every test a reset engine with a view and a clock, and resets the engine again afterwards.
 */
#include "support/EngineFixture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/EngineState.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/FrameClock.h"

namespace testsupport {

void EngineFixture::SetUp() {
    // The reset comes before the rest because it also ends a clock set by clockFollowsFrames; done
    // last, it would undo this set-up.
    engine::EngineState::reset();
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    manager->setGLView(engine::GLView::createWithFrameSize("test", kWindowSize));
    manager->getRenderer()->setDrawingEnabled(false);
    clockFollowsFrames(kTestEpochSeconds);
}

void EngineFixture::TearDown() { engine::EngineState::reset(); }

engine::Scene* EngineFixture::runScene(engine::Scene* scene) {
    if (!scene) scene = engine::Scene::create();
    engine::SceneManager::getInstance()->runWithScene(scene);
    step();
    return scene;
}

}  // namespace testsupport
