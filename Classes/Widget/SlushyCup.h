#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// The slushy cup: the chosen cup and lid, each a back picture behind the slush and a front
// picture over it, a straw, and the slush, which rises in layers while the machine pours. Each
// change of flavour starts a new layer at the level reached, rising behind the earlier ones, so
// the cup shows stripes. When the newest layer reaches the top the cup is full and says so once.
// The cup can draw its slush alone into a sprite, and show such a sprite in place of the layers.
//
// Positions are in the cup's own space: the cup pictures are centred on its origin, the lid
// pictures on (0, 169).
class SlushyCup : public engine::Node {
public:
    using FinishCallback = std::function<void()>;

    // An empty cup with no pictures yet; null when the set-up fails.
    static SlushyCup* create();

    // The five pictures (cup front and back, lid front and back, straw), still empty.
    bool init() override;

    // Shows cup `cupNumber` and lid `lidNumber` (1 to 20). The content size becomes the lid's
    // width by the height from the cup's bottom to its top plus the lid's place.
    void setupWithCupIndex(int cupNumber, int lidNumber);
    // Pours flavour `flavorNumber` (1 to 20): the same flavour as the last pour goes on with its
    // layer, another starts a new layer at the level reached. A layer rises 380 points in 7 s.
    void startAddJuice(int flavorNumber);
    // Stops pouring; the slush stays at its level. Nothing happens when nothing pours.
    void stopAddJuice();
    // True once the newest layer has risen to the top; false before the first pour.
    bool isFinish() const;
    // A new sprite showing the slush alone (no cup, lid or straw) over the cup's box, drawn now.
    // It is the sprite of a render texture that nobody keeps: retain it (AppManager's setters do).
    engine::Sprite* getSlushySprite();
    // Shows `sprite` (a slush drawn by getSlushySprite) in the cup, in place of an earlier one.
    // Null asserts ("slushy sprite must not be nil!") and changes nothing.
    void showWithSlushySprite(engine::Sprite* sprite);
    // Shows the picture of `file` as the straw.
    void showStraw(const std::string& file);
    // Runs when a pour fills the cup.
    void setFinishCallback(const FinishCallback& callback);

protected:
    SlushyCup() = default;

    // Every 0.1 s while pouring: a full cup stops pouring and says so.
    void checkFinish(float secondsSinceLastCheck);
    // Moves the newest layer's picture up to the top at the one rising speed.
    void riseCurrentLayer();

    FinishCallback _finishCallback;
    engine::Sprite* _cupFrontSprite = nullptr;
    engine::Sprite* _cupBackSprite = nullptr;
    engine::Sprite* _lidFrontSprite = nullptr;
    engine::Sprite* _lidBackSprite = nullptr;
    engine::Sprite* _strawSprite = nullptr;
    // The rising picture of the newest layer; null before the first pour.
    engine::Sprite* _currentIceSprite = nullptr;
    // The flavour of the newest layer.
    int _currentFlavor = 1;
    // The stream falling into the cup, and the glow on the rising slush, while pouring.
    engine::ParticleSystem* _pourParticle = nullptr;
    engine::ParticleSystem* _haloParticle = nullptr;
    // The z of the next new layer: each new layer goes behind the ones before it.
    int _layerZOrder = 98;
};
