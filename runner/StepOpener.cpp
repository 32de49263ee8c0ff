/*
 * Looks a step up by name in a fixed table, makes its scene with the row's function and hands it
 * to the scene manager in place of the running one; each failure it detects comes back as text.
 */
#include "StepOpener.h"

#include "Scene/BaseScene.h"
#include "Scene/IcePopFroozen.h"
#include "Scene/IcePopMixJuice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr float kStepFadeSeconds = 0.5f;

struct KnownStep {
    const char* name;
    engine::Scene* (*create)();
};

const KnownStep kSteps[] = {
    {"IcePopMixJuice", [] { return BaseScene::createScene<IcePopMixJuice>(false); }},
    {"IcePopFroozen", [] { return BaseScene::createScene<IcePopFroozen>(false); }},
};

const KnownStep* find(const std::string& step) {
    for (const KnownStep& known : kSteps) {
        if (step == known.name) return &known;
    }
    return nullptr;
}

}  // namespace

bool StepOpener::knows(const std::string& step) { return find(step) != nullptr; }

// Written out by hand, so it must change together with kSteps.
const char* StepOpener::names() { return "IcePopMixJuice|IcePopFroozen"; }

std::string StepOpener::open(const std::string& step) {
    const KnownStep* known = find(step);
    if (!known) return "there is no step '" + step + "' to open";
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    // Checked before create(), so that no scene is made when there is none to replace.
    if (!manager->getRunningScene()) return "there is no running scene to leave for the step";
    engine::Scene* scene = known->create();
    if (!scene) return "cannot make the step " + step;
    manager->replaceScene(scene, engine::Transition::fade(kStepFadeSeconds));
    return "";
}
