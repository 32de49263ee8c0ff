// The frame loop's cost: a tick of a busy scene, and one touch through many listeners.
#include <benchmark/benchmark.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/EngineState.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;

// The benchmarks below pick nodes by index, and this count has to cover the furthest pick: the
// actions reach node 499 * 4 = 1996, the schedules 49 * 40 + 1 = 1961 and the listeners 199 * 10 =
// 1990.
constexpr int kNodes = 2000;
constexpr int kGroupSize = 100;
constexpr int kActions = 500;
constexpr int kSchedules = 50;
constexpr int kListeners = 200;

// A running scene of `kNodes` nodes in groups of `kGroupSize` under one layer; returns the nodes.
std::vector<Node*> buildScene() {
    EngineState::reset();
    SceneManager* manager = SceneManager::getInstance();
    manager->setGLView(GLView::createWithFrameSize("bench", {640, 960}));
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    std::vector<Node*> nodes;
    Node* group = nullptr;
    // Nodes 0, 100, 200 and so on become the 20 group heads under the layer, and the 99 nodes
    // after each head go under it. Node 0 is a head, so `group` is set before its first use.
    while (static_cast<int>(nodes.size()) < kNodes) {
        Node* node = Node::create();
        node->setContentSize({40, 40});
        node->setPosition(static_cast<float>(nodes.size() % 640), static_cast<float>(nodes.size() % 960));
        if (nodes.size() % kGroupSize == 0) {
            layer->addChild(node, static_cast<int>(nodes.size() % 7));
            group = node;
        } else {
            group->addChild(node, static_cast<int>(nodes.size() % 5) - 2);
        }
        nodes.push_back(node);
    }
    manager->runWithScene(scene);
    // A tick before returning keeps the scene's first frame out of the timed loops.
    manager->tick();
    return nodes;
}

void BM_TickOfABusyScene(benchmark::State& state) {
    std::vector<Node*> nodes = buildScene();
    for (int i = 0; i < kActions; ++i) {
        // Every fourth node gets an action. All 20 group heads are among them (i = 25 gives node
        // 100), so some actions work on a node with 99 children and the rest on a single child.
        Node* node = nodes[static_cast<std::size_t>(i) * 4];
        if (i % 2 == 0) {
            // Out by 10 and back by 10, so the nodes don't drift away however many rounds run.
            node->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(1.0f, {10, 0}), MoveBy::create(1.0f, {-10, 0})})));
        } else {
            node->runAction(RepeatForever::create(RotateBy::create(2.0f, 360.0f)));
        }
    }
    float sink = 0;
    for (int i = 0; i < kSchedules; ++i) {
        // The odd offset keeps the scheduled nodes (1, 41, 81...) apart from those with actions,
        // whose indices are multiples of 4.
        Node* node = nodes[static_cast<std::size_t>(i) * 40 + 1];
        // The callback holds a reference to the local `sink`, so the reset at the end has to come
        // while `sink` still exists.
        node->schedule([&sink](float dt) { sink += dt; }, "update", 0.0f);
    }
    SceneManager* manager = SceneManager::getInstance();
    manager->tick();
    for (auto _ : state) manager->tick();
    benchmark::DoNotOptimize(sink);
    state.counters["nodes"] = kNodes;
    state.counters["actions"] = kActions;
    state.counters["schedules"] = kSchedules;
    EngineState::reset();
}
BENCHMARK(BM_TickOfABusyScene)->Unit(benchmark::kMicrosecond);

// One touch (began, moved, ended) offered to every listener; `changeTree` also moves one node
// in z before each touch, so the service order is worked out afresh each time.
void touchThroughListeners(benchmark::State& state, bool changeTree) {
    std::vector<Node*> nodes = buildScene();
    EventDispatcher* dispatcher = SceneManager::getInstance()->getEventDispatcher();
    int claims = 0;
    for (int i = 0; i < kListeners; ++i) {
        TouchListener* listener = TouchListener::create();
        // The comma expression counts the call and then returns true.
        listener->onTouchBegan = [&claims](Touch*, Event*) { return ++claims, true; };
        listener->onTouchMoved = [&claims](Touch*, Event*) { ++claims; };
        listener->onTouchEnded = [&claims](Touch*, Event*) { ++claims; };
        dispatcher->addSceneGraphListener(listener, nodes[static_cast<std::size_t>(i) * (kNodes / kListeners)]);
    }
    int z = 0;
    for (auto _ : state) {
        // The values run 1, 2, 0, 1..., and node 5 starts at 5 % 5 - 2 = -2, so each round sets a
        // z different from the last.
        if (changeTree) nodes[5]->setLocalZOrder(++z % 3);
        PlatformInput::touchBegan(0, {100, 100});
        PlatformInput::touchMoved(0, {110, 100});
        // The touch is ended within the round, so the next round can begin again with the same id
        // 0.
        PlatformInput::touchEnded(0, {110, 100});
    }
    benchmark::DoNotOptimize(claims);
    state.counters["listeners"] = kListeners;
    EngineState::reset();
}

void BM_TouchThroughListeners(benchmark::State& state) { touchThroughListeners(state, false); }
BENCHMARK(BM_TouchThroughListeners)->Unit(benchmark::kMicrosecond);

// What this costs above BM_TouchThroughListeners is the price of the z change and the work it sets
// off.
void BM_TouchThroughListenersAfterATreeChange(benchmark::State& state) { touchThroughListeners(state, true); }
BENCHMARK(BM_TouchThroughListenersAfterATreeChange)->Unit(benchmark::kMicrosecond);

}  // namespace
