// The analytics centre as the app's Java side in a real VM receives it, through the game's facade
// and its bridge.

#include "Services/Analytics/Analytics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Services/Analytics/AnalyticsJNI.h"
#include "Services/System/JNIHelper.h"
#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"

namespace {

using Lines = std::vector<std::string>;

// The cases call the game's own Analytics singleton and then read back what the Java side wrote
// down. Without makeServices() no Java object is bound, which the first case relies on. Every
// other case calls it first, and those that compare an exact list of calls start from a cleared
// one.
class AnalyticsTest : public testsupport::WithJavaSide<testsupport::EngineFixture> {
protected:
    static Analytics* analytics() { return Analytics::getInstance(); }
};

TEST_F(AnalyticsTest, BeforeTheJavaSideSetsItUpNothingReachesJavaAndNothingIsLogged) {
    analytics()->endSession();
    analytics()->sendEvent("e", "v");
    // Naming the map type settles which overload is meant; bare braces would leave that to
    // overload resolution, and a pair of literals can also be read as constructor arguments of a
    // string.
    analytics()->sendEvent("e", std::map<std::string, std::string>{{"k", "v"}});
    analytics()->sendScreenEvent("home");
    EXPECT_FALSE(analytics()->getDebugMode());
    EXPECT_EQ(takeJavaCalls(), Lines{});
    EXPECT_TRUE(log.records().empty());
}

TEST_F(AnalyticsTest, EachCallReachesItsJavaMethodWithItsArguments) {
    makeServices();
    EXPECT_EQ(JNIHelper::getJavaVM(), vm->getVM()) << "the analytics set-up stores the VM too";
    forgetJavaCalls();
    analytics()->sendEvent("level", "done");
    analytics()->sendEvent("treat", "made", "icepop", -1);
    // The value does not fit in 32 bits: cut down on its way through the bridge, 5000000000 would
    // arrive as 705032704.
    analytics()->sendEvent("treat", "made", "slushy", 5000000000L);
    analytics()->sendScreenEvent("home");
    analytics()->setDebugMode(true);
    // The getter asks Java each time instead of remembering the last value set, so getDebugMode()
    // appears twice in the list below.
    EXPECT_TRUE(analytics()->getDebugMode());
    analytics()->setDebugMode(false);
    EXPECT_FALSE(analytics()->getDebugMode());
    analytics()->endSession();
    EXPECT_EQ(takeJavaCalls(), (Lines{
                                   "AnalyticsCenterJni.sendEvent(level, done)",
                                   "AnalyticsCenterJni.sendEvent(treat, made, icepop, -1)",
                                   "AnalyticsCenterJni.sendEvent(treat, made, slushy, 5000000000)",
                                   "AnalyticsCenterJni.sendScreenEvent(home)",
                                   "AnalyticsCenterJni.setDebugMode(true)",
                                   "AnalyticsCenterJni.getDebugMode()",
                                   "AnalyticsCenterJni.setDebugMode(false)",
                                   "AnalyticsCenterJni.getDebugMode()",
                                   "AnalyticsCenterJni.endSession()",
                               }));
}

// The parameter map's strings are made from the texts' bytes: the VM decodes them as UTF-8.
TEST_F(AnalyticsTest, AParameterMapArrivesWithEveryPairIntactNonAsciiTextIncluded) {
    makeServices();
    forgetJavaCalls();
    // The expected text has cup before fruit, the order of the keys and not the order written
    // here. The accented letters take two bytes each in UTF-8, so a wrong decoding would change
    // the text.
    analytics()->sendEvent("flavour", std::map<std::string, std::string>{{"fruit", "Crème brûlée"}, {"cup", "2"}});
    // An empty map is still sent, and Java receives it as {} rather than as a missing argument.
    analytics()->sendEvent("nothing", std::map<std::string, std::string>{});
    EXPECT_EQ(takeJavaCalls(), (Lines{"AnalyticsCenterJni.sendEvent(flavour, {cup=2, fruit=Crème brûlée})",
                                      "AnalyticsCenterJni.sendEvent(nothing, {})"}));
}

// The debug switch is looked up before the end of the session: a centre without endSession still
// takes the calls looked up before it.
TEST_F(AnalyticsTest, ACentreWithoutEndSessionTakesEveryCallLookedUpBeforeIt) {
    makeServices();
    engine::LogSink::clear();
    android::JavaLocalFrame frame(env);
    // This second set-up replaces the object that makeServices() bound, so the calls below arrive
    // as AnalyticsVariant and not as AnalyticsCenterJni.
    Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(
        env, newJavaObject("com/icetreats/standin/variants/AnalyticsWithoutEndSession"));
    EXPECT_TRUE(log.contains("JNI get Java method endSession Failed!"));
    forgetJavaCalls();
    analytics()->sendScreenEvent("home");
    analytics()->setDebugMode(true);
    analytics()->endSession();
    // Java was switched to true two calls earlier, so false here can only be the value given when
    // the method is missing.
    EXPECT_FALSE(analytics()->getDebugMode()) << "looked up after endSession: skipped";
    EXPECT_EQ(takeJavaCalls(), (Lines{"AnalyticsVariant.sendScreenEvent(home)", "AnalyticsVariant.setDebugMode(true)"}));
}

TEST_F(AnalyticsTest, AThousandEventsWithAMapLeaveNoLocalReferenceBehind) {
    makeServices();
    const std::map<std::string, std::string> params = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    for (int round = 0; round < 1000; ++round) {
        analytics()->sendEvent("round", params);
        analytics()->sendEvent("round", "value");
    }
    // Two events in each of 1000 rounds make 2000 calls, so none was dropped on the way.
    EXPECT_EQ(javaCalls().size(), 2000u);
}

}  // namespace
