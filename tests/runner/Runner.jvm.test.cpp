// The runner as it plays by default: with the app's Java side in a Java VM, which a process keeps
// until it ends, so each case runs in a process of its own.

#include "Runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Module/AdsLoading/AdLoadingLayerBase.h"
#include "android/JavaVirtualMachine.h"
#include "android/StandInApp.h"
#include "engine/scene/SceneManager.h"
#include "runner/RunnerFixture.h"

namespace {

class RunnerJavaTest : public testsupport::RunnerFixture {
protected:
    RunnerJavaTest() { javaSide = true; }

    // The calls the game made into the Java side.
    static std::vector<std::string> javaCalls() {
        std::string problem;
        const auto app = android::StandInApp::create(*android::JavaVirtualMachine::get(), problem);
        return app ? app->journal() : std::vector<std::string>{};
    }
    static bool called(const std::string& call) {
        const std::vector<std::string> calls = javaCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// Home, play, the chooser, a trip to the background, a treat eaten and back: the Java side hears
// the game's ad requests and the VM says nothing of the game's JNI.
TEST_F(RunnerJavaTest, PlaysWithTheJavaSideByDefaultAndTheVmSaysNothing) {
    EXPECT_TRUE(RunnerOptions{}.javaSide);
    EXPECT_EQ(run("wait 3\ntap-image play.png\nwait 1\nbackground\nforeground\nwait 0.5\n"
                  "treat icepop\nwait 3\ntap-image btn_back.png\n"),
              kRunnerPlayed)
        << errors.str();
    EXPECT_TRUE(errors.str().empty()) << errors.str();
    ASSERT_NE(android::JavaVirtualMachine::get(), nullptr);
    for (const char* call : {"BannerAdsJni.show() on main", "CrosspromoAdsJni.show() on main",
                             "InterstitialAdsJni.show() on main"}) {
        EXPECT_TRUE(called(call)) << call;
    }
}

// How the Java side answers the interstitial asked for on coming back, a second later.
struct Answer {
    std::string name;
    const char* step;
    bool waits;       // the loading layer still covers the game
    bool adOnScreen;  // the game stands still under the ad
};

class RunnerAdAnswerTest : public RunnerJavaTest, public testing::WithParamInterface<Answer> {};

TEST_P(RunnerAdAnswerTest, AnAdStepSetsHowTheJavaSideAnswersTheNextRequest) {
    const Answer answer = GetParam();
    ASSERT_EQ(run(std::string("wait 0.5\n") + answer.step + "\nbackground\nforeground\nwait 1\n"), kRunnerPlayed)
        << errors.str();
    EXPECT_EQ(AdLoadingLayerBase::getCurrentInstance() != nullptr, answer.waits);
    EXPECT_EQ(engine::SceneManager::getInstance()->isAnimationStopped(), answer.adOnScreen);
}

INSTANTIATE_TEST_SUITE_P(Answers, RunnerAdAnswerTest,
                         testing::Values(Answer{"AtTheStartNoAdAndSaidAtOnce", "wait 0", false, false},
                                         Answer{"None", "ad interstitial none", true, false},
                                         Answer{"ReadyForLonger", "ad interstitial ready 3", true, true},
                                         Answer{"ReadyForLess", "ad interstitial ready 0.5", false, false},
                                         Answer{"Late", "ad interstitial late 0.5", true, true},
                                         Answer{"Fail", "ad interstitial fail", false, false}),
                         [](const testing::TestParamInfo<Answer>& info) { return info.param.name; });

}  // namespace
