// The runner as it plays by default: with the app's Java side in a Java VM, which a process keeps
// until it ends, so each case runs in a process of its own.

#include "Runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Module/AdsLoading/AdLoadingLayerBase.h"
#include "android/JavaVirtualMachine.h"
#include "android/StandInApp.h"
#include "engine/scene/SceneManager.h"
#include "runner/RunnerFixture.h"
#include "support/PictureFiles.h"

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

// The player grants the permission unless a road step says otherwise; what the game saved and
// shared lands in the out folder as it lies in the device's storage, beside the Java side's record.
TEST_F(RunnerJavaTest, TheSavedAndSharedPicturesLandInTheOutFolderWithTheJavaSidesCallRecord) {
    ASSERT_EQ(run("treat icepop\nwait 3\ntap-image btn_download.png\nwait 0.1\ntap-image btn_email.png\nwait 0.1\n"
                  "permission refuse\ntap-image btn_download.png\nwait 0.1\n"),
              kRunnerPlayed)
        << errors.str();
    const std::string shots = folder.at("shots");
    std::vector<std::string> saved;
    for (const char* kept : {"Chilly", "tmp"}) {
        for (const auto& entry : std::filesystem::directory_iterator(shots + "/" + kept)) {
            saved.push_back(std::string(kept) + "/" + entry.path().filename().string());
        }
    }
    ASSERT_EQ(saved.size(), 2u) << "one saved picture, one shared; the refused save wrote nothing";
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved[0].substr(saved[0].size() - 4), ".jpg");
    EXPECT_EQ(saved[1].substr(saved[1].size() - 4), ".png");
    for (const std::string& file : saved) {
        EXPECT_NE(out.str().find("wrote " + shots + "/" + file), std::string::npos) << out.str();
        const testsupport::DecodedFile picture = testsupport::decodeIndependently(shots + "/" + file);
        EXPECT_EQ(picture.error, "") << file;
        EXPECT_EQ(picture.width, 640) << "the screen in design points: " << file;
    }

    std::istringstream record(folder.read("shots/java-calls.txt"));
    std::vector<std::string> calls;
    for (std::string line; std::getline(record, line);) calls.push_back(line);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "PermissionJNI.requestRuntimePermissions(1, 8388608) on main"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SystemFunction.makeToast(\"Save successfully!\") on main"), 1);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("SystemFunction.sendEmailAndFilePic(", 0) == 0; }),
              1);
    EXPECT_TRUE(errors.str().empty()) << errors.str();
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
