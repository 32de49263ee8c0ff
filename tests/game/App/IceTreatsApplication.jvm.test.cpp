// Where the game asks for its ads, as the app's Java side in a real VM records the calls: the
// launch, the return to the foreground and the trip through the hub screens.

#include "App/IceTreatsApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Module/AdsLoading/AdLoadingLayerBase.h"
#include "Scene/EatScene.h"
#include "Scene/HomeScene.h"
#include "Scene/StepFrame.h"
#include "Services/System/JNIHelper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameLaunchFixture.h"
#include "game/JavaSideFixture.h"
#include "game/Model/ComponentFixture.h"
#include "support/TouchInput.h"

namespace {

using Calls = std::vector<std::string>;

// The game launched through the glue with its Java side, on a 640 x 960 screen, the device's
// clock following the glue's frames. The Java side's full-screen ads are ready: each opens inside
// show() and closes a second later.
class AdTriggersTest : public testsupport::WithJavaSide<testsupport::GameLaunchFixture> {
protected:
    android::StandInApp* javaApp() const override { return glue ? glue->getJavaApp() : app.get(); }

    void launchWithJava() {
        android::GlueConfig config = configFor({640, 960});
        config.javaSide = true;
        config.clockFollowsFrames = true;
        launch(config);
        ASSERT_NE(glue->getJavaApp(), nullptr) << glue->getJavaProblem();
        for (const char* kind : {"interstitial", "crosspromo", "rewarded"}) {
            ASSERT_TRUE(glue->getJavaApp()->answer(kind, "ready", 1.0));
        }
    }
    // The calls that reached Java, each "Class.method(args)", all made on the engine's thread.
    Calls javaCallsOnMain() const {
        Calls calls;
        for (const std::string& line : javaCalls()) {
            const std::size_t on = line.find(" on ");
            EXPECT_EQ(line.substr(on), " on main") << line;
            calls.push_back(line.substr(0, on));
        }
        return calls;
    }
    int count(const std::string& call) const {
        int found = 0;
        for (const std::string& line : javaCallsOnMain()) found += line == call;
        return found;
    }
    // The banner flag's lines logged so far.
    Calls bannerLines() const {
        Calls lines;
        for (const engine::LogRecord& record : log.records()) {
            if (record.text.rfind("KQ: ", 0) == 0) lines.push_back(record.text);
        }
        return lines;
    }
    // The running scene's layer, the game's own.
    engine::Node* runningLayer() const {
        return engine::SceneManager::getInstance()->getRunningScene()->getChildren().front();
    }
    // A tap on what shows the picture, as the player's finger would reach it.
    void tapPicture(const std::string& picture) {
        const engine::PictureFinder::TouchTarget target = engine::PictureFinder::findTouchTarget(picture);
        ASSERT_NE(target.node, nullptr) << picture << ": " << target.problem;
        testsupport::tap(target.worldPoint);
    }
};

TEST_F(AdTriggersTest, TheLaunchLoadsEveryAdAndShowsTheBannerWhichTheHomeScreenTakesDown) {
    launchWithJava();
    EXPECT_EQ(JNIHelper::getJavaVM(), android::JavaVirtualMachine::get()->getVM()) << "the ad bridges stored the VM";
    EXPECT_EQ(javaCallsOnMain(), (Calls{
                                     "BannerAdsJni.preload()",
                                     "BannerAdsJni.setAutoShow(false)",
                                     "RectAdsJni.preload()",
                                     "RectAdsJni.setAutoShow(false)",
                                     "InterstitialAdsJni.preload()",
                                     "CrosspromoAdsJni.preload()",
                                     "RewardedAdsJni.preload()",
                                     "BannerAdsJni.setLayout(167)",
                                     "BannerAdsJni.show()",
                                 }));
    EXPECT_EQ(bannerLines(), (Calls{"KQ: set shown banner ads?0", "KQ: set shown banner ads?0"}))
        << "the home screen's set-up, then the launch";
    forgetJavaCalls();
    glue->run(0.5);
    EXPECT_EQ(javaCallsOnMain(), (Calls{"BannerAdsJni.remove()"})) << "once the home screen's entry is over";
    EXPECT_EQ(AdLoadingLayerBase::getCurrentInstance(), nullptr) << "the first home screen asks for no ad";
}

// On the chooser the banner is marked shown; an interstitial on coming back gives that back.
TEST_F(AdTriggersTest, ComingBackOnTheChooserGivesTheBannerFlagBackAsOne) {
    launchWithJava();
    glue->run(3.0);
    tapPicture("play.png");
    glue->run(3.0);  // the chooser's cross-promotion ad opens and closes
    ASSERT_EQ(AdLoadingLayerBase::getCurrentInstance(), nullptr);
    engine::LogSink::clear();
    forgetJavaCalls();

    glue->enterBackground();
    glue->enterForeground();
    glue->run(0.1);
    EXPECT_TRUE(engine::SceneManager::getInstance()->isAnimationStopped()) << "the interstitial shows";
    glue->run(1.5);
    EXPECT_FALSE(engine::SceneManager::getInstance()->isAnimationStopped()) << "closed a second later";
    EXPECT_EQ(AdLoadingLayerBase::getCurrentInstance(), nullptr);
    EXPECT_EQ(count("InterstitialAdsJni.show()"), 1);
    EXPECT_EQ(bannerLines(), (Calls{"KQ: is show banner ads?1", "KQ: set shown banner ads?1"}));
}

// Home, play, the chooser, a treat's flow, the eating screen and home again: three
// cross-promotion ads, on the chooser, on the eating screen and on the new home screen.
TEST_F(AdTriggersTest, TheTripFromHomeThroughAFlowAndTheEatingScreenBackHomeAsksThreeCrossPromotionAds) {
    launchWithJava();
    glue->run(3.0);
    tapPicture("play.png");
    glue->run(4.5);  // the chooser's entrance and its ad
    EXPECT_EQ(count("CrosspromoAdsJni.show()"), 1) << "on the chooser";
    tapPicture("choose3.png");  // the ice pop
    glue->run(2.0);                // its first step fades in

    AppManager::getInstance()->setIcePopEatSprite(testsupport::solidSprite(420, 520));
    ASSERT_NE(StepFrame::pushEatScene(EatScene::FoodType::IcePop), nullptr);  // as the flow's last step does
    glue->run(4.0);  // the fade, the eating screen's ad and its hint
    EXPECT_EQ(count("CrosspromoAdsJni.show()"), 2) << "on the eating screen";

    tapPicture("btn_home.png");
    glue->run(0.5);
    tapPicture("btn_yes.png");
    glue->run(2.0);
    EXPECT_NE(dynamic_cast<HomeScene*>(runningLayer()), nullptr);
    EXPECT_EQ(count("CrosspromoAdsJni.show()"), 3) << "on the new home screen";
    EXPECT_FALSE(HomeScene::needShowCrossAds);
}

}  // namespace
