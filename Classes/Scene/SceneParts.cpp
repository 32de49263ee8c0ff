/*
 * Builds the sprites, particle bursts and animations that the scenes share. The functions keep no
 * state: those that add a node hand it back as a plain pointer while its parent holds it, and
 * those that make an action leave it to the caller to run. The table and the desk are both the
 * same rise from below with another picture and height, and the two named pulses are one pulse
 * with another tempo.
 */
#include "Scene/SceneParts.h"

#include <utility>

#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kPulseSeconds = 1.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kHintPulseSeconds = 0.3f;

// Where the table and the sandwich's desk rest, in design units above the bottom.
constexpr float kTableDesignY = 248.0f;
constexpr float kDeskDesignY = 220.0f;
constexpr float kRiseWaitSeconds = 0.5f;
constexpr float kRiseSeconds = 0.6f;
constexpr float kRiseElasticPeriod = 0.7f;

}  // namespace

std::string SceneParts::numberedFile(const std::string& prefix, int index, const std::string& suffix) {
    return prefix + std::to_string(index) + suffix;
}

engine::Sprite* SceneParts::addSprite(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                                      int zOrder) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    // A missing picture ends here with the parent untouched, so a caller that goes on to use the
    // sprite has to check for null.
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
    // With this set the burst leaves its parent by itself, so a caller must not keep the returned
    // pointer beyond the burst's life.
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, zOrder);
    return burst;
}

engine::Sprite* SceneParts::addRisingTable(engine::Node* scene, float designOffsetY, int zOrder,
                                           std::function<void()> whenUp) {
    // The design offset shifts the resting height: with an offset of 40 the table's centre rests
    // at 288.
    return addRisingFromBelow(scene, "table.png", designOffsetY + kTableDesignY, zOrder, std::move(whenUp));
}

engine::Sprite* SceneParts::addRisingDesk(engine::Node* scene, float designOffsetY, int zOrder) {
    return addRisingFromBelow(scene, "desk.png", designOffsetY + kDeskDesignY, zOrder, {});
}

engine::Sprite* SceneParts::addRisingFromBelow(engine::Node* scene, const std::string& file, float restY, int zOrder,
                                               std::function<void()> whenUp) {
    const float middle = scene->getContentSize().width / 2;
    engine::Sprite* piece = engine::Sprite::create(file);
    if (!piece) return nullptr;
    // The piece is centred on its position, so half its height below zero hides it exactly: one
    // 200 high starts at -100 with its top edge at 0.
    piece->setPosition(middle, -piece->getContentSize().height / 2);
    scene->addChild(piece, zOrder);
    engine::Action* rise = engine::Ease::create(engine::MoveTo::create(kRiseSeconds, {middle, restY}),
                                                engine::Easing::elasticInOut(kRiseElasticPeriod));
    // An empty std::function throws when it is called, so the call step joins the sequence only
    // when there is something to run.
    if (whenUp) {
        piece->runAction(engine::Sequence::create(
            {engine::Delay::create(kRiseWaitSeconds), rise, engine::CallStep::create(std::move(whenUp))}));
    } else {
        piece->runAction(engine::Sequence::create({engine::Delay::create(kRiseWaitSeconds), rise}));
    }
    return piece;
}

engine::Action* SceneParts::createEasedMove(float seconds, const engine::Vec2& position) {
    return engine::Ease::create(engine::MoveTo::create(seconds, position), engine::Easing::exponentialInOut());
}

engine::Action* SceneParts::createButtonPulse() { return createPulse(kPulseSeconds, kPulseScale); }

engine::Action* SceneParts::createHintPulse() { return createPulse(kHintPulseSeconds, kPulseScale); }

// Both scales are absolute, so a node that rests at another size still returns to 1.0. One full
// beat takes twice halfSeconds: 3 s for the button, 0.6 s for the hint.
engine::Action* SceneParts::createPulse(float halfSeconds, float scale) {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(halfSeconds, scale),
        engine::ScaleTo::create(halfSeconds, 1.0f),
    }));
}
