/*
 * Holds the moves that the step scenes have in common, as static functions without state of their
 * own: everything works on the button or scene passed in. A corner button is first set up with a
 * way of waiting, and the show function used later has to match it, since one kind waits at scale
 * 0 and the other hidden at scale 1. Moving on goes through SceneManager, either replacing the
 * step or pushing the eating screen over it.
 */
#include "Scene/StepFrame.h"

#include <utility>

#include "App/AppManager.h"
#include "Layer/DialogLayer.h"
#include "Layer/IcePopBgLayer.h"
#include "Scene/SceneParts.h"
#include "engine/actions/Ease.h"
#include "engine/actions/ScaleTo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr const char* kForwardSound = "next page.mp3";
constexpr const char* kResetSound = "reset.mp3";
constexpr const char* kResetQuestion = "Do you want to\n reset?";
constexpr const char* kCelebrationParticles = "finish.plist";
constexpr const char* kFlowMusic = "music_game.mp3";

// A corner button easing to `scale` the way every step's buttons come and go.
void easeButtonTo(engine::ImageButton* button, float scale) {
    button->runAction(engine::Ease::create(engine::ScaleTo::create(StepFrame::kButtonScaleSeconds, scale),
                                           engine::Easing::exponentialInOut()));
}

// Judges the scale the button has now, even in the middle of an animation. At 0.05 a button passes
// ScaleBelowOne and ScaleBelowTenth but not ScaleIsZero; at 0.5 it passes only ScaleBelowOne.
// Always passes at any scale.
bool passes(StepFrame::ShowWhen when, float scale) {
    switch (when) {
        case StepFrame::ShowWhen::ScaleBelowOne:
            return scale < 1.0f;
        case StepFrame::ShowWhen::ScaleBelowTenth:
            return scale < 0.1f;
        case StepFrame::ShowWhen::ScaleIsZero:
            return scale == 0.0f;
        case StepFrame::ShowWhen::Always:
            break;
    }
    return true;
}

}  // namespace

engine::Widget::TouchCallback StepFrame::onTouchEnd(std::function<void()> action) {
    return [action = std::move(action)](engine::Widget*, engine::Widget::TouchEventType type) {
        // An empty action is allowed: a button set up without one simply does nothing when
        // touched.
        if (type == engine::Widget::TouchEventType::Ended && action) action();
    };
}

void StepFrame::setupCornerButton(engine::ImageButton* button, const std::string& image, ButtonStart start,
                                  std::function<void()> onPressed) {
    button->setNormalImage(image);
    button->setVisible(start != ButtonStart::Invisible);
    // Only ScaledOut starts at 0. An Invisible button waits at full scale, so showScaledOutButton
    // would not bring it out: that changes the scale and not the visibility.
    button->setScale(start == ButtonStart::ScaledOut ? 0.0f : 1.0f);
    button->setTouchCallback(onTouchEnd(std::move(onPressed)));
}

void StepFrame::showScaledOutButton(engine::ImageButton* button, ShowWhen when) {
    if (passes(when, button->getScale())) easeButtonTo(button, 1.0f);
}

void StepFrame::showInvisibleButton(engine::ImageButton* button) {
    // setupCornerButton left the hidden button at scale 1; without going back to 0 there would be
    // nothing to grow.
    button->setScale(0.0f);
    button->setVisible(true);
    easeButtonTo(button, 1.0f);
}

void StepFrame::hideScaledOutButton(engine::ImageButton* button) { easeButtonTo(button, 0.0f); }

void StepFrame::goForward(const std::function<engine::Scene*()>& makeNextScene) {
    AppManager::getInstance()->playEffect(kForwardSound);
    // Calling an empty std::function throws, so it is tested first. The sound has already begun by
    // the time the next scene is built.
    engine::Scene* next = makeNextScene ? makeNextScene() : nullptr;
    if (next) engine::SceneManager::getInstance()->replaceScene(next, engine::Transition::fade(kStepFadeSeconds));
}

bool StepFrame::askReset(engine::Node* scene, const std::function<void()>& reset, bool withSound) {
    if (withSound) AppManager::getInstance()->playEffect(kResetSound);
    return DialogLayer::showWithMessage(kResetQuestion, reset, {}, scene, true);
}

void StepFrame::celebrateStepDone(engine::Node* scene, const std::string& sound) {
    AppManager::getInstance()->playEffect(sound);
    const engine::Size size = scene->getContentSize();
    SceneParts::addBurst(scene, kCelebrationParticles, {size.width / 2, size.height / 2}, kCelebrationZOrder);
}

void StepFrame::addDefaultBackground(engine::Node* scene) {
    // When the backdrop cannot be made, the step goes on without one.
    if (IcePopBgLayer* background = IcePopBgLayer::create()) scene->addChild(background, kBackgroundZOrder);
}

void StepFrame::startFlowMusic() { AppManager::getInstance()->playBgm(kFlowMusic); }

EatScene* StepFrame::pushEatScene(EatScene::FoodType foodType) {
    engine::Scene* scene = BaseScene::createScene<EatScene>(false);
    if (!scene) return nullptr;
    // The cast is unchecked: it relies on createScene putting the EatScene layer in as the scene's
    // first child.
    auto* eat = static_cast<EatScene*>(scene->getChildren().front());
    // Done before the push, so the screen already has its treat when the fade begins.
    eat->setupWithFoodType(foodType);
    engine::SceneManager::getInstance()->pushScene(scene, engine::Transition::fade(kStepFadeSeconds));
    return eat;
}
