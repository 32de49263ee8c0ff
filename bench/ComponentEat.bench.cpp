// The eating screen's bite measurement as the game runs it: ComponentEat::checkEatFinshed on a
// 500 x 500 treat with three bites, which counts a 50 x 50 capture at one tenth of the size,
// against reading the same owner back at full size and counting it by the same rule; and a whole
// bite through the touch (crunch, hole, crumbs, measurement), the first on a fresh eating screen
// and a later one.
// SceneRender.bench.cpp times the engine's side of the same capture with bare nodes.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "Model/ComponentEat.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/events/PlatformInput.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

constexpr int kTreatSide = 500;

// A fresh game on a 640 x 960 screen.
Scene* startGame() { return startBenchGame({640, 960}); }

// An opaque 500 x 500 treat on an owner at (320, 480) of the scene, not bitten yet.
ComponentEat* serveTreat(Scene* scene) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kTreatSide) * kTreatSide * 4, 255);
    auto* image = new Image();
    image->initWithRawData(pixels.data(), pixels.size(), kTreatSide, kTreatSide, 32);
    Sprite* treat = Sprite::createWithTexture(Texture2D::createWithImage(image));
    image->release();

    Node* owner = Node::create();
    owner->setPosition(320, 480);
    scene->addChild(owner);
    auto* eat = ComponentBase::create<ComponentEat>();
    owner->addComponent(eat);
    eat->setupWithEatSprite(treat, nullptr);
    return eat;
}

// The treat of serveTreat, which three taps have bitten; their crumbs have flown away.
ComponentEat* serveBittenTreat() {
    ComponentEat* eat = serveTreat(startGame());
    SceneManager* manager = SceneManager::getInstance();
    for (Vec2 at : {Vec2(470, 600), Vec2(120, 520), Vec2(340, 270)}) {
        PlatformInput::touchBegan(0, at);
        PlatformInput::touchEnded(0, at);
    }
    for (int frame = 0; frame < 90; ++frame) manager->tick();
    return eat;
}

void finish(benchmark::State& state, double fraction, const char* label) {
    state.counters["visible"] = fraction;
    state.SetLabel(label);
    endBenchGame();
}

// What every bite costs on the eating screen.
void BM_CheckEatFinshed(benchmark::State& state) {
    ComponentEat* eat = serveBittenTreat();
    double fraction = 0;
    for (auto _ : state) {
        fraction = eat->checkEatFinshed();
        AutoreleasePool::getInstance().drain();
    }
    finish(state, fraction, "50 x 50 at one tenth");
}
BENCHMARK(BM_CheckEatFinshed)->Unit(benchmark::kMicrosecond);

// The same owner drawn at full size into a 500 x 500 texture around its position and counted.
void BM_FullSizeReadBack(benchmark::State& state) {
    ComponentEat* eat = serveBittenTreat();
    Node* owner = eat->getOwner();
    const Size area(kTreatSide, kTreatSide);
    double fraction = 0;
    for (auto _ : state) {
        RenderTexture* texture = RenderTexture::captureAround(owner, owner->getPosition(), area);
        Image* image = texture->newImage();
        fraction = ComponentEat::visibleFraction(*image);
        image->release();
        AutoreleasePool::getInstance().drain();
    }
    finish(state, fraction, "500 x 500 at full size");
}
BENCHMARK(BM_FullSizeReadBack)->Unit(benchmark::kMicrosecond);

// Bites again from the whole treat: its bites and the crumbs still on the owner go.
void eatAgain(ComponentEat* eat) {
    eat->reset();
    std::vector<Node*> crumbs;
    for (Node* child : eat->getOwner()->getChildren()) {
        if (dynamic_cast<ParticleSystem*>(child)) crumbs.push_back(child);
    }
    for (Node* burst : crumbs) burst->removeFromParent();
    AutoreleasePool::getInstance().drain();
}

void bite() {
    PlatformInput::touchBegan(0, Vec2(400, 560));
    PlatformInput::touchEnded(0, Vec2(400, 560));
}

// A bite once the eating screen has been bitten before.
void BM_Bite(benchmark::State& state) {
    ComponentEat* eat = serveBittenTreat();
    bite();
    for (auto _ : state) {
        state.PauseTiming();
        eatAgain(eat);
        state.ResumeTiming();
        bite();
    }
    finish(state, eat->checkEatFinshed(), "a later bite");
}
BENCHMARK(BM_Bite)->Unit(benchmark::kMicrosecond);

// The first bite on a newly served treat, after the treat before has gone with its scene and the
// pictures nothing holds any more with it, as between two eating screens.
void BM_FirstBite(benchmark::State& state) {
    Scene* scene = startGame();
    ComponentEat* eat = serveTreat(scene);
    bite();
    for (auto _ : state) {
        state.PauseTiming();
        eat->getOwner()->removeFromParent();
        AutoreleasePool::getInstance().drain();
        TextureCache::getInstance()->removeUnusedTextures();
        eat = serveTreat(scene);
        state.ResumeTiming();
        bite();
    }
    finish(state, eat->checkEatFinshed(), "the first bite on a new eating screen");
}
BENCHMARK(BM_FirstBite)->Unit(benchmark::kMicrosecond);

}  // namespace
