/*
 * Drives SceneManager through simulated frames and checks when scene changes take effect, which
 * callbacks they fire and in what order. The calls only queue a change and step() runs the frames
 * that carry it out, so a typical test asks, steps and then compares the journal its recorded
 * scenes write to. A frame stands for 1/60 s, and a fade of 0.5 s takes one frame to start and 30
 * more to end, which explains counts such as 31. Later tests cover input, pausing, stopping, the
 * order of work inside a frame and the window queries.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CallStep.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyboardListener.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/TouchListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EngineState.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/FrameClock.h"
#include "support/Journal.h"
#include "support/Recording.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Scene;
using engine::SceneManager;
using engine::Transition;
using testsupport::Recording;
using testsupport::step;

using Lines = std::vector<std::string>;

// Scenes from recorded() write their callbacks and their destruction to the fixture's journal
// under the given label. Tests clear the journal after the set-up, so that only the change under
// test is compared.
class SceneManagerTest : public testsupport::EngineFixture {
protected:
    Scene* recorded(const std::string& label) { return Recording<Scene>::create(journal, label); }

    SceneManager* manager = SceneManager::getInstance();
};

TEST_F(SceneManagerTest, TheFirstSceneEntersAtTheFirstFrameWithoutATransition) {
    manager->runWithScene(recorded("home"));
    EXPECT_EQ(manager->getRunningScene(), nullptr);
    EXPECT_TRUE(journal.entries().empty());

    step();
    EXPECT_EQ(journal.entries(), (Lines{"home enter", "home transition finished"}));
    EXPECT_EQ(manager->getSceneStack().size(), 1u);
    EXPECT_FALSE(manager->isTransitionRunning());
}

TEST_F(SceneManagerTest, ReplaceWithAFadeEntersAtTheStartAndDropsTheOldSceneAtTheEnd) {
    manager->runWithScene(recorded("home"));
    step();
    journal.clear();
    Scene* choose = recorded("choose");

    manager->replaceScene(choose, Transition::fade(0.5f));
    EXPECT_TRUE(journal.entries().empty()) << "nothing happens inside the call";
    step();
    EXPECT_EQ(journal.entries(), Lines{"choose enter"});
    EXPECT_EQ(manager->getRunningScene(), choose);
    EXPECT_TRUE(manager->isTransitionRunning());

    step(29);
    EXPECT_EQ(journal.entries(), Lines{"choose enter"});
    step();
    // The old scene outlives the fade because it is still drawn during the first half. It is
    // exited, cleaned up and destroyed before the new scene hears that its transition has
    // finished.
    EXPECT_EQ(journal.entries(), (Lines{"choose enter", "home exit", "home cleanup", "home destroyed",
                                        "choose transition finished"}));
    EXPECT_FALSE(manager->isTransitionRunning());
    EXPECT_EQ(manager->getSceneStack(), std::vector<Scene*>{choose});
}

// A covered scene gets an exit but no cleanup, so its schedule is still there when it returns. A
// popped scene gets exit, cleanup and destruction.
TEST_F(SceneManagerTest, PushKeepsTheCoveredScenePausedAndPopRevealsItAtOnce) {
    Scene* decoration = recorded("decoration");
    manager->runWithScene(decoration);
    step();
    int decorationTicks = 0;
    decoration->schedule([&](float) { ++decorationTicks; }, "tick", 0.0f);
    Scene* eat = recorded("eat");
    journal.clear();

    // The fade starts in this frame's scene switch and lasts 30 more frames.
    manager->pushScene(eat, Transition::fade(0.5f));
    step(31);
    EXPECT_EQ(journal.entries(), (Lines{"eat enter", "decoration exit", "eat transition finished"}));
    EXPECT_EQ(manager->getSceneStack(), (std::vector<Scene*>{decoration, eat}));
    // Schedules run before the switch within a frame, so the frame that ends the fade still ticks
    // the old scene: 1 + 30 = 31.
    EXPECT_EQ(decorationTicks, 31) << "the covered scene runs until the fade ends";
    step(10);
    EXPECT_EQ(decorationTicks, 31);

    journal.clear();
    manager->popScene();
    step();
    EXPECT_EQ(journal.entries(), (Lines{"eat exit", "eat cleanup", "eat destroyed", "decoration enter",
                                        "decoration transition finished"}));
    EXPECT_EQ(manager->getRunningScene(), decoration);
    step(2);
    // The pop came after the schedules of its frame had run, so only the two frames since then
    // count: 31 + 2 = 33.
    EXPECT_EQ(decorationTicks, 33);
}

// Two requests made before a frame add up. The first leaves only the root on the stack, the second
// replaces that root, and the frame then fades straight from eat to choose without entering
// decoration again.
TEST_F(SceneManagerTest, PopToRootThenReplaceFadesFromTheSceneOnScreenAndDropsTheRoot) {
    manager->runWithScene(recorded("decoration"));
    step();
    manager->pushScene(recorded("eat"), Transition::fade(0.5f));
    step(31);
    Scene* next = recorded("choose");
    journal.clear();

    manager->popToRootScene();
    manager->replaceScene(next, Transition::fade(0.5f));
    step();
    // decoration was already exited when eat covered it, so it gets no second exit here.
    EXPECT_EQ(journal.entries(), (Lines{"decoration cleanup", "decoration destroyed", "choose enter"}));
    EXPECT_EQ(manager->getSceneStack(), std::vector<Scene*>{next});
    // eat has left the stack but is still the scene on screen, so it must stay alive until the
    // fade ends.
    EXPECT_EQ(manager->getSceneOnScreen()->getChildrenCount(), 0u);

    journal.clear();
    step(30);
    EXPECT_EQ(journal.entries(), (Lines{"eat exit", "eat cleanup", "eat destroyed", "choose transition finished"}));
}

TEST_F(SceneManagerTest, EndExitsTheRunningSceneCleansTheStackAndStopsTheLoop) {
    manager->runWithScene(recorded("home"));
    step();
    manager->pushScene(recorded("top"));
    step();
    journal.clear();

    manager->end();
    EXPECT_FALSE(manager->isEnded());
    step();
    // Only the top scene is running, so only it exits. Cleanup then goes through the stack from
    // the bottom up before either scene is destroyed.
    EXPECT_EQ(journal.entries(), (Lines{"top exit", "home cleanup", "top cleanup", "home destroyed", "top destroyed"}));
    EXPECT_TRUE(manager->isEnded());
    EXPECT_EQ(manager->getRunningScene(), nullptr);

    std::uint64_t frames = manager->getFrameCount();
    step(3);
    EXPECT_EQ(manager->getFrameCount(), frames);
}

TEST_F(SceneManagerTest, PoppingTheLastSceneEnds) {
    manager->runWithScene(recorded("home"));
    step();
    manager->popScene();
    step();
    EXPECT_TRUE(manager->isEnded());
}

TEST_F(SceneManagerTest, ANullSceneAssertsAndChangesNothing) {
    struct Case {
        const char* operation;
        bool sceneRunningBefore;
        void (*ask)(SceneManager*);
    };
    const Case cases[] = {
        {"runWithScene", false, [](SceneManager* m) { m->runWithScene(nullptr); }},
        {"replaceScene", true, [](SceneManager* m) { m->replaceScene(nullptr, Transition::fade(0.5f)); }},
        {"pushScene", true, [](SceneManager* m) { m->pushScene(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Starts the case from a fresh engine, so that a scene run by an earlier case is not still
        // on the stack.
        engine::EngineState::reset();
        if (c.sceneRunningBefore) {
            manager->runWithScene(Scene::create());
            step();
        }

        c.ask(manager);
        EXPECT_TRUE(log.contains("Assert failed: Scene must not be null"));
        // A frame runs after the refused call to show that nothing was queued: the stack keeps its
        // one scene, or stays empty if none ran before.
        step();
        EXPECT_FALSE(manager->isTransitionRunning());
        EXPECT_FALSE(manager->isEnded());
        EXPECT_EQ(manager->getSceneStack().size(), c.sceneRunningBefore ? 1u : 0u);
    }
}

TEST_F(SceneManagerTest, AChangeAskedForDuringAFadeAssertsAndWaitsForItsEnd) {
    manager->runWithScene(recorded("a"));
    step();
    Scene* b = recorded("b");
    manager->replaceScene(b, Transition::fade(0.5f));
    // One frame starts the fade and nine advance it, so the 20 below reach frame 29 of 30 and the
    // single step after them ends it.
    step(10);
    journal.clear();

    Scene* c = recorded("c");
    // The request is reported but kept. The manager has to keep c alive by itself for the 20
    // frames until the switch, since the autorelease pool is drained in the meantime.
    manager->replaceScene(c);
    EXPECT_TRUE(log.contains("Assert failed:"));
    step(20);
    EXPECT_EQ(manager->getRunningScene(), b);
    step();
    // The end of the fade and the waiting change share one frame, so b finishes its transition and
    // is exited right after. c has no fade and enters at once.
    EXPECT_EQ(journal.entries(), (Lines{"a exit", "a cleanup", "a destroyed", "b transition finished", "b exit",
                                        "b cleanup", "b destroyed", "c enter", "c transition finished"}));
    EXPECT_EQ(manager->getRunningScene(), c);
}

TEST_F(SceneManagerTest, TheFadeDrawsTheOutgoingSceneThenTheIncomingOneUnderABlackOverlay) {
    Scene* from = Scene::create();
    manager->runWithScene(from);
    step();
    Scene* to = Scene::create();
    manager->replaceScene(to, Transition::fade(1.0f));
    step();

    struct Sample {
        int framesIntoFade;
        Scene* onScreen;
        int overlay;
    };
    // Over 60 frames the overlay rises to 255 at frame 30, where the scene on screen changes, and
    // then falls again. Frame 15 gives 255 * 15 / 30 = 127.5 and frame 59 gives 255 * 1 / 30 =
    // 8.5, hence the tolerance of 1.
    const Sample samples[] = {{0, from, 0}, {15, from, 128}, {30, to, 255}, {45, to, 128}, {59, to, 8}};
    int done = 0;
    for (const Sample& s : samples) {
        // The samples hold absolute positions, so only the difference is stepped. The first is
        // step(0), because the frame that starts the fade is frame 0.
        step(s.framesIntoFade - done);
        done = s.framesIntoFade;
        EXPECT_EQ(manager->getSceneOnScreen(), s.onScreen) << s.framesIntoFade;
        EXPECT_NEAR(manager->getTransitionOverlayOpacity(), s.overlay, 1) << s.framesIntoFade;
    }
    step();
    EXPECT_FALSE(manager->isTransitionRunning());
    EXPECT_EQ(manager->getTransitionOverlayOpacity(), 0);
}

TEST_F(SceneManagerTest, TheIncomingScenesActionsRunDuringTheFade) {
    manager->runWithScene(Scene::create());
    step();
    Scene* next = Scene::create();
    Node* logo = Node::create();
    next->addChild(logo);
    logo->runAction(engine::MoveBy::create(0.25f, {100, 0}));
    manager->replaceScene(next, Transition::fade(0.5f));
    step(17);  // entry, the move's first update, then 15 frames
    // The 17 frames are 16 into a 30-frame fade, while the 0.25 s move needs only 15 frames once
    // it has started.
    EXPECT_TRUE(manager->isTransitionRunning());
    EXPECT_EQ(logo->getPositionX(), 100.0f);
}

TEST_F(SceneManagerTest, NoInputReachesListenersDuringAFade) {
    Scene* first = Scene::create();
    manager->runWithScene(first);
    step();
    Scene* second = Scene::create();
    int touches = 0, keys = 0;
    auto* touch = engine::TouchListener::create();
    touch->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++touches, true; };
    auto* keyboard = engine::KeyboardListener::create();
    keyboard->onKeyReleased = [&](engine::KeyCode, engine::Event*) { ++keys; };
    manager->getEventDispatcher()->addSceneGraphListener(touch, second);
    // This listener is not tied to a scene, so the fade has to hold back more than the touches
    // meant for the scene graph.
    manager->getEventDispatcher()->addFixedPriorityListener(keyboard, -1);

    manager->replaceScene(second, Transition::fade(0.5f));
    step();
    testsupport::tap({10, 10});
    engine::PlatformInput::keyReleased(engine::KeyCode::Back);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(keys, 0);

    step(30);
    testsupport::tap({10, 10});
    engine::PlatformInput::keyReleased(engine::KeyCode::Back);
    // One and not two: input that arrives during the fade is dropped, not kept for later.
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

// A scene that counts its frames: updates (a schedule and an action), draws and touches.
struct CountingScene : Scene {
    static CountingScene* create() {
        return engine::createAutoreleased(new CountingScene(), [](CountingScene* s) { return s->init(); });
    }
    bool init() override {
        if (!Scene::init()) return false;
        schedule([this](float) { ++ticks; }, "tick", 0.0f);
        runAction(engine::MoveBy::create(10.0f, {10, 0}));
        auto* listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++touches, false; };
        getEventDispatcher()->addSceneGraphListener(listener, this);
        return true;
    }
    void draw(engine::Renderer*, const engine::AffineTransform&, std::uint32_t) override { ++draws; }
    int ticks = 0, draws = 0, touches = 0;
};

TEST_F(SceneManagerTest, PauseStopsTimeButDrawingAndTouchesGoOn) {
    // Held here because the manager lets go of the scene when the fade ends, and its counters are
    // read after that.
    RefPtr<CountingScene> scene(CountingScene::create());
    runScene(scene.get());
    manager->getRenderer()->setDrawingEnabled(true);
    manager->replaceScene(Scene::create(), Transition::fade(0.5f));
    step(10);
    const int ticks = scene->ticks, draws = scene->draws;
    const float x = scene->getPositionX();
    const std::uint8_t overlay = manager->getTransitionOverlayOpacity();

    manager->pause();
    // Pauses do not nest: the single resume() below must undo both calls.
    manager->pause();
    step(10);
    testsupport::tap({1, 1});
    EXPECT_EQ(scene->ticks, ticks);
    EXPECT_EQ(scene->getPositionX(), x);
    EXPECT_EQ(manager->getTransitionOverlayOpacity(), overlay);
    // The pause freezes the fade 9 frames in, before the halfway change of scene, so the 10 paused
    // frames still draw the old one.
    EXPECT_EQ(scene->draws, draws + 10);
    EXPECT_EQ(scene->touches, 0) << "the fade still holds input back";

    manager->resume();
    // 9 + 21 = 30 ends the fade, and the old scene still ticks in the last of these frames.
    step(21);
    EXPECT_FALSE(manager->isTransitionRunning());
    EXPECT_EQ(scene->ticks, ticks + 21);
}

TEST_F(SceneManagerTest, PausedScenesStillTakeTouches) {
    auto* scene = CountingScene::create();
    runScene(scene);
    manager->pause();
    testsupport::tap({1, 1});
    EXPECT_EQ(scene->touches, 1);
}

TEST_F(SceneManagerTest, AStoppedAnimationRunsNothingAtAll) {
    auto* scene = CountingScene::create();
    runScene(scene);
    manager->getRenderer()->setDrawingEnabled(true);
    const int ticks = scene->ticks, draws = scene->draws;
    const std::uint64_t frames = manager->getFrameCount();
    Scene* replacement = Scene::create();
    manager->replaceScene(replacement);

    manager->stopAnimation();
    manager->stopAnimation();
    step(5);
    EXPECT_EQ(scene->ticks, ticks);
    EXPECT_EQ(scene->draws, draws);
    EXPECT_EQ(manager->getFrameCount(), frames);
    EXPECT_EQ(manager->getRunningScene(), scene);
    // The pool is emptied at the end of a frame. With no frame run, the new scene is still in it
    // and its switch is still waiting.
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(replacement)) << "no drain";
    const std::size_t objects = engine::Ref::getLiveCount();
    testsupport::tap({1, 1});
    EXPECT_EQ(scene->touches, 0) << "the loop stands still under an ad or in the background: no input";
    EXPECT_EQ(engine::Ref::getLiveCount(), objects) << "no touch waits in the pool for a frame";
    EXPECT_EQ(engine::PlatformInput::getActiveTouchCount(), 0u);

    manager->startAnimation();
    step();
    EXPECT_EQ(manager->getRunningScene(), replacement);
}

TEST_F(SceneManagerTest, AFrameRunsActionsThenSchedulesThenTheSwitchThenDrawingThenTheDrain) {
    struct Probe : engine::Ref {
        explicit Probe(testsupport::Journal& j) : journal(j) {}
        // The pool holds the last reference, so the destructor marks the moment of the drain.
        ~Probe() override { journal.add("drain"); }
        testsupport::Journal& journal;
    };
    struct DrawnScene : Scene {
        explicit DrawnScene(testsupport::Journal& j) : journal(j) {}
        void onEnter() override {
            Scene::onEnter();
            journal.add("switch");
        }
        void draw(engine::Renderer*, const engine::AffineTransform&, std::uint32_t) override { journal.add("draw"); }
        testsupport::Journal& journal;
    };
    Scene* scene = runScene();
    manager->getRenderer()->setDrawingEnabled(true);
    // The schedule is registered before the action, yet the action runs first: the order comes
    // from the frame, not from registration.
    scene->schedule([&](float) { journal.add("schedule"); }, "tick", 0.0f);
    scene->runAction(engine::CallStep::create([&] { journal.add("action"); }));
    auto* next = new DrawnScene(journal);
    next->init();
    next->autorelease();
    manager->replaceScene(next);
    (new Probe(journal))->autorelease();

    step();
    EXPECT_EQ(journal.entries(), (Lines{"action", "schedule", "switch", "draw", "drain"}));
}

TEST_F(SceneManagerTest, WindowQueriesFollowTheDesignResolution) {
    RefPtr<engine::GLView> view(engine::GLView::createWithFrameSize("game", {1080, 1920}));
    // 1080 / 640 and 1920 / 1137.78 are both about 1.6875. Frame and design have the same shape,
    // so ShowAll leaves no bars and the visible area is the whole window from (0, 0).
    view->setDesignResolutionSize(640, 1137.78f, engine::ResolutionPolicy::ShowAll);
    manager->setGLView(view.get());
    EXPECT_EQ(manager->getWindowSize(), engine::Size(640, 1137.78f));
    // The size in pixels is given in design units too, not as the 1080 x 1920 of the frame.
    EXPECT_EQ(manager->getWindowSizeInPixels(), manager->getWindowSize());
    EXPECT_EQ(manager->getVisibleSize(), manager->getWindowSize());
    EXPECT_EQ(manager->getVisibleOrigin(), engine::Vec2(0, 0));

    engine::Mat4 projection = manager->getProjection();
    engine::Vec2 lowerLeft = projection.transformPoint({0, 0});
    engine::Vec2 upperRight = projection.transformPoint({640, 1137.78f});
    EXPECT_FLOAT_EQ(lowerLeft.x, -1.0f);
    EXPECT_FLOAT_EQ(lowerLeft.y, -1.0f);
    EXPECT_FLOAT_EQ(upperRight.x, 1.0f);
    EXPECT_FLOAT_EQ(upperRight.y, 1.0f);
}

}  // namespace
