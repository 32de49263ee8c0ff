/*
 * Runs a looping pair of moves beside a short fade-in, and keeps the loop in a reference that also
 * tells whether a guide is running. Stopping clears that reference, which lets the next guide
 * start.
 */
#include "Widget/FingerGuideSprite.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"

namespace {

// The fingertip, a quarter from the left at the top of the picture, is what points.
const engine::Vec2 kFingertipAnchor(0.25f, 1.0f);
const engine::Vec2 kCentreAnchor(0.5f, 0.5f);
constexpr float kFadeInSeconds = 0.3f;

}  // namespace

FingerGuideSprite::~FingerGuideSprite() = default;

// Read when a guide starts, so a running guide keeps its old pace.
void FingerGuideSprite::setDuration(float seconds) { _durationSeconds = seconds; }

void FingerGuideSprite::runGuide(const engine::Vec2& from, const engine::Vec2& to) {
    if (_guideAction) return;
    startGuide(from, engine::MoveTo::create(_durationSeconds, to), engine::MoveTo::create(_durationSeconds, from));
}

void FingerGuideSprite::runGuide(const engine::Vec2& from, const engine::Vec2& to, float legSeconds) {
    if (_guideAction) return;
    // The first leg ends where the hint stands, so in the first cycle it is a pause; in later
    // cycles it is the way back.
    startGuide(from, engine::MoveTo::create(legSeconds, from), engine::MoveTo::create(legSeconds, to));
}

void FingerGuideSprite::stopGuide() {
    stopAllActions();
    setVisible(false);
    _guideAction.reset();
    setAnchorPoint(kCentreAnchor);
}

void FingerGuideSprite::startGuide(const engine::Vec2& from, engine::Action* firstLeg, engine::Action* secondLeg) {
    setAnchorPoint(kFingertipAnchor);
    setVisible(true);
    setPosition(from);
    setOpacity(0);
    runAction(engine::FadeIn::create(kFadeInSeconds));
    // Runs alongside the fade, so the hint is already moving or waiting while it appears.
    _guideAction.reset(runAction(engine::RepeatForever::create(engine::Sequence::create({firstLeg, secondLeg}))));
}
