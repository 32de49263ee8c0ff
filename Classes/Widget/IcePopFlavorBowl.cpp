/*
 * Keeps one lasting fruit sprite between the two bowl pictures and changes its texture as fruits
 * come and go. The owner stores a fruit name first, then calls the plain showFlavor, which builds
 * its three file names from it; the cut halves are short-lived sprites that remove themselves.
 */
#include "Widget/IcePopFlavorBowl.h"

#include "Scene/SceneParts.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kBackZOrder = 1;
constexpr int kFruitZOrder = 2;
constexpr int kFrontZOrder = 3;
constexpr float kHalfFlightSeconds = 0.5f;
// Each half flies this far up and out to its own side.
constexpr float kHalfFlightPoints = 150.0f;

// A half of the cut fruit flying off by `offset` and vanishing.
engine::Action* createHalfFlight(const engine::Vec2& offset) {
    // Move and fade run together and last equally long; removal comes after both, so repeated cuts
    // leave no spent halves in the bowl.
    return engine::Sequence::create({
        engine::Together::create({
            engine::MoveBy::create(kHalfFlightSeconds, offset),
            engine::FadeOut::create(kHalfFlightSeconds),
        }),
        engine::RemoveSelf::create(),
    });
}

}  // namespace

bool IcePopFlavorBowl::init() {
    if (!BaseNode::init()) return false;
    SceneParts::addSprite(this, "bowl2_1.png", {0, 0}, kBackZOrder);
    engine::Sprite* front = SceneParts::addSprite(this, "bowl2_2.png", {0, 0}, kFrontZOrder);
    _flavorSprite = engine::Sprite::create();
    if (!_flavorSprite) return false;
    _flavorSprite->setOpacity(0);
    addChild(_flavorSprite, kFruitZOrder);
    if (front) setContentSize(front->getContentSize());
    return true;
}

void IcePopFlavorBowl::resetFlavor() {
    // The cast picks the texture overload: setTexture also takes a file name, and a bare nullptr
    // would fit both. Opacity and scale stay as they were.
    _flavorSprite->setTexture(static_cast<engine::Texture2D*>(nullptr));
    _flavorSprite->setTextureRect({});
    _flavorFile.clear();
}

void IcePopFlavorBowl::showFlavor() {
    _flavorSprite->setOpacity(255);
    // Needs a stored name: "fruit3" gives "fruit3.png" here, then "fruit3_1.png" flying to the
    // left and "fruit3_2.png" to the right.
    _flavorSprite->setTexture(_flavorFile + ".png");
    const struct {
        const char* suffix;
        engine::Vec2 flight;
    } halves[] = {{"_1.png", {-kHalfFlightPoints, kHalfFlightPoints}}, {"_2.png", {kHalfFlightPoints, kHalfFlightPoints}}};
    for (const auto& half : halves) {
        engine::Sprite* piece = SceneParts::addSprite(this, _flavorFile + half.suffix, _flavorSprite->getPosition(),
                                                      kFruitZOrder);
        if (piece) piece->runAction(createHalfFlight(half.flight));
    }
}

// Leaves the stored fruit name alone, while the scale set here lasts into later calls of the plain
// showFlavor.
void IcePopFlavorBowl::showFlavor(const std::string& file, float scale) {
    _flavorSprite->setOpacity(255);
    _flavorSprite->setTexture(file);
    _flavorSprite->setScale(scale);
}
