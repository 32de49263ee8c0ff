#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PictureFinder.h"
#include "support/Pixels.h"

namespace testsupport {

// Reading what a scene's pieces show.

// The first of the node's own children that is a sprite showing `picture`, or null.
inline engine::Sprite* childShowing(const engine::Node* node, const std::string& picture) {
    for (engine::Node* child : node->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && engine::PictureFinder::shows(sprite, picture)) return sprite;
    }
    return nullptr;
}

// The colour in the middle of the picture of `file`, premultiplied as drawn: the colour of a
// flat picture. Transparent black when the picture cannot be read.
inline engine::Rgba colourAtCentreOf(const std::string& file) {
    engine::Image image;
    if (!image.initWithFile(file)) return {};
    return pixelAt(image, image.getWidth() / 2, image.getHeight() / 2);
}

// The first image view among the node's own children showing `picture`, or null.
inline engine::ImageView* imageViewShowing(const engine::Node* node, const std::string& picture) {
    for (engine::Node* child : node->getChildren()) {
        auto* view = dynamic_cast<engine::ImageView*>(child);
        if (view && engine::PictureFinder::shows(view, picture)) return view;
    }
    return nullptr;
}

// The particle bursts among the node's own children, in child order.
inline std::vector<engine::ParticleSystem*> particlesOn(const engine::Node* node) {
    std::vector<engine::ParticleSystem*> found;
    for (engine::Node* child : node->getChildren())
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) found.push_back(particles);
    return found;
}

// Every node of type T in the tree under `root` (root included), depth first in child order, for
// which `test` holds (every one without a test).
template <typename T>
std::vector<T*> nodesUnder(engine::Node* root, const std::function<bool(const T*)>& test = {}) {
    std::vector<T*> found;
    if (!root) return found;
    auto* node = dynamic_cast<T*>(root);
    if (node && (!test || test(node))) found.push_back(node);
    for (engine::Node* child : root->getChildren()) {
        std::vector<T*> below = nodesUnder<T>(child, test);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// The first image button under `root` showing `picture` normally, or null.
inline engine::ImageButton* buttonShowing(engine::Node* root, const std::string& picture) {
    std::vector<engine::ImageButton*> buttons = nodesUnder<engine::ImageButton>(
        root, [&picture](const engine::ImageButton* button) { return engine::PictureFinder::shows(button, picture); });
    return buttons.empty() ? nullptr : buttons.front();
}

// The first sprite under `root` showing `picture`, or null.
inline engine::Sprite* spriteShowing(engine::Node* root, const std::string& picture) {
    std::vector<engine::Sprite*> sprites = nodesUnder<engine::Sprite>(
        root, [&picture](const engine::Sprite* sprite) { return engine::PictureFinder::shows(sprite, picture); });
    return sprites.empty() ? nullptr : sprites.front();
}

}  // namespace testsupport
