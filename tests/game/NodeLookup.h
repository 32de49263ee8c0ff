#pragma once

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"

namespace testsupport {

// Reading what a scene's pieces show.

// True when the sprite shows `picture` (a file name as the game loads it).
inline bool showsPicture(const engine::Sprite* sprite, const std::string& picture) {
    const engine::Texture2D* texture = engine::TextureCache::getInstance()->find(picture);
    return sprite && texture && sprite->getTexture() == texture;
}

// The first of the node's own children that is a sprite showing `picture`, or null.
inline engine::Sprite* childShowing(const engine::Node* node, const std::string& picture) {
    for (engine::Node* child : node->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (showsPicture(sprite, picture)) return sprite;
    }
    return nullptr;
}

// The first image view among the node's own children showing `picture`, or null.
inline engine::ImageView* imageViewShowing(const engine::Node* node, const std::string& picture) {
    for (engine::Node* child : node->getChildren()) {
        auto* view = dynamic_cast<engine::ImageView*>(child);
        if (view && showsPicture(view->getImage(), picture)) return view;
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

}  // namespace testsupport
