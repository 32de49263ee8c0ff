/*
 * Checks what a launch sets up (the view and its design resolution, the search paths, the logged
 * path, the first scene and its music) and what going to the background and back does to it. Each
 * test builds a config for a screen size, hands it to launch() and then reads the engine's shared
 * objects for the result. The launch itself runs no frame, so a test that needs the running scene
 * calls glue->frame() first, and glue->run() moves the time on from there.
 */
#include "App/IceTreatsApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/SearchPaths.h"
#include "App/ZoVisibleRect.h"
#include "Scene/HomeScene.h"
#include "engine/actions/MoveBy.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/AdLoadingLookup.h"
#include "game/GameLaunchFixture.h"

namespace {

using engine::Size;
using engine::Vec2;

class IceTreatsApplicationTest : public testsupport::GameLaunchFixture {
protected:
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
};

TEST_F(IceTreatsApplicationTest, MakesTheMyGameViewWhenThePlatformHasNone) {
    launch(configFor({768, 1024}));
    engine::GLView* view = manager->getGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitle(), "My Game");
    EXPECT_EQ(view->getFrameSize(), Size(768, 1024));
    // The smaller of the two scales counts: 768 / 640 = 1.2 and 1024 / 960 = 1.067, so the height
    // stays 960 and the width grows to 768 / 1.067 = 720.
    EXPECT_EQ(view->getDesignResolutionSize(), Size(720, 960));
    // Half of the width beyond 640: (720 - 640) / 2 = 40. The height has nothing to spare, hence
    // 0.
    EXPECT_EQ(namespaceZo::ZoVisibleRect::getDesignOffset(), Vec2(40, 0));
}

TEST_F(IceTreatsApplicationTest, APreinstalledViewStaysWithItsTitle) {
    android::GlueConfig config = configFor({1080, 1920});
    config.preinstalledViewTitle = "Device window";
    launch(config);
    engine::GLView* view = manager->getGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitle(), "Device window");
    // On this taller screen the width is the tight side: 1080 / 640 = 1.6875, and 1920 / 1.6875 =
    // 1137.8, which comes out as 1138.
    EXPECT_EQ(view->getDesignResolutionSize(), Size(640, 1138));
}

TEST_F(IceTreatsApplicationTest, LogsTheWritablePath) {
    launch(configFor({720, 1280}));
    EXPECT_TRUE(log.contains(">>>>\n" + writable.path() + "/\n"));
}

TEST_F(IceTreatsApplicationTest, TheResourceSearchPathsReplaceTheEarlierList) {
    testsupport::TempFolder root;
    root.write("earlier/only-before.png", "x");
    root.write("resource/ui/same-name.png", "ui");
    root.write("resource/home/same-name.png", "home");
    root.write("resource/home/home_btn_privacy.png", "privacy");
    root.write("at-the-root.png", "root");
    // Set before the launch, so that a launch which only added to the list would still find
    // only-before.png.
    files->setSearchPaths({"earlier"});
    android::GlueConfig config = configFor({720, 1280});
    config.resourceRoot = root.path();
    launch(config);

    const std::vector<std::string> expected = resourceSearchPaths();
    // The fixed count catches a change in the list itself; the comparison below would not, as both
    // of its sides would change together.
    ASSERT_EQ(expected.size(), 73u);
    EXPECT_EQ(files->getSearchPaths(), expected);
    // The file does exist under the root, so the empty answer can only come from its folder being
    // gone from the list.
    EXPECT_EQ(files->fullPathFor("only-before.png"), "");
    // The earlier of the two folders wins.
    EXPECT_EQ(files->fullPathFor("same-name.png"), root.at("resource/ui/same-name.png"));
    // The privacy button is named with its folder and found through the root.
    EXPECT_EQ(files->fullPathFor("resource/home/home_btn_privacy.png"), root.at("resource/home/home_btn_privacy.png"));
    EXPECT_EQ(files->fullPathFor("at-the-root.png"), root.at("at-the-root.png"));
}

TEST_F(IceTreatsApplicationTest, TheFirstSceneIsSetUpBeforeTheHookReturnsAndShowsWithoutATransition) {
    launch(configFor({720, 1280}));
    // The set-up loaded its pictures and started the title music inside the hook, before any
    // frame ran.
    EXPECT_EQ(manager->getFrameCount(), 0u);
    EXPECT_NE(engine::TextureCache::getInstance()->find("home_bg.jpg"), nullptr);
    engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
    EXPECT_EQ(audio->getBackgroundMusicFile(), "1_music_start.mp3");
    EXPECT_EQ(audio->getBackgroundMusicState(), engine::AudioPlayer::State::Playing);

    // The running scene is read only after this first frame; until then the test looks just at
    // what the set-up left behind.
    glue->frame();
    engine::Scene* scene = manager->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(manager->isTransitionRunning());
    EXPECT_EQ(manager->getSceneStack(), std::vector<engine::Scene*>{scene});
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<HomeScene*>(scene->getChildren().front()), nullptr);
}

TEST_F(IceTreatsApplicationTest, BackgroundAndForegroundStopAndResumeTheSameSceneWhereItStopped) {
    launch(configFor({720, 1280}));
    engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
    glue->frame();
    engine::Scene* scene = manager->getRunningScene();
    // The home screen's title music plays from its set-up.
    engine::Node* mover = engine::Node::create();
    scene->addChild(mover);
    // 200 units in 2 seconds is 100 a second, which gives the positions expected below: about 100
    // after one second, 50 more after another half.
    mover->runAction(engine::MoveBy::create(2.0f, Vec2(200, 0)));
    glue->run(1.0);
    const float halfWay = mover->getPositionX();
    EXPECT_NEAR(halfWay, 100.0f, 2.0f);

    glue->enterBackground();
    EXPECT_TRUE(manager->isAnimationStopped());
    EXPECT_EQ(audio->getBackgroundMusicState(), engine::AudioPlayer::State::Paused);
    const auto framesBefore = manager->getFrameCount();
    // Five seconds are more than the move has left, so if the stopped time counted at all, the
    // mover would already stand at 200.
    glue->run(5.0);
    EXPECT_EQ(manager->getFrameCount(), framesBefore);
    EXPECT_EQ(mover->getPositionX(), halfWay);

    glue->enterForeground();
    EXPECT_FALSE(manager->isAnimationStopped());
    EXPECT_EQ(audio->getBackgroundMusicState(), engine::AudioPlayer::State::Playing);
    EXPECT_EQ(audio->getBackgroundMusicFile(), "1_music_start.mp3");
    EXPECT_EQ(manager->getRunningScene(), scene);
    glue->run(0.5);
    EXPECT_NEAR(mover->getPositionX(), halfWay + 50.0f, 0.01f) << "it goes on from where it stopped";
    // Together 1.0 + 0.5 + 1.0 = 2.5 seconds have run, past the move's 2, so it has ended exactly
    // at 200 and not at 250.
    glue->run(1.0);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 200.0f);

    // The lambda is called on the spot, which lets the filtered list be const.
    const std::vector<engine::AudioPlayer::Call> calls = [&] {
        std::vector<engine::AudioPlayer::Call> all;
        // The home screen's effects aside.
        for (const auto& record : audio->getRecords()) {
            if (record.call != engine::AudioPlayer::Call::PlayEffect) all.push_back(record.call);
        }
        return all;
    }();
    // The whole list is compared, so a second PlayBackgroundMusic on the way back would fail here
    // even though the state and the file name above would look right.
    EXPECT_EQ(calls, (std::vector<engine::AudioPlayer::Call>{engine::AudioPlayer::Call::PlayBackgroundMusic,
                                                             engine::AudioPlayer::Call::PauseBackgroundMusic,
                                                             engine::AudioPlayer::Call::ResumeBackgroundMusic}));
}

// Without a Java side the ads find no Java object: the launch still marks the banner hidden, and
// coming back to the foreground puts the loading layer up for an interstitial.
TEST_F(IceTreatsApplicationTest, TheLaunchMarksTheBannerHiddenAndComingBackAsksForAnInterstitial) {
    launch(configFor({720, 1280}));
    EXPECT_TRUE(log.contains("KQ: set shown banner ads?0"));
    glue->frame();
    glue->enterBackground();
    // Checked between the two calls to show that the request comes from the return to the
    // foreground, not from leaving it.
    EXPECT_FALSE(AdLoadingLayerBase::isLoadingRequested());
    glue->enterForeground();
    EXPECT_TRUE(AdLoadingLayerBase::isLoadingRequested());
    // The request is already noted when enterForeground() returns; the layer is looked up after
    // one more frame.
    glue->frame();
    ASSERT_NE(testsupport::loadingLayer(), nullptr);
    EXPECT_EQ(testsupport::loadingLayer()->getParent(), manager->getRunningScene());
    testsupport::refuseAd(ADS_TYPE_INTERSTITIAL);
}

}  // namespace
