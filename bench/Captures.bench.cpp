// The game's captures, each as the game makes it: the freezer's finished pop (its four juice
// layers frozen into render textures) and the 420 x 520 snapshot of it kept for the decoration
// step. The software renderer's work is part of each (it is waited for).
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include "BenchGame.h"
#include "Widget/IcePop.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// The game's first choices: mould 5, fruits 11 and 2, four layers.
constexpr int kMould = 5;
constexpr int kFruitA = 11;
constexpr int kFruitB = 2;
constexpr int kLayers = 4;

// A fresh game on a 720 x 1280 phone.
Scene* startScene() { return startBenchGame({720, 1280}); }

IcePop* frozenPop(Scene* scene) {
    IcePop* pop = BaseNode::create<IcePop>();
    pop->setupWithMouldIndex(kMould, kLayers);
    pop->showAllLayers(kFruitA, kFruitB);
    pop->setPosition(320, 569);
    scene->addChild(pop);
    return pop;
}

// The pop as it comes out of the freezer: built and its layers frozen (pictures already loaded).
void BM_FreezerPopComesOut(benchmark::State& state) {
    Scene* scene = startScene();
    frozenPop(scene)->removeFromParent();
    for (auto _ : state) {
        frozenPop(scene)->removeFromParent();
        glFinish();
        AutoreleasePool::getInstance().drain();
    }
    endBenchGame();
}
BENCHMARK(BM_FreezerPopComesOut)->Unit(benchmark::kMillisecond);

// The snapshot the freezing step keeps for the decoration step.
void BM_FreezerSnapshot(benchmark::State& state) {
    Scene* scene = startScene();
    IcePop* pop = frozenPop(scene);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pop->getIcePopSprite());
        glFinish();
        AutoreleasePool::getInstance().drain();
    }
    state.SetLabel("420 x 520");
    endBenchGame();
}
BENCHMARK(BM_FreezerSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
