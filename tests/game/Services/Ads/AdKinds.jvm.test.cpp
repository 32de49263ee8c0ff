// The five ad kinds and the native banner, bridge and wrapper together: each Java event reaches
// the wrapper's callback and then its listener, and each call reaches the kind's Java object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/Ads/BannerAds.h"
#include "Services/Ads/CrosspromoAds.h"
#include "Services/Ads/InterstitialAds.h"
#include "Services/Ads/RectAds.h"
#include "Services/Ads/RewardedAds.h"
#include "Services/Ads/TavoNativeAds.h"
#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"

namespace {

using Heard = std::vector<std::string>;

// Hears every kind's events as the ads manager would, writing down what it heard.
struct Listener : BannerAdsDelegate, RectAdsDelegate, InterstitialAdsDelegate, CrosspromoAdsDelegate,
                  RewardedAdsDelegate {
    explicit Listener(Heard& heard) : heard(heard) {}
    void onBannerLoaded() override { heard.push_back("banner loaded: listener"); }
    void onBannerLoadFailed(const std::string& m) override { heard.push_back("banner failed '" + m + "': listener"); }
    void onBannerClicked() override { heard.push_back("banner clicked: listener"); }
    void onBannerExpanded() override { heard.push_back("banner expanded: listener"); }
    void onBannerCollapsed() override { heard.push_back("banner collapsed: listener"); }
    void onRectLoaded() override { heard.push_back("rect loaded: listener"); }
    void onRectLoadFailed(const std::string& m) override { heard.push_back("rect failed '" + m + "': listener"); }
    void onRectClicked() override { heard.push_back("rect clicked: listener"); }
    void onRectExpanded() override { heard.push_back("rect expanded: listener"); }
    void onRectCollapsed() override { heard.push_back("rect collapsed: listener"); }
    void onInterstitialLoaded() override { heard.push_back("interstitial loaded: listener"); }
    void onInterstitialFailed(const std::string& m) override {
        heard.push_back("interstitial failed '" + m + "': listener");
    }
    void onInterstitialClicked() override { heard.push_back("interstitial clicked: listener"); }
    void onInterstitialExpanded() override { heard.push_back("interstitial expanded: listener"); }
    void onInterstitialCollapsed() override { heard.push_back("interstitial collapsed: listener"); }
    void onCrosspromoLoaded() override { heard.push_back("crosspromo loaded: listener"); }
    void onCrosspromoFailed(const std::string& m) override { heard.push_back("crosspromo failed '" + m + "': listener"); }
    void onCrosspromoClicked() override { heard.push_back("crosspromo clicked: listener"); }
    void onCrosspromoExpanded() override { heard.push_back("crosspromo expanded: listener"); }
    void onCrosspromoCollapsed() override { heard.push_back("crosspromo collapsed: listener"); }
    void onRewardedLoaded() override { heard.push_back("rewarded loaded: listener"); }
    void onRewardedFailed(const std::string& m) override { heard.push_back("rewarded failed '" + m + "': listener"); }
    void onRewardedClicked() override { heard.push_back("rewarded clicked: listener"); }
    void onRewardedExpanded() override { heard.push_back("rewarded expanded: listener"); }
    void onRewarded(const std::string& text, int amount, bool granted) override {
        heard.push_back("rewarded '" + text + "' " + std::to_string(amount) + " " + std::to_string(granted) + ": listener");
    }
    void onRewardedCollapsed() override { heard.push_back("rewarded collapsed: listener"); }
    Heard& heard;
};

void writeDown(AdsEventCallbacks& ads, const std::string& kind, Heard& heard) {
    ads.loadedCallback = [&heard, kind] { heard.push_back(kind + " loaded: callback"); };
    ads.loadFailedCallback = [&heard, kind](const std::string& m) { heard.push_back(kind + " failed '" + m + "': callback"); };
    ads.clickedCallback = [&heard, kind] { heard.push_back(kind + " clicked: callback"); };
    ads.expandedCallback = [&heard, kind] { heard.push_back(kind + " expanded: callback"); };
    ads.collapsedCallback = [&heard, kind] { heard.push_back(kind + " collapsed: callback"); };
}

class AdKindsTest : public testsupport::WithJavaSide<testsupport::EngineFixture> {
protected:
    void SetUp() override {
        WithJavaSide::SetUp();
        writeDown(*BannerAds::getInstance(), "banner", heard);
        writeDown(*RectAds::getInstance(), "rect", heard);
        writeDown(*InterstitialAds::getInstance(), "interstitial", heard);
        writeDown(*CrosspromoAds::getInstance(), "crosspromo", heard);
        writeDown(*RewardedAds::getInstance(), "rewarded", heard);
        writeDown(*TavoNativeAds::getInstance(), "native banner", heard);
        RewardedAds::getInstance()->rewardedCallback = [this](const std::string& text, int amount, bool granted) {
            heard.push_back("rewarded '" + text + "' " + std::to_string(amount) + " " + std::to_string(granted) +
                            ": callback");
        };
        BannerAds::getInstance()->delegate = &listener;
        RectAds::getInstance()->delegate = &listener;
        InterstitialAds::getInstance()->delegate = &listener;
        CrosspromoAds::getInstance()->delegate = &listener;
        RewardedAds::getInstance()->delegate = &listener;
    }

    Heard heard;
    Listener listener{heard};
};

TEST_F(AdKindsTest, EveryJavaEventReachesTheCallbackAndThenTheListenerOfItsKind) {
    makeServices();
    struct Kind {
        const char* service;
        const char* name;
        bool hasListener;
    };
    for (const Kind kind : {Kind{"banner", "banner", true}, Kind{"rect", "rect", true},
                            Kind{"interstitial", "interstitial", true}, Kind{"crosspromo", "crosspromo", true},
                            Kind{"rewarded", "rewarded", true}, Kind{"nativeBanner", "native banner", false}}) {
        SCOPED_TRACE(kind.name);
        heard.clear();
        fire(kind.service, "fireLoaded");
        fire(kind.service, "fireFailed", "no fill");
        fire(kind.service, "fireFailed", nullptr);
        fire(kind.service, "fireClicked");
        fire(kind.service, "fireExpanded");
        fire(kind.service, "fireCollapsed");
        const std::string name = kind.name;
        Heard expected;
        for (const std::string event : {"loaded", "failed 'no fill'", "failed ''", "clicked", "expanded", "collapsed"}) {
            expected.push_back(name + " " + event + ": callback");
            if (kind.hasListener) expected.push_back(name + " " + event + ": listener");
        }
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(AdKindsTest, TheRewardArrivesWithItsTextNumberAndFlagUnchanged) {
    makeServices();
    android::JavaLocalFrame frame(env);
    const char* signature = "(Ljava/lang/String;IZ)V";
    ASSERT_TRUE(app->callService("rewarded", "fireRewarded", signature, env->NewStringUTF("coins"), 25, JNI_TRUE));
    ASSERT_TRUE(app->callService("rewarded", "fireRewarded", signature, nullptr, -3, JNI_FALSE));
    EXPECT_EQ(heard, (Heard{"rewarded 'coins' 25 1: callback", "rewarded 'coins' 25 1: listener",
                            "rewarded '' -3 0: callback", "rewarded '' -3 0: listener"}));
}

TEST_F(AdKindsTest, AnEventWithNothingToHearItIsDropped) {
    makeServices();
    BannerAds* banner = BannerAds::getInstance();
    banner->loadedCallback = nullptr;
    banner->delegate = nullptr;
    fire("banner", "fireLoaded");
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdKindsTest, TheFullScreenKindsShowOnlyWhatTheJavaSideHasReady) {
    EXPECT_FALSE(InterstitialAds::getInstance()->show()) << "no Java object yet";
    EXPECT_FALSE(CrosspromoAds::getInstance()->isPreloaded());
    EXPECT_FALSE(RewardedAds::getInstance()->isAutoShow());
    EXPECT_TRUE(javaCalls().empty());

    makeServices();
    forgetJavaCalls();
    ASSERT_TRUE(app->answer("interstitial", "ready", 1.0));
    ASSERT_TRUE(app->answer("rewarded", "none", 0));
    EXPECT_TRUE(InterstitialAds::getInstance()->show()) << "ready";
    EXPECT_FALSE(RewardedAds::getInstance()->show()) << "none ready";
    EXPECT_FALSE(CrosspromoAds::getInstance()->isPreloaded()) << "the Java side starts without an ad";
    CrosspromoAds::getInstance()->setAutoShow(true);
    EXPECT_TRUE(CrosspromoAds::getInstance()->isAutoShow());
    RewardedAds::getInstance()->setDebugMode(false);
    RewardedAds::getInstance()->preload();
    EXPECT_EQ(javaCalls(), (Heard{"InterstitialAdsJni.show() on main", "RewardedAdsJni.show() on main",
                                  "CrosspromoAdsJni.isPreloaded() on main", "CrosspromoAdsJni.setAutoShow(true) on main",
                                  "CrosspromoAdsJni.isAutoShow() on main", "RewardedAdsJni.setDebugMode(false) on main",
                                  "RewardedAdsJni.preload() on main"}));
    EXPECT_EQ(heard, (Heard{"interstitial expanded: callback", "interstitial expanded: listener"}))
        << "the ready interstitial opened inside show()";
}

}  // namespace
