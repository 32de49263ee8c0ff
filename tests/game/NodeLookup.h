#pragma once

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace testsupport {

// Reading what a scene's pieces show.

// True when the sprite shows `picture` (a file name as the game loads it).
inline bool showsPicture(const engine::Sprite* sprite, const std::string& picture) {
    const engine::Texture2D* texture = engine::TextureCache::getInstance()->find(picture);
    return sprite && texture && sprite->getTexture() == texture;
}

// The particle bursts among the node's own children, in child order.
inline std::vector<engine::ParticleSystem*> particlesOn(const engine::Node* node) {
    std::vector<engine::ParticleSystem*> found;
    for (engine::Node* child : node->getChildren())
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) found.push_back(particles);
    return found;
}

}  // namespace testsupport
