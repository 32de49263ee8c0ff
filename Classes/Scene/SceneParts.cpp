#include "Scene/SceneParts.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kPulseSeconds = 1.5f;
constexpr float kPulseScale = 1.2f;

}  // namespace

engine::Sprite* SceneParts::addSprite(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                                      int zOrder) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}

engine::ParticleSystem* SceneParts::addBurst(engine::Node* parent, const std::string& plistFile,
                                             const engine::Vec2& position, int zOrder) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(plistFile);
    if (!burst) return nullptr;
    burst->setPosition(position);
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, zOrder);
    return burst;
}

engine::Action* SceneParts::createButtonPulse() {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(kPulseSeconds, kPulseScale),
        engine::ScaleTo::create(kPulseSeconds, 1.0f),
    }));
}
