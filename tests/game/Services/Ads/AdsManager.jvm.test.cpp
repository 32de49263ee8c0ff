#include "Services/Ads/AdsManager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"

namespace {

using Calls = std::vector<std::string>;

class AdsManagerTest : public testsupport::WithJavaSide<testsupport::EngineFixture> {
protected:
    // The calls that reached the Java class, without the class and thread names.
    Calls callsOf(const std::string& javaClass) const {
        Calls calls;
        for (const std::string& line : javaCalls()) {
            if (line.rfind(javaClass + ".", 0) != 0) continue;
            const std::string call = line.substr(javaClass.size() + 1);
            calls.push_back(call.substr(0, call.find(" on ")));
        }
        return calls;
    }

    AdsManager* ads = AdsManager::getInstance();
};

// Showing, hiding for a while, taking away: what the banner or the rectangle ad is told to do.
struct Visibility {
    std::string name;
    ADS_TYPE type;
    const char* operations;  // show, remove, pause, resume, hide (setVisiable false)
    Calls java;
};

class AdsVisibilityTest : public AdsManagerTest, public testing::WithParamInterface<Visibility> {};

TEST_P(AdsVisibilityTest, PausesAddUpAndTheLastResumeRestoresWhatWasShown) {
    const Visibility row = GetParam();
    makeServices();
    forgetJavaCalls();
    std::istringstream operations(row.operations);
    for (std::string operation; operations >> operation;) {
        if (operation == "show") {
            EXPECT_TRUE(ads->showAds(row.type));
        }
        if (operation == "remove") ads->removeAds(row.type);
        if (operation == "pause") ads->pauseAds(row.type);
        if (operation == "resume") ads->resumeAds(row.type);
        if (operation == "hide") ads->setVisiable(row.type, false);
    }
    EXPECT_EQ(callsOf(row.type == ADS_TYPE_BANNER ? "BannerAdsJni" : "RectAdsJni"), row.java);
}

std::vector<Visibility> visibilityRows() {
    std::vector<Visibility> rows;
    for (const auto& [kind, type] : {std::pair{"Banner", ADS_TYPE_BANNER}, std::pair{"Rect", ADS_TYPE_RECT}}) {
        for (Visibility row : {
                 Visibility{"PausedTwiceResumedOnceStaysHidden", type, "show pause pause resume",
                            {"show()", "setVisible(false)", "setVisible(false)"}},
                 Visibility{"PausedTwiceResumedTwiceShowsAgain", type, "show pause pause resume resume",
                            {"show()", "setVisible(false)", "setVisible(false)", "setVisible(true)"}},
                 Visibility{"RemovedWhilePausedStaysHidden", type, "show pause pause remove resume resume",
                            {"show()", "setVisible(false)", "setVisible(false)", "remove()", "setVisible(false)"}},
                 Visibility{"AResumeWithoutAPauseSetsWhatWasShown", type, "resume show pause resume",
                            {"setVisible(false)", "show()", "setVisible(false)", "setVisible(true)"}},
                 Visibility{"AShowEndsThePauses", type, "pause pause show pause resume",
                            {"setVisible(false)", "setVisible(false)", "show()", "setVisible(false)", "setVisible(true)"}},
                 Visibility{"HidingKeepsWhatIsRemembered", type, "show hide pause resume",
                            {"show()", "setVisible(false)", "setVisible(false)", "setVisible(true)"}},
             }) {
            row.name = kind + row.name;
            rows.push_back(row);
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(BannerAndRect, AdsVisibilityTest, testing::ValuesIn(visibilityRows()),
                         [](const testing::TestParamInfo<Visibility>& info) { return info.param.name; });

TEST_F(AdsManagerTest, OtherKindsAndUnknownValuesAreIgnored) {
    makeServices();
    forgetJavaCalls();
    const auto unknown = static_cast<ADS_TYPE>(2725);
    EXPECT_FALSE(ads->showAds(unknown));
    for (const ADS_TYPE type : {ADS_TYPE_INTERSTITIAL, ADS_TYPE_CROSSPROMO, ADS_TYPE_REWARDED, unknown}) {
        ads->removeAds(type);
        ads->setVisiable(type, true);
        ads->pauseAds(type);
        ads->resumeAds(type);
    }
    ads->preloadAds(unknown);
    EXPECT_TRUE(javaCalls().empty());
}

TEST_F(AdsManagerTest, WithoutTheJavaSideTheBannerCountsAsShownAndNoFullScreenAdOpens) {
    EXPECT_TRUE(ads->showAds(ADS_TYPE_BANNER));
    EXPECT_TRUE(ads->showAds(ADS_TYPE_RECT));
    EXPECT_FALSE(ads->showAds(ADS_TYPE_INTERSTITIAL));
    EXPECT_FALSE(ads->showAds(ADS_TYPE_CROSSPROMO));
    EXPECT_FALSE(ads->showAds(ADS_TYPE_REWARDED));
    EXPECT_EQ(ads->getBannerWidth(), 0.0f);
    EXPECT_TRUE(javaCalls().empty());
}

TEST_F(AdsManagerTest, PreloadingDebugModeAndTheBannersPlaceReachEveryKindInOrder) {
    makeServices();
    forgetJavaCalls();
    ads->preloadAllAds();
    ads->setDebugMode(true);
    ads->setLayoutBanner(static_cast<LAYOUT_TYPE>(167));
    ads->preloadAds(ADS_TYPE_REWARDED);
    EXPECT_EQ(ads->getBannerWidth(), 320.0f);
    EXPECT_EQ(ads->getBannerHeight(), 50.0f);
    Calls order;
    for (const std::string& line : javaCalls()) order.push_back(line.substr(0, line.find(" on ")));
    EXPECT_EQ(order, (Calls{
                         "BannerAdsJni.preload()", "BannerAdsJni.setAutoShow(false)", "RectAdsJni.preload()",
                         "RectAdsJni.setAutoShow(false)", "InterstitialAdsJni.preload()", "CrosspromoAdsJni.preload()",
                         "RewardedAdsJni.preload()", "BannerAdsJni.setDebugMode(true)",
                         "InterstitialAdsJni.setDebugMode(true)", "CrosspromoAdsJni.setDebugMode(true)",
                         "RewardedAdsJni.setDebugMode(true)", "RectAdsJni.setDebugMode(true)",
                         "BannerAdsJni.setLayout(167)", "RewardedAdsJni.preload()", "BannerAdsJni.getAdViewWidth()",
                         "BannerAdsJni.getAdViewHeight()",
                     }));
}

// Hears the manager's kind-tagged events, as a listener set on it would.
struct Listener : AdsManagerDelegate {
    void onAdsLoaded(ADS_TYPE type) override { heard.push_back("loaded " + std::to_string(type)); }
    void onAdsLoadFailed(const std::string& m, ADS_TYPE type) override {
        heard.push_back("failed '" + m + "' " + std::to_string(type));
    }
    void onAdsClicked(ADS_TYPE type) override { heard.push_back("clicked " + std::to_string(type)); }
    void onAdsExpanded(ADS_TYPE type) override { heard.push_back("expanded " + std::to_string(type)); }
    void onAdsCollapsed(ADS_TYPE type) override { heard.push_back("collapsed " + std::to_string(type)); }
    void onAdsRewarded(const std::string& text, int amount, bool granted) override {
        heard.push_back("rewarded '" + text + "' " + std::to_string(amount) + " " + std::to_string(granted));
    }
    Calls heard;
};

TEST_F(AdsManagerTest, EveryEventReachesTheCallbacksTaggedWithItsKindThenTheListener) {
    makeServices();
    Calls heard;
    ads->adsLoadedCallback = [&](ADS_TYPE type) { heard.push_back("loaded " + std::to_string(type)); };
    ads->adsLoadFailedCallback = [&](const std::string& m, ADS_TYPE type) {
        heard.push_back("failed '" + m + "' " + std::to_string(type));
    };
    ads->adsClickedCallback = [&](ADS_TYPE type) { heard.push_back("clicked " + std::to_string(type)); };
    ads->adsExpandedCallback = [&](ADS_TYPE type) { heard.push_back("expanded " + std::to_string(type)); };
    ads->adsCollapsedCallback = [&](ADS_TYPE type) { heard.push_back("collapsed " + std::to_string(type)); };
    ads->adsRewardedCallback = [&](const std::string& text, int amount, bool granted) {
        heard.push_back("rewarded '" + text + "' " + std::to_string(amount) + " " + std::to_string(granted));
    };
    Listener listener;
    ads->adsDelegate = &listener;

    Calls expected;
    const std::pair<const char*, ADS_TYPE> kinds[] = {{"banner", ADS_TYPE_BANNER},
                                                      {"rect", ADS_TYPE_RECT},
                                                      {"interstitial", ADS_TYPE_INTERSTITIAL},
                                                      {"crosspromo", ADS_TYPE_CROSSPROMO},
                                                      {"rewarded", ADS_TYPE_REWARDED}};
    for (const auto& [service, type] : kinds) {
        fire(service, "fireLoaded");
        fire(service, "fireFailed", "no fill");
        fire(service, "fireClicked");
        fire(service, "fireExpanded");
        fire(service, "fireCollapsed");
        const std::string kind = std::to_string(type);
        for (const std::string event : {"loaded ", "failed 'no fill' ", "clicked ", "expanded ", "collapsed "}) {
            expected.push_back(event + kind);
        }
    }
    android::JavaLocalFrame frame(env);
    ASSERT_TRUE(app->callService("rewarded", "fireRewarded", "(Ljava/lang/String;IZ)V", env->NewStringUTF("gem"), 1,
                                 JNI_TRUE));
    expected.push_back("rewarded 'gem' 1 1");
    EXPECT_EQ(heard, expected) << "the callbacks";
    EXPECT_EQ(listener.heard, expected) << "the listener";
    ads->adsDelegate = nullptr;
}

// The full-screen kinds count their ads on screen; a callback still sees the count from before
// its event, as the listener operation that counts comes after it.
TEST_F(AdsManagerTest, AFullScreenAdCountsAsShowingFromItsExpansionToItsCollapse) {
    makeServices();
    Calls seen;
    const auto showing = [this] { return std::string(ads->isFullScreenShowing() ? "yes" : "no"); };
    ads->adsExpandedCallback = [&](ADS_TYPE) { seen.push_back("expanded, showing " + showing()); };
    ads->adsCollapsedCallback = [&](ADS_TYPE) { seen.push_back("collapsed, showing " + showing()); };

    EXPECT_FALSE(ads->isFullScreenShowing());
    fire("interstitial", "fireExpanded");
    EXPECT_TRUE(ads->isFullScreenShowing());
    fire("interstitial", "fireCollapsed");
    EXPECT_FALSE(ads->isFullScreenShowing());
    EXPECT_EQ(seen, (Calls{"expanded, showing no", "collapsed, showing yes"}));

    // The banner and the rect are not counted.
    fire("banner", "fireExpanded");
    fire("rect", "fireExpanded");
    EXPECT_FALSE(ads->isFullScreenShowing());

    // A collapse without an expansion takes the count below 0.
    fire("crosspromo", "fireCollapsed");
    fire("rewarded", "fireExpanded");
    EXPECT_FALSE(ads->isFullScreenShowing()) << "back at 0";
    fire("rewarded", "fireExpanded");
    EXPECT_TRUE(ads->isFullScreenShowing());
}

}  // namespace
