#include "Module/AdsLoading/AdLoadingLayerBase.h"

#include <gtest/gtest.h>

#include <string>

#include "Module/AdsLoading/AdsLoadingLayer.h"
#include "Services/Ads/AdsManager.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSceneFixture.h"
#include "game/JavaSideFixture.h"
#include "support/FrameClock.h"

namespace {

// The loading layer over a running scene, with the Java side's ads, frame by frame as the glue
// runs them: the Java events that are due, then the engine's frame. The device's clock (the time
// of day, and the Java side's) goes on while the frame loop stands still under an ad.
class AdLoadingLayerTest : public testsupport::WithJavaSide<testsupport::GameSceneFixture> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        makeServices();
        AdsManager::getInstance();  // made by the launch: from then on it hears every ad event
        scene = runScene();
        startClock(testsupport::kTestEpochSeconds);
    }
    void TearDown() override {
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        WithJavaSide::TearDown();
    }

    // The time of day starts at `seconds` and follows the device's clock.
    void startClock(double seconds) {
        engine::WallClock::setSource([this, seconds] { return engine::WallClock::fromSeconds(seconds + deviceSeconds); });
    }
    void frame() {
        app->runEvents(deviceSeconds);
        testsupport::step();
        deviceSeconds += testsupport::kFrameSeconds;
    }
    // Frames until the layer has come and gone (at most `seconds`); the seconds it took.
    double playUntilDone(double seconds = 10.0) {
        const double start = deviceSeconds;
        frame();
        while (deviceSeconds - start < seconds && (layer() || AdLoadingLayerBase::isLoadingRequested())) frame();
        return deviceSeconds - start;
    }
    void play(double seconds) {
        for (const double end = deviceSeconds + seconds - 1e-9; deviceSeconds < end;) frame();
    }
    // Asks for the layer as the game does, counting the done callback's runs.
    void request(bool crossPromo) {
        AdLoadingLayerBase::loadingDoneCallback = [this] { ++done; };
        AdLoadingLayerBase::showLoading<AdsLoadingLayer>(crossPromo);
    }
    static AdLoadingLayerBase* layer() { return AdLoadingLayerBase::getCurrentInstance(); }
    static bool standsStill() { return engine::SceneManager::getInstance()->isAnimationStopped(); }

    engine::Scene* scene = nullptr;
    double deviceSeconds = 0.0;
    int done = 0;
};

// How the Java side answers, and when the layer is done.
struct Wait {
    std::string name;
    const char* answer;  // for the interstitial; see FullScreenAdDouble.answer
    double answerSeconds;
    double clockFraction;  // of a second, where the wait starts
    bool opensInsideShow;
    bool adShows;
    double doneAfterSeconds;
};

class AdLoadingWaitTest : public AdLoadingLayerTest, public testing::WithParamInterface<Wait> {};

TEST_P(AdLoadingWaitTest, TheLayerIsDoneWhenTheAdIsOverOrTheTimeIsUp) {
    const Wait wait = GetParam();
    startClock(testsupport::kTestEpochSeconds + wait.clockFraction);
    ASSERT_TRUE(app->answer("interstitial", wait.answer, wait.answerSeconds));
    setSwitch("interstitial", "opensInsideShow", wait.opensInsideShow);

    request(false);
    frame();
    ASSERT_NE(layer(), nullptr);
    bool stoodStill = false;
    const double start = deviceSeconds;
    while (layer() && deviceSeconds - start < 10.0) {
        stoodStill = stoodStill || standsStill();
        frame();
    }
    EXPECT_EQ(layer(), nullptr);
    EXPECT_NEAR(deviceSeconds - start, wait.doneAfterSeconds, 0.06);
    EXPECT_EQ(done, 1) << "the done callback runs once";
    EXPECT_EQ(stoodStill, wait.adShows) << "the game stands still while an ad shows";
    EXPECT_FALSE(standsStill());
    EXPECT_FALSE(engine::SceneManager::getInstance()->isPaused());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AdLoadingWaitTest,
    testing::Values(Wait{"NoAdTimesOutAtTheFifthWholeSecond", "none", 0, 0.0, true, false, 5.0},
                    Wait{"AWaitFromMidSecondEndsHalfASecondEarlier", "none", 0, 0.5, true, false, 4.5},
                    Wait{"AnAdOpenedInsideShowIsDoneOnceItCloses", "ready", 1.0, 0.0, true, true, 1.0},
                    Wait{"AnAdOpenedJustAfterShowIsDoneOnceItCloses", "ready", 2.0, 0.0, false, true, 2.0},
                    Wait{"AnAdThatLoadsLaterIsShownThen", "late", 2.0, 0.0, true, true, 3.0},
                    Wait{"AFailedLoadEndsTheWaitAtOnce", "fail", 0, 0.0, true, false, 0.02}),
    [](const testing::TestParamInfo<Wait>& info) { return info.param.name; });

TEST_F(AdLoadingLayerTest, ALoadedAdIsAskedForAgainAndTheFirstRequestsFlagStays) {
    ASSERT_TRUE(app->answer("crosspromo", "late", 1.0));
    request(true);
    play(0.5);
    forgetJavaCalls();
    play(1.0);
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"CrosspromoAdsJni.show() on main"})) << "asked again once loaded";
    fire("crosspromo", "fireLoaded");
    EXPECT_EQ(javaCalls().size(), 2u) << "still waiting to show: a second loaded event asks once more";
}

TEST_F(AdLoadingLayerTest, TheTimeUpWhileTheAdShowsEndsTheLayerWhenTheAdCloses) {
    ASSERT_TRUE(app->answer("interstitial", "ready", 8.0));
    request(false);
    frame();
    ASSERT_TRUE(standsStill());
    play(6.0);
    // The time check comes round while the ad still shows: it only marks the time as up.
    layer()->_timeCheckSchedule(0.0f);
    play(1.0);
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(done, 0);
    const double closed = playUntilDone();
    EXPECT_NEAR(closed, 1.0, 0.06) << "gone right after the ad closes at second 8";
    EXPECT_EQ(done, 1);
}

TEST_F(AdLoadingLayerTest, EventsOfAnotherKindLeaveTheWaitAlone) {
    ASSERT_TRUE(app->answer("interstitial", "none", 0));
    request(false);
    frame();
    for (const char* event : {"fireLoaded", "fireExpanded", "fireCollapsed"}) fire("crosspromo", event);
    fire("crosspromo", "fireFailed", "no fill");
    EXPECT_FALSE(standsStill());
    EXPECT_NEAR(playUntilDone(), 5.0, 0.06);
    EXPECT_EQ(done, 1);
}

TEST_F(AdLoadingLayerTest, NoLayerWhileAFullScreenAdAlreadyShows) {
    fire("rewarded", "fireExpanded");
    ASSERT_TRUE(AdsManager::getInstance()->isFullScreenShowing());
    request(false);
    EXPECT_FALSE(AdLoadingLayerBase::isLoadingRequested());
    play(0.5);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_EQ(done, 0);
}

TEST_F(AdLoadingLayerTest, TwoRequestsBeforeTheNextFrameMakeOneLayer) {
    ASSERT_TRUE(app->answer("crosspromo", "none", 0));
    request(true);
    request(true);
    frame();
    int layers = 0;
    for (engine::Node* child : scene->getChildren()) layers += dynamic_cast<AdLoadingLayerBase*>(child) != nullptr;
    EXPECT_EQ(layers, 1);
    playUntilDone();
    EXPECT_EQ(done, 1);
}

TEST_F(AdLoadingLayerTest, DuringAFadeTheLayerLandsOnTheIncomingScene) {
    engine::Scene* incoming = engine::Scene::create();
    engine::SceneManager::getInstance()->replaceScene(incoming, engine::Transition::fade(1.0f));
    frame();
    ASSERT_TRUE(engine::SceneManager::getInstance()->isTransitionRunning());
    request(false);
    frame();
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->getParent(), incoming);
}

// A scene change takes the layer away: its done callback does not run, the manager's callbacks
// are let go, and later Java events find nothing to call.
TEST_F(AdLoadingLayerTest, ASceneReplacedMidWaitTakesTheLayerWithIt) {
    ASSERT_TRUE(app->answer("interstitial", "none", 0));
    request(false);
    play(1.0);
    ASSERT_NE(layer(), nullptr);
    engine::SceneManager::getInstance()->replaceScene(engine::Scene::create());
    play(0.1);
    EXPECT_EQ(layer(), nullptr);
    EXPECT_EQ(done, 0);
    AdsManager* ads = AdsManager::getInstance();
    EXPECT_FALSE(ads->adsLoadedCallback || ads->adsLoadFailedCallback || ads->adsExpandedCallback ||
                 ads->adsCollapsedCallback);
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    for (const char* event : {"fireLoaded", "fireExpanded", "fireCollapsed"}) fire("interstitial", event);
    play(0.1);
    EXPECT_FALSE(standsStill());
}

// A request whose scene goes before its step has run stays a valid pending request until the
// next one replaces it.
TEST_F(AdLoadingLayerTest, ARequestDroppedWithItsSceneIsReplacedByTheNextOne) {
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    request(false);
    manager->pause();  // the scene's actions stand still, its change does not
    engine::Scene* next = engine::Scene::create();
    manager->replaceScene(next);
    frame();
    manager->resume();
    EXPECT_TRUE(AdLoadingLayerBase::isLoadingRequested()) << "never ran";
    EXPECT_EQ(layer(), nullptr);

    ASSERT_TRUE(app->answer("interstitial", "fail", 0));
    request(false);
    frame();
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->getParent(), next);
    playUntilDone();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(AdLoadingLayerBase::isLoadingRequested());
}

}  // namespace
