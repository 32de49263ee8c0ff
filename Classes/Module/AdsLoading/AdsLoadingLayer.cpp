/*
 * Puts a visible face on the ad wait that the base class runs. create() calls init(), which sets
 * up the base first, then the look, then a touch listener of its own. The look is built once and
 * then runs by itself, since a repeating action blinks the dots. A missing "loading" or dot
 * picture ends the building of the look early but does not fail init().
 */
#include "Module/AdsLoading/AdsLoadingLayer.h"

#include "Scene/SceneParts.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kLoadingBelowCentre = 140.0f;
constexpr float kDotsBelowLoading = 5.0f;
constexpr float kFirstDotGap = 5.0f;
constexpr float kDotGap = 2.0f;
constexpr float kDotOnSeconds = 0.4f;
constexpr float kDotsOffSeconds = 0.2f;

}  // namespace

AdsLoadingLayer* AdsLoadingLayer::create() {
    return engine::createAutoreleased(new AdsLoadingLayer(), [](AdsLoadingLayer* layer) { return layer->init(); });
}

bool AdsLoadingLayer::init() {
    if (!AdLoadingLayerBase::init()) return false;
    loadMELOStudio();
    engine::TouchListener* blocker = engine::TouchListener::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The listener is tied to this layer and kept in no field, so the base's setSwallowTouch has
    // no hold on it.
    engine::SceneManager::getInstance()->getEventDispatcher()->addSceneGraphListener(blocker, this);
    return true;
}

void AdsLoadingLayer::loadMELOStudio() {
    const engine::Size size = getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    SceneParts::addSprite(this, "768x1136.jpg", centre, 0);
    engine::Sprite* loading = SceneParts::addSprite(this, "loading.png", {centre.x, centre.y - kLoadingBelowCentre}, 0);
    if (!loading) return;

    // The dots follow the word's right edge, each a dot's width and two points after the last.
    const engine::Vec2 word = loading->getPosition();
    const float dotsX = word.x + loading->getContentSize().width / 2 + kFirstDotGap;
    const float dotsY = word.y - kDotsBelowLoading;
    engine::Sprite* dots[3] = {};
    for (int i = 0; i < 3; ++i) {
        dots[i] = SceneParts::addSprite(this, "dot.png", {dotsX, dotsY}, 0);
        if (!dots[i]) return;
        const float width = dots[i]->getContentSize().width;
        // With dotsX 425 and a dot 10 wide, the dots stand at 425, 437 and 449. The width is known
        // only once the sprite is made, so each dot is placed twice.
        dots[i]->setPosition(dotsX + static_cast<float>(i) * (width + kDotGap), dotsY);
    }
    engine::Sprite* second = dots[1];
    engine::Sprite* third = dots[2];
    // One round lasts 1.0 s: two dots for 0.4 s, three for 0.4 s, one for 0.2 s. The steps hold
    // plain pointers to the second and third dot, so both must stay on the layer while the action
    // runs.
    third->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::CallStep::create([second, third] {
            second->setVisible(true);
            third->setVisible(false);
        }),
        engine::Delay::create(kDotOnSeconds),
        engine::CallStep::create([third] { third->setVisible(true); }),
        engine::Delay::create(kDotOnSeconds),
        engine::CallStep::create([second, third] {
            second->setVisible(false);
            third->setVisible(false);
        }),
        engine::Delay::create(kDotsOffSeconds),
    })));
}
