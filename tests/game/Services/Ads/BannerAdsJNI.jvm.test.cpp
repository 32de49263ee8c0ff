#include "Services/Ads/BannerAdsJNI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/Ads/BannerAds.h"
#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"

namespace {

using BannerAdsJNITest = testsupport::WithJavaSide<testsupport::EngineFixture>;

// Every call the banner makes into Java, in the order the set-up looks the methods up.
void callEveryMethod() {
    BannerAds* banner = BannerAds::getInstance();
    banner->preload();
    banner->setAutoShow(true);
    banner->show();
    banner->isAutoShow();
    banner->setVisible(true);
    banner->remove();
    banner->setDebugMode(true);
    banner->setLayout(static_cast<LAYOUT_TYPE>(167));
    banner->getBannerWidth();
    banner->getBannerHeight();
}

// The Java names of those calls as the doubles record them, in the same order.
const std::vector<std::string> kJavaCalls = {
    "preload()",  "setAutoShow(true)",  "show()",          "isAutoShow()",     "setVisible(true)",
    "remove()",   "setDebugMode(true)", "setLayout(167)", "getAdViewWidth()", "getAdViewHeight()",
};

std::vector<std::string> onMain(const char* javaClass, std::size_t count) {
    std::vector<std::string> calls;
    for (std::size_t i = 0; i < count; ++i) calls.push_back(std::string(javaClass) + "." + kJavaCalls[i] + " on main");
    return calls;
}

TEST_F(BannerAdsJNITest, BeforeTheJavaSideSetsItUpEveryCallIsSkippedWithItsEmptyValue) {
    callEveryMethod();
    BannerAds* banner = BannerAds::getInstance();
    EXPECT_FALSE(banner->isAutoShow());
    EXPECT_EQ(banner->getBannerWidth(), 0.0f);
    EXPECT_EQ(banner->getBannerHeight(), 0.0f);
    EXPECT_TRUE(javaCalls().empty());
    EXPECT_TRUE(log.records().empty());
}

TEST_F(BannerAdsJNITest, OnceSetUpEveryCallReachesJavaWithItsArguments) {
    makeServices();
    forgetJavaCalls();
    callEveryMethod();
    EXPECT_EQ(javaCalls(), onMain("BannerAdsJni", kJavaCalls.size()));
    EXPECT_EQ(BannerAds::getInstance()->getBannerWidth(), 320.0f);
    EXPECT_EQ(BannerAds::getInstance()->getBannerHeight(), 50.0f);
    EXPECT_TRUE(BannerAds::getInstance()->isAutoShow()) << "set to true above";
}

// A banner class that lacks one of its methods: the set-up logs that method's text and stops;
// the methods before it work, every one after it is skipped, and no exception reaches Java.
struct Lacking {
    const char* variant;
    std::size_t method;  // its place in the lookup order
    const char* failure;
};

class BannerLackingAMethodTest : public BannerAdsJNITest, public testing::WithParamInterface<Lacking> {};

TEST_P(BannerLackingAMethodTest, SetsUpTheMethodsBeforeItAndSkipsTheRest) {
    const Lacking lacking = GetParam();
    android::JavaLocalFrame frame(env);
    const std::string className = std::string("com/icetreats/standin/variants/BannerVariants$") + lacking.variant;
    jobject variant = newJavaObject(className.c_str());
    ASSERT_NE(variant, nullptr) << className;

    Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(env, variant);
    EXPECT_FALSE(env->ExceptionCheck()) << "the failed lookup's exception is cleared";
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].tag, "from jni");
    EXPECT_EQ(log.records()[0].priority, engine::LogPriority::Error);
    EXPECT_EQ(log.records()[0].text, lacking.failure);

    callEveryMethod();
    EXPECT_EQ(javaCalls(), onMain("BannerVariant", lacking.method));
    if (lacking.method < 8) {
        EXPECT_EQ(BannerAds::getInstance()->getBannerWidth(), 0.0f) << "the sizes read 0.0";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachMethod, BannerLackingAMethodTest,
    testing::Values(Lacking{"WithoutPreload", 0, "JNI get Java method preload Failed!"},
                    Lacking{"WithoutSetAutoShow", 1, "JNI get Java method setAutoShow Failed!"},
                    Lacking{"WithoutShow", 2, "JNI get Java method show Failed!"},
                    Lacking{"WithoutIsAutoShow", 3, "JNI get Java method isAutoShow Failed!"},
                    Lacking{"WithoutSetVisible", 4, "JNI get Java method setVisible Failed!"},
                    Lacking{"WithoutRemove", 5, "JNI get Java method remove Failed!"},
                    Lacking{"WithoutSetDebugMode", 6, "JNI get Java method setDebugMode Failed!"},
                    Lacking{"WithoutSetLayout", 7, "JNI get Java method setLayout Failed!"},
                    Lacking{"WithoutGetAdViewWidth", 8, "JNI get Java method getAdviewWidth Failed!"},
                    Lacking{"WithoutGetAdViewHeight", 9, "JNI get Java method getAdviewHeight Failed!"}),
    [](const testing::TestParamInfo<Lacking>& info) { return std::string(info.param.variant); });

// A second nativeInit lets go of the former object (its Java side may collect it) and of every id
// the former class gave: a set-up that fails partway calls nothing of the former class.
TEST_F(BannerAdsJNITest, ASecondSetUpLetsTheFormerObjectAndItsIdsGo) {
    makeServices();
    android::JavaLocalFrame frame(env);
    jobject banner = app->getService("banner");
    jweak former = env->NewWeakGlobalRef(banner);
    env->DeleteLocalRef(banner);
    jobject variant = newJavaObject("com/icetreats/standin/variants/BannerVariants$WithoutSetVisible");
    ASSERT_NE(variant, nullptr);
    // The app forgets its banner, as an activity made anew does.
    jclass appClass = env->GetObjectClass(app->getObject());
    env->SetObjectField(app->getObject(), env->GetFieldID(appClass, "banner", "Lcom/common/android/ads/jni/BannerAdsJni;"),
                        nullptr);
    forgetJavaCalls();

    Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(env, variant);
    EXPECT_TRUE(log.contains("JNI get Java method setVisible Failed!"));
    callEveryMethod();
    EXPECT_EQ(javaCalls(), onMain("BannerVariant", 4)) << "setVisible and later: no former id on the new object";
    EXPECT_TRUE(collected(former)) << "the bridge's global reference to the former banner is gone";
    env->DeleteWeakGlobalRef(former);
}

// The engine's thread never returns to Java, so whatever local reference a set-up or a call left
// would stay: past the frame's capacity checked JNI says so.
TEST_F(BannerAdsJNITest, AThousandSetUpsAndRoundsOfCallsLeaveNoLocalReferenceBehind) {
    makeServices();
    // The permission bridge traces its set-up; the rounds below must log nothing.
    engine::LogSink::clear();
    android::JavaLocalFrame frame(env);
    jobject banner = app->getService("banner");
    for (int round = 0; round < 1000; ++round) {
        // The set-up lets go of the reference it is handed, as a native's argument.
        Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(env, env->NewLocalRef(banner));
        callEveryMethod();
    }
    EXPECT_EQ(javaCalls().size(), 1000 * kJavaCalls.size());
    EXPECT_TRUE(log.records().empty());
}

}  // namespace
