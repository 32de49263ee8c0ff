/*
 * Runs BaseScene through small subclasses that write set-up, touches, idle calls and destruction
 * into a journal, then compares the journal, the scene's fields and the log with what is expected.
 * The fixture lends its journal to the scenes through one file-level pointer, so a probe scene may
 * live only while that pointer is set. Tests move time by stepping or advancing the frame clock
 * and send touches through the platform's input calls, which fixes the order of ticks and touches.
 */
#include "Scene/BaseScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/ZoVisibleRect.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GLView.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ImageButton.h"
#include "engine/render/Renderer.h"
#include "support/DrawingFixture.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::ImageButton;
using engine::PlatformInput;
using engine::Size;
using engine::Vec2;
using namespaceZo::ZoVisibleRect;

// Probe scenes use this without a null check, in their destructor too, so it has to be set before
// the first probe is made and cleared only after the last one is gone.
testsupport::Journal* s_journal = nullptr;

// A scene that writes its hooks into the journal and shows the base's fields to the tests.
class ProbeScene : public BaseScene {
public:
    ~ProbeScene() override { s_journal->add("destroyed"); }

    bool init() override {
        if (!BaseScene::init()) return false;
        s_journal->add("set up");
        return true;
    }
    void timerUpdate(float seconds) override {
        // Counted before the base runs, so that an idle hook called from the base's update names
        // the current tick: the sixth reads 6, not 5.
        ++ticks;
        BaseScene::timerUpdate(seconds);
    }
    void fiveScondsNoAction() override { s_journal->add("idle after tick " + std::to_string(ticks)); }
    bool dispatchTouchBegan(engine::Touch*, engine::Event*) override {
        s_journal->add("began");
        return true;
    }
    void dispatchTouchMoved(engine::Touch*, engine::Event*) override { s_journal->add("moved"); }
    void dispatchTouchEnded(engine::Touch*, engine::Event*) override { s_journal->add("ended"); }
    void dispatchTouchCancelled(engine::Touch*, engine::Event*) override { s_journal->add("cancelled"); }

    // The order is the slot numbering of the corner button table: 0 and 1 top left, 2 and 3 top
    // right, 4 and 5 bottom left, 6 bottom right.
    std::vector<ImageButton*> slots() const {
        return {_topLeftButton,    _topLeftButton2,    _topRightButton,   _topRightButton2,
                _bottomLeftButton, _bottomLeftButton2, _bottomRightButton};
    }

    using BaseScene::_eventDispatchLayer;
    using BaseScene::_idleSeconds;
    using BaseScene::_isBusy;
    using BaseScene::_touchListener;
    int ticks = 0;
};

// A scene whose own set-up fails after the base's.
class FailingScene : public ProbeScene {
public:
    bool init() override { return ProbeScene::init() && false; }
};

// A scene that skips the base's set-up, so that it has neither listener nor event layer.
class BareScene : public BaseScene {
public:
    bool init() override { return Layer::init(); }  // NOLINT(bugprone-parent-virtual-call): skipping is the point
};

// Pictures come from the drawing fixture's folder; the frames themselves are not drawn.
class BaseSceneTest : public testsupport::DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(false);
        s_journal = &journal;
    }

    // Back to the state of a fresh case, for tables that run a scene per row.
    void restart() {
        TearDown();
        SetUp();
    }
    // The pointer is cleared last, because the base's TearDown may still destroy probe scenes, and
    // their destructor writes to the journal. The visible rect is static state and is reset so
    // that one test's screen does not carry over to the next.
    void TearDown() override {
        ZoVisibleRect::reset();
        DrawingFixture::TearDown();
        s_journal = nullptr;
    }

    // The screen of the launch: a view of that frame with the design space fitted to it.
    void useScreen(const Size& frame) {
        engine::SceneManager::getInstance()->setGLView(engine::GLView::createWithFrameSize("screen", frame));
        ZoVisibleRect::setupVisibleRect(frame, {640, 960});
    }

    // A flat picture of that size in the picture folder; returns its name.
    std::string picture(int width, int height) {
        std::string name = std::to_string(width) + "x" + std::to_string(height) + ".png";
        addPicture(name, width, height, [](int, int) { return engine::Rgba(200, 80, 40, 255); });
        return name;
    }

    // A probe scene, running after one frame.
    ProbeScene* runProbe() {
        engine::Scene* scene = BaseScene::createScene<ProbeScene>(false);
        runScene(scene);
        return static_cast<ProbeScene*>(scene->getChildren().front());
    }
};

TEST_F(BaseSceneTest, CreateSceneWrapsASetUpLayerInAPlainScene) {
    useScreen({768, 1024});
    engine::Scene* scene = BaseScene::createScene<ProbeScene>(false);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<ProbeScene*>(scene->getChildren().front());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(journal.entries(), std::vector<std::string>{"set up"});
    // 768 / 640 is 1.2 and 1024 / 960 about 1.067; the smaller scale fits the whole design, so the
    // screen is 768 / 1.067 = 720 design units wide, 80 more than the design, 40 on each side.
    EXPECT_FLOAT_EQ(layer->getDesignOffsetX(), 40.0f);
    EXPECT_FLOAT_EQ(layer->getDesignOffsetY(), 0.0f);
    EXPECT_FALSE(layer->_isBusy);
    EXPECT_EQ(layer->_idleSeconds, 0);
    EXPECT_TRUE(layer->isScheduled("timerUpdate"));

    // The event layer at z 100 and seven hidden, empty buttons at z 20.
    ASSERT_NE(layer->_eventDispatchLayer, nullptr);
    EXPECT_EQ(layer->_eventDispatchLayer->getParent(), layer);
    EXPECT_EQ(layer->_eventDispatchLayer->getLocalZOrder(), 100);
    for (ImageButton* button : layer->slots()) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getParent(), layer);
        EXPECT_EQ(button->getLocalZOrder(), 20);
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->getContentSize(), Size(0, 0));
    }
    // The listener is made, retained and off.
    ASSERT_NE(layer->_touchListener, nullptr);
    EXPECT_FALSE(layer->_touchListener->isRegistered());
    EXPECT_FALSE(layer->_touchListener->isSwallowTouches());
}

TEST_F(BaseSceneTest, APhysicsWorldIsRefusedWithAnAssertionAndAPlainSceneMade) {
    engine::Scene* scene = BaseScene::createScene<ProbeScene>(true);
    // The failed assertion is only logged here and the call goes on, so the scene still has to
    // come back with its layer.
    EXPECT_TRUE(log.contains("Assert failed:"));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(BaseSceneTest, AFailedSetUpGivesNoSceneAndDestroysTheHalfMadeLayer) {
    EXPECT_EQ(BaseScene::createScene<FailingScene>(false), nullptr);
    EXPECT_EQ(BaseScene::create<FailingScene>(), nullptr);
    // The entries are checked before the pool is drained: a layer whose set-up fails goes at once,
    // within the call that made it. Draining afterwards frees what the set-up may have left in the
    // pool, so that the listener count can reach zero.
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"set up", "destroyed", "set up", "destroyed"}));
    testsupport::drainPool();
    EXPECT_EQ(engine::SceneManager::getInstance()->getEventDispatcher()->getListenerCount(), 0u);
}

// A touch after tick 4 makes ticks 5 to 10 the next six, so the hook runs at 10, and the following
// one, at 16, lies beyond the 13 ticks played. Only began and moved start the count anew: with
// began after tick 1 and ended after tick 4 the hook still runs at 7 and 13.
TEST_F(BaseSceneTest, TheIdleHookRunsAtEverySixthTickSinceTheLastTouchThatReachedTheScene) {
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Touch {
        int afterTick;
        Phase phase;
    };
    struct Case {
        const char* name;
        bool listenerOn;
        // Must be sorted by afterTick, since the loop below goes through the list once and waits
        // at each entry until its tick has come.
        std::vector<Touch> touches;
        std::vector<std::string> hooks;
    };
    const Case cases[] = {
        {"untouched", true, {}, {"idle after tick 6", "idle after tick 12"}},
        {"began between 4 and 5", true, {{4, Phase::Began}}, {"idle after tick 10"}},
        {"moved between 4 and 5", true, {{1, Phase::Began}, {4, Phase::Moved}}, {"idle after tick 10"}},
        {"ended does not reset", true, {{1, Phase::Began}, {4, Phase::Ended}}, {"idle after tick 7", "idle after tick 13"}},
        {"cancelled does not reset", true, {{1, Phase::Began}, {4, Phase::Cancelled}},
         {"idle after tick 7", "idle after tick 13"}},
        {"listener off", false, {{4, Phase::Began}}, {"idle after tick 6", "idle after tick 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        ProbeScene* scene = runProbe();
        if (c.listenerOn) scene->setTouchEnable(true);
        journal.clear();

        std::size_t next = 0;
        while (scene->ticks < 13) {
            testsupport::step();
            // Half a second after the tick, between it and the next one.
            for (; next < c.touches.size() && scene->ticks == c.touches[next].afterTick; ++next) {
                // Keeps the touch away from the tick itself, so that no rounding of the frame
                // times decides which of the two comes first.
                testsupport::advance(0.5);
                const Vec2 point(320, 480);
                switch (c.touches[next].phase) {
                    case Phase::Began: PlatformInput::touchBegan(0, point); break;
                    case Phase::Moved: PlatformInput::touchMoved(0, point + Vec2(5, 0)); break;
                    case Phase::Ended: PlatformInput::touchEnded(0, point); break;
                    case Phase::Cancelled: PlatformInput::touchCancelled(0, point); break;
                }
            }
        }
        EXPECT_EQ(journal.startingWith("idle"), c.hooks);
    }
}

TEST_F(BaseSceneTest, TheListenerSitsOnTheEventLayerAndPassesTouchesOn) {
    ProbeScene* scene = runProbe();
    ImageButton* button = ImageButton::create(picture(100, 100));
    button->setPosition(320, 480);
    button->setTouchCallback([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) journal.add("button ended");
    });
    scene->addChild(button);
    scene->setTouchEnable(true);
    EXPECT_EQ(scene->_touchListener->getSceneGraphNode(), scene->_eventDispatchLayer);
    journal.clear();

    testsupport::tap({320, 480});
    // The event layer at z 100 lies above the button, so the scene hears the touch first. The
    // listener does not swallow, so the same touch goes on to the button, whose end comes last.
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"began", "ended", "button ended"}));
}

TEST_F(BaseSceneTest, SwitchingTheListenerOffKeepsItForLater) {
    ProbeScene* scene = runProbe();
    scene->setTouchEnable(true);
    scene->setTouchEnable(false);
    journal.clear();
    testsupport::tap({100, 100});
    EXPECT_TRUE(journal.entries().empty());

    scene->setTouchEnable(true);
    testsupport::tap({100, 100});
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"began", "ended"}));
    // A null listener would log an assertion in setTouchEnable, so a quiet log shows that
    // switching off kept the listener.
    EXPECT_FALSE(log.contains("Assert failed:"));
}

TEST_F(BaseSceneTest, WithoutListenerOrEventLayerSwitchingAssertsAndGoesOn) {
    BareScene* scene = BaseScene::create<BareScene>();
    ASSERT_NE(scene, nullptr);
    scene->setTouchEnable(true);
    // Both messages come from one call, which shows that the failed check for one does not keep
    // the other from being made.
    EXPECT_TRUE(log.contains("Assert failed: Eventlistener must not be null!"));
    EXPECT_TRUE(log.contains("Assert failed: Event dispatch layer must not be null!"));
    EXPECT_TRUE(log.contains("BaseScene.cpp function:setTouchEnable line:"));
}

// Positions are button centres, with edges kept 20 from the screen's side and top. A 100 x 100
// button in slot 0 sits at (20 + 50, 960 - 20 - 50) = (70, 890), and slot 1 lies slot 0's height
// plus 20 lower, at 770. Slot 1 also takes its x from slot 0's width, while slot 3 uses its own:
// 640 - 20 - 40 = 580. In the bottom corners the heights 163 and 70 depend on neither picture nor
// screen.
TEST_F(BaseSceneTest, TheCornerButtonsKeepTheirEdgeDistances) {
    struct Slot {
        int width, height;  // 0 x 0: no picture
    };
    struct Case {
        const char* name;
        Size frame;
        Slot sizes[7];
        Vec2 expected[7];
    };
    // For the 720 x 1280 frame the scale is 720 / 640 = 1.125 and the screen about 1138 design
    // units high, so the top row sits at 1138 - 70 = 1068. For 768 x 1024 it is 720 wide, and the
    // right column sits at 720 - 70 = 650.
    const Case cases[] = {
        {"no pictures",
         {640, 960},
         {},
         {{20, 940}, {20, 920}, {620, 940}, {620, 920}, {20, 163}, {20, 70}, {620, 163}}},
        {"100 x 100 everywhere",
         {640, 960},
         {{100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}},
         {{70, 890}, {70, 770}, {570, 890}, {570, 770}, {70, 163}, {70, 70}, {570, 163}}},
        {"slot 1 is placed by slot 0's size",
         {640, 960},
         {{100, 100}, {60, 40}, {}, {}, {}, {}, {}},
         {{70, 890}, {70, 770}, {620, 940}, {620, 920}, {20, 163}, {20, 70}, {620, 163}}},
        {"a taller slot 3 is placed by slot 2's height and its own width",
         {640, 960},
         {{}, {}, {100, 100}, {80, 160}, {}, {}, {}},
         {{20, 940}, {20, 920}, {570, 890}, {580, 770}, {20, 163}, {20, 70}, {620, 163}}},
        {"a tall phone keeps the top row at the top",
         {720, 1280},
         {{100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}},
         {{70, 1068}, {70, 948}, {570, 1068}, {570, 948}, {70, 163}, {70, 70}, {570, 163}}},
        {"a wide tablet keeps the right column at the right",
         {768, 1024},
         {{100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}},
         {{70, 890}, {70, 770}, {650, 890}, {650, 770}, {70, 163}, {70, 70}, {650, 163}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useScreen(c.frame);
        ProbeScene* scene = BaseScene::create<ProbeScene>();
        const std::vector<ImageButton*> slots = scene->slots();
        for (int i = 0; i < 7; ++i) {
            if (c.sizes[i].width > 0) slots[i]->setNormalImage(picture(c.sizes[i].width, c.sizes[i].height));
        }
        // Has to follow the pictures, since the positions come from the button sizes.
        scene->refreshButtonsPosition();
        for (int i = 0; i < 7; ++i) EXPECT_EQ(slots[i]->getPosition(), c.expected[i]) << "slot " << i;
    }
}

TEST_F(BaseSceneTest, DestructionRemovesTheListenerAndDropsUnusedTextures) {
    engine::EventDispatcher* dispatcher = engine::SceneManager::getInstance()->getEventDispatcher();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    const std::size_t listenersBefore = dispatcher->getListenerCount();
    ProbeScene* scene = BaseScene::create<ProbeScene>();
    // With this reference held and the pool drained below, release() drops the last one and the
    // destructor runs at that very line.
    scene->retain();
    scene->setTouchEnable(true);
    testsupport::drainPool();
    const std::string unused = picture(10, 10);
    ASSERT_NE(textures->load(unused), nullptr);

    scene->release();
    // ~ProbeScene writes its entry before ~BaseScene runs, so it is the two checks after this one
    // that show the base's clean-up.
    EXPECT_EQ(journal.entries().back(), "destroyed");
    EXPECT_EQ(dispatcher->getListenerCount(), listenersBefore);
    EXPECT_EQ(textures->find(unused), nullptr);
}

}  // namespace
