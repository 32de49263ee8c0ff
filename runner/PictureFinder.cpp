#include "PictureFinder.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Widget.h"

namespace {

// The texture a node draws as its own picture, or null.
const engine::Texture2D* shownTexture(const engine::Node* node) {
    const engine::Sprite* picture = nullptr;
    if (const auto* button = dynamic_cast<const engine::ImageButton*>(node)) {
        picture = button->getShownImage();
    } else if (const auto* view = dynamic_cast<const engine::ImageView*>(node)) {
        picture = view->getImage();
    } else {
        picture = dynamic_cast<const engine::Sprite*>(node);
    }
    return picture ? picture->getTexture() : nullptr;
}

bool shows(const engine::Node* node, const engine::Texture2D* texture) {
    const engine::Size& size = node->getContentSize();
    return shownTexture(node) == texture && size.width > 0.0f && size.height > 0.0f &&
           node->isWorldTransformInvertible();
}

// Walks the subtree in drawing order, so that the last match is the one drawn on top.
void findTopmost(engine::Node* node, const engine::Texture2D* texture, engine::Node*& topmost) {
    if (!node->isVisible()) return;
    const auto* widget = dynamic_cast<const engine::Widget*>(node);
    if (widget && !widget->isEnabled()) return;
    const std::vector<engine::Node*>& children = node->getChildren();
    auto child = children.begin();
    // A widget's own pictures go under all its children; other nodes draw between negative z and the rest.
    if (!widget) {
        for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
            findTopmost(*child, texture, topmost);
        }
    }
    if (shows(node, texture)) topmost = node;
    for (; child != children.end(); ++child) findTopmost(*child, texture, topmost);
}

}  // namespace

std::optional<engine::Vec2> PictureFinder::findCentre(const std::string& picture) {
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    const engine::Texture2D* texture = engine::TextureCache::getInstance()->find(picture);
    if (!scene || !texture) return std::nullopt;

    engine::Node* topmost = nullptr;
    findTopmost(scene, texture, topmost);
    if (!topmost) return std::nullopt;
    const engine::Size& size = topmost->getContentSize();
    return topmost->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}
