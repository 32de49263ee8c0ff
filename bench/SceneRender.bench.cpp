// Drawing through the scene graph: a frame of textured sprites through the frame loop, and the
// eating screen's bite measurement done with real nodes at one tenth against full size.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/EngineState.h"
#include "engine/scene/GLView.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// A round picture with a soft edge, premultiplied, as treats, bites and stickers are.
RefPtr<Texture2D> makeDisc(int side, Rgba color) {
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float d = std::hypot(x + 0.5f - side / 2.0f, y + 0.5f - side / 2.0f) / (side / 2.0f);
            float a = d >= 1 ? 0 : d > 0.9f ? (1 - d) * 10 : 1;
            auto scaled = [a](int channel) { return static_cast<unsigned char>(channel * a); };
            pixels.insert(pixels.end(), {scaled(color.r), scaled(color.g), scaled(color.b), scaled(255)});
        }
    }
    auto* image = new Image();
    image->initWithRawData(pixels.data(), pixels.size(), side, side, 32);
    RefPtr<Texture2D> texture(Texture2D::createWithImage(image));
    image->release();
    return texture;
}

// A fresh engine with a 640 x 960 view drawing into its main target, and a running scene.
Scene* startScene() {
    EngineState::reset();
    SceneManager* manager = SceneManager::getInstance();
    manager->setGLView(GLView::createWithFrameSize("bench", {640, 960}));
    manager->getRenderer()->setDrawingEnabled(true);
    Scene* scene = Scene::create();
    manager->runWithScene(scene);
    manager->tick();
    return scene;
}

// (a) One frame of 300 textured 64 x 64 sprites at 640 x 960 through SceneManager::tick: the
// visit, a draw call per sprite, the clear, and the software renderer finishing the frame.
// Arg: how many textures the sprites take turns with (1, or 6 switching at every sprite).
void BM_FrameOf300Sprites(benchmark::State& state) {
    Scene* scene = startScene();
    std::vector<RefPtr<Texture2D>> textures;
    textures.reserve(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i) textures.push_back(makeDisc(64, Rgba(250, 120 + 20 * i, 40, 255)));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(32, 608), y(32, 928), turn(0, 360);
    for (int i = 0; i < 300; ++i) {
        Sprite* sprite = Sprite::createWithTexture(textures[static_cast<std::size_t>(i) % textures.size()].get());
        sprite->setPosition(x(random), y(random));
        sprite->setRotation(turn(random));
        scene->addChild(sprite, i % 5);
    }
    SceneManager* manager = SceneManager::getInstance();
    manager->tick();
    for (auto _ : state) {
        manager->tick();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * 300);
    state.SetLabel(state.range(0) == 1 ? "one texture" : "6 textures, switching at every sprite");
    EngineState::reset();
}
BENCHMARK(BM_FrameOf300Sprites)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

// (b) The bite measurement: a 500 x 500 treat centred on its owner under an inverted clipping
// node (alpha threshold 0.01) with three bites in its stencil. Arg 10: the clipping node is
// scaled to 0.1 and the 50 x 50 points around the owner captured into a new render texture;
// arg 1: the same at full size, 500 x 500.
// Each round makes the texture, draws, reads back and counts the pixels with alpha.
void BM_BiteMeasurement(benchmark::State& state) {
    const int divisor = static_cast<int>(state.range(0));
    const int side = 500 / divisor;
    Scene* scene = startScene();
    auto treat = makeDisc(500, Rgba(240, 180, 200, 255));
    auto bite = makeDisc(96, Rgba(255, 255, 255, 255));
    Node* owner = Node::create();
    owner->setPosition(320, 480);
    ClippingNode* clipping = ClippingNode::create(Node::create());
    clipping->setInverted(true);
    clipping->setAlphaThreshold(0.01f);
    clipping->addChild(Sprite::createWithTexture(treat.get()));
    for (Vec2 at : {Vec2(150, 120), Vec2(-200, 40), Vec2(20, -210)}) {
        Sprite* mark = Sprite::createWithTexture(bite.get());
        mark->setPosition(at);
        clipping->getStencil()->addChild(mark);
    }
    owner->addChild(clipping, 1);
    scene->addChild(owner);
    SceneManager* manager = SceneManager::getInstance();
    manager->getRenderer()->setDrawingEnabled(false);
    manager->tick();

    const Size area(static_cast<float>(side), static_cast<float>(side));
    double fraction = 0;
    for (auto _ : state) {
        clipping->setScale(1.0f / static_cast<float>(divisor));
        RenderTexture* texture = RenderTexture::captureAround(owner, owner->getPosition(), area);
        clipping->setScale(1.0f);
        Image* image = texture->newImage();
        const unsigned char* data = image->getData();
        int visible = 0;
        const int count = image->getWidth() * image->getHeight();
        for (int i = 0; i < count; ++i) visible += data[i * 4 + 3] != 0;
        fraction = static_cast<double>(visible) / count;
        image->release();
        AutoreleasePool::getInstance().drain();
    }
    state.counters["visible"] = fraction;
    state.SetLabel(divisor == 1 ? "500 x 500 at full size" : "50 x 50 at one tenth");
    EngineState::reset();
}
BENCHMARK(BM_BiteMeasurement)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
