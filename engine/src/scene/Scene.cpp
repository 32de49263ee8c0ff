/*
 * Creates autoreleased scenes that take the window's size at creation and are positioned by their
 * lower-left corner, not their anchor.
 */
#include "engine/scene/Scene.h"

#include <new>

#include "engine/scene/SceneManager.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased(new (std::nothrow) Scene(), [](Scene* scene) { return scene->init(); });
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setContentSize(SceneManager::getInstance()->getWindowSize());
    return true;
}

}  // namespace engine
