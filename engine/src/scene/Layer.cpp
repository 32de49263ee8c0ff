/*
 * A node that starts at window size and is positioned without regard to its anchor. Its default
 * touch handlers do nothing, and onTouchBegan returns false, so a subclass must override it to
 * claim a touch.
 */
#include "engine/scene/Layer.h"

#include <new>

#include "engine/scene/SceneManager.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased(new (std::nothrow) Layer(), [](Layer* layer) { return layer->init(); });
}

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setContentSize(SceneManager::getInstance()->getWindowSize());
    return true;
}

bool Layer::onTouchBegan(Touch*, Event*) { return false; }

void Layer::onTouchMoved(Touch*, Event*) {}

void Layer::onTouchEnded(Touch*, Event*) {}

void Layer::onTouchCancelled(Touch*, Event*) {}

}  // namespace engine
