#pragma once

#include <functional>
#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class Action;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// Small pieces that the scenes build themselves from.
class SceneParts {
public:
    SceneParts() = delete;

    // A numbered resource name: `prefix`, the decimal `index`, `suffix` ("fruit", 3, ".png" gives
    // "fruit3.png").
    static std::string numberedFile(const std::string& prefix, int index, const std::string& suffix);
    // A sprite of `file` added to `parent` at that place and z; null when the picture is missing.
    static engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                                     int zOrder);
    // A burst of particles from `plistFile` added to `parent` at that place and z; it removes
    // itself once its last particle has died. Null when the list is missing.
    static engine::ParticleSystem* addBurst(engine::Node* parent, const std::string& plistFile,
                                            const engine::Vec2& position, int zOrder);
    // The table of the chooser and the treat steps: "table.png" added to `scene` at that z,
    // waiting just below the bottom edge, that springs up (0.5 s later, over 0.6 s) to rest with
    // its centre at design height 248; `whenUp` runs once it is up. Null when the picture is missing.
    static engine::Sprite* addRisingTable(engine::Node* scene, float designOffsetY, int zOrder,
                                          std::function<void()> whenUp = {});
    // The desk of the sandwich's steps: "desk.png", coming up as the table does, to rest with its
    // centre at design height 220. Null when the picture is missing.
    static engine::Sprite* addRisingDesk(engine::Node* scene, float designOffsetY, int zOrder);
    // A sprite of `file` added to `scene` at that z, centred across it just below the bottom edge,
    // that waits 0.5 s and then springs up over 0.6 s (an elastic ease in and out) to rest with its
    // centre at `restY`; `whenUp` runs once it is up. Null when the picture is missing.
    static engine::Sprite* addRisingFromBelow(engine::Node* scene, const std::string& file, float restY, int zOrder,
                                              std::function<void()> whenUp);
    // A move to `position` over `seconds`, easing in and out exponentially: how the pieces of the
    // steps slide in and out.
    static engine::Action* createEasedMove(float seconds, const engine::Vec2& position);
    // The endless pulse of a button that waits to be pressed: it grows to 1.2 in 1.5 s and
    // shrinks back to 1.0 in 1.5 s, again and again.
    static engine::Action* createButtonPulse();
    // The quick endless pulse of a finger that points where to touch: it grows to 1.2 in 0.3 s and
    // shrinks back to 1.0 in 0.3 s, again and again.
    static engine::Action* createHintPulse();
    // An endless pulse: the node grows to `scale` in `halfSeconds` and shrinks back to 1.0 in as
    // long, again and again.
    static engine::Action* createPulse(float halfSeconds, float scale);
};
