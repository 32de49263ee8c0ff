// The home screen's ways out of the game, as the app's Java side in a real VM receives them: rate
// us, the privacy page, the more-games page and the end of the analytics session on quitting.

#include "Scene/HomeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/ProcessExit.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/KeyCode.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/PictureFinder.h"
#include "game/DialogLookup.h"
#include "game/GameSceneFixture.h"
#include "game/JavaSideFixture.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using Lines = std::vector<std::string>;

class HomeServicesTest : public testsupport::WithJavaSide<testsupport::GameSceneFixture> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        makeServices();
        ProcessExit::setHandler([this](int status) {
            // What Java had heard by the moment the process would end.
            callsAtExit = takeServiceCalls();
            callsAtExit.push_back("exit " + std::to_string(status));
        });
    }
    void TearDown() override {
        ProcessExit::setHandler(nullptr);
        WithJavaSide::TearDown();
    }

    // Makes the home screen and runs it; its clock starts with the next frame.
    void runHome() {
        engine::Scene* scene = BaseScene::createScene<HomeScene>(false);
        home = static_cast<HomeScene*>(scene->getChildren().front());
        runScene(scene);
        testsupport::step();
        forgetJavaCalls();
        engine::AudioPlayer::getInstance()->clearRecords();
    }
    void tapPicture(const std::string& picture) {
        const engine::PictureFinder::TouchTarget target = engine::PictureFinder::findTouchTarget(picture);
        ASSERT_NE(target.node, nullptr) << picture << ": " << target.problem;
        testsupport::tap(target.worldPoint);
    }
    // The calls that reached the services this screen uses (not the ads), forgetting them all.
    Lines takeServiceCalls() {
        Lines calls;
        for (const std::string& line : javaCalls()) {
            if (line.find("AdsJni.") != std::string::npos) continue;
            calls.push_back(line.substr(0, line.find(" on ")));
        }
        forgetJavaCalls();
        return calls;
    }

    HomeScene* home = nullptr;
    Lines callsAtExit;
};

// While the logo drops in the screen is busy: rate us and more games wait for it to end, the
// privacy page opens at once and without a sound.
TEST_F(HomeServicesTest, RateUsAndMoreGamesWaitForTheLogoWhileThePrivacyPageOpensAtOnce) {
    runHome();
    const std::string privacy = "MainActivity.openURL(" + std::string(HomeScene::kPrivacyPageUrl) + ")";
    const struct {
        const char* when;
        double wait;
        Lines calls;
        int clicks;
    } moments[] = {
        {"the logo drops", 0.3, {privacy}, 0},
        {"the play button pulses", 2.5, {"SystemFunction.rateUs()", privacy, "MoreGamesJni.show(1, {})"}, 2},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.when);
        testsupport::advance(moment.wait);
        engine::AudioPlayer::getInstance()->clearRecords();
        tapPicture("btn_rateus.png");
        tapPicture("resource/home/home_btn_privacy.png");
        tapPicture("home_btn_moregame.png");
        EXPECT_EQ(takeServiceCalls(), moment.calls);
        EXPECT_EQ(testsupport::countAudioCalls("effect add.mp3"), moment.clicks);
        EXPECT_EQ(testsupport::audioCalls().size(), static_cast<std::size_t>(moment.clicks));
    }
}

// Yes to quitting: the analytics session ends before the process does.
TEST_F(HomeServicesTest, QuittingEndsTheAnalyticsSessionBeforeTheProcessExits) {
    runHome();
    engine::PlatformInput::keyPressed(engine::KeyCode::Back);
    engine::PlatformInput::keyReleased(engine::KeyCode::Back);
    testsupport::advance(0.5);
    testsupport::tap(testsupport::centreOf(testsupport::answerButtonOf(testsupport::dialogOn(home), "btn_yes.png")));
    testsupport::advance(0.5);
    EXPECT_EQ(callsAtExit, (Lines{"AnalyticsCenterJni.endSession()", "exit 0"}));
}

}  // namespace
