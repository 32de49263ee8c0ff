// The device services as the app's Java side in a real VM receives them, through the game's facade
// and the system-function bridge.

#include "Services/System/TavoInternalLibManager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Services/System/SystemFunctionJNI.h"
#include "engine/base/WallClock.h"
#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

TavoInternalLibManager* device() { return TavoInternalLibManager::getInstance(); }

using DeviceServicesTest = testsupport::WithJavaSide<testsupport::EngineFixture>;

// One facade call and what it gives, written as text ("" for nothing).
struct ServiceCall {
    const char* name;
    std::function<std::string()> call;
};

std::string text(bool value) { return value ? "true" : "false"; }

// A call that gives nothing, written as "".
template <typename Call>
std::function<std::string()> givesNothing(Call call) {
    return [call] {
        call();
        return std::string();
    };
}

const ServiceCall kCalls[] = {
    {"popAlertDialog", givesNothing([] { device()->popAlertDialog("Hello"); })},
    {"makeToast", givesNothing([] { device()->makeToast("Hi"); })},
    {"getSdCardPath", [] { return device()->getSDCardPath(); }},
    {"checkNetworkAvailable", [] { return text(device()->checkNetworkAvailable()); }},
    {"isTabletAvailable", [] { return text(device()->isTablet()); }},
    {"densityScale", [] { return std::to_string(device()->densityScale()); }},
    {"refreshDCIM", givesNothing([] { device()->refreshDCIM("/pictures/1.jpg"); })},
    {"listAssetFiles", [] { return std::to_string(device()->listAssetFiles("fonts")); }},
    {"rateUs", givesNothing([] { device()->rateUs(); })},
    {"sendEmail", givesNothing([] { device()->sendEmail("Subject", "Message"); })},
    {"sendEmailAndFilePic", givesNothing([] { device()->sendEmailAndFilePic("Subject", "Message", "/p.png"); })},
    {"endSession", givesNothing([] { device()->endSession(); })},
    {"hasRated", [] { return text(device()->hasRated()); }},
};

// Without the Java object every call says so and gives its empty value: "" for the path, 0 for the
// density and the asset count, and true for the three tests. Also after the Java side's destroy,
// when nothing else has stored the VM yet.
TEST_F(DeviceServicesTest, WithoutTheJavaObjectEachCallLogsItsLineAndGivesItsEmptyValue) {
    const std::vector<std::string> empty = {"",     "",  "",         "true", "true", std::to_string(0.0f), "",
                                            "0",    "",  "",         "",     "",     "true"};
    auto checkEveryCall = [&](const char* when) {
        SCOPED_TRACE(when);
        for (std::size_t i = 0; i < std::size(kCalls); ++i) {
            SCOPED_TRACE(kCalls[i].name);
            EXPECT_EQ(kCalls[i].call(), empty[i]);
            EXPECT_EQ(takeJniLines(), Lines{"SystemFunctionJNI::" + std::string(kCalls[i].name) + "() failed!"});
        }
        EXPECT_EQ(takeJavaCalls(), Lines{});
    };
    checkEveryCall("before the Java side's nativeInit");

    // The Java side binds the bridge and lets it go again, with no ad or analytics bridge set up.
    android::JavaLocalFrame frame(env);
    jobject system = newJavaObject("com/common/android/system/SystemFunction");
    ASSERT_NE(system, nullptr);
    jweak weak = env->NewWeakGlobalRef(system);
    // The set-up lets go of the reference it is handed, as a native's argument.
    Java_com_common_android_system_SystemFunction_nativeInit(env, env->NewLocalRef(system));
    EXPECT_TRUE(SystemFunctionJNI::getInstance()->isBound());
    EXPECT_EQ(takeJniLines(), Lines{});
    Java_com_common_android_system_SystemFunction_nativeDestroy(env, system);
    env->DeleteLocalRef(system);
    checkEveryCall("after nativeDestroy");
    EXPECT_TRUE(collected(weak)) << "the destroyed bridge let the Java object go";
    env->DeleteWeakGlobalRef(weak);
}

TEST_F(DeviceServicesTest, EachCallReachesItsJavaMethodWithItsArgumentsAndGivesWhatJavaGives) {
    makeServices();
    setText("system", "sdCardPath", "/storage/emulated/0");
    setSwitch("system", "networkAvailable", false);
    setSwitch("system", "rated", true);
    forgetJavaCalls();
    engine::LogSink::clear();
    const struct {
        const char* javaCall;
        const char* result;
    } expected[] = {
        {"SystemFunction.popAlertDialog(\"Hello\")", ""},
        {"SystemFunction.makeToast(\"Hi\")", ""},
        {"SystemFunction.getSdCardPath()", "/storage/emulated/0"},
        {"SystemFunction.checkNetworkAvailable()", "false"},
        {"SystemFunction.isTablet()", "false"},
        {"SystemFunction.densityScale()", "2.000000"},
        {"SystemFunction.refreshDCIM(\"/pictures/1.jpg\")", ""},
        {"SystemFunction.listAssetFiles(\"fonts\")", "0"},
        {"SystemFunction.rateUs()", ""},
        {"SystemFunction.sendMailByIntent(\"Subject\", \"Message\")", ""},
        // Subject, message, then the picture's path.
        {"SystemFunction.sendEmailAndFilePic(\"Subject\", \"Message\", \"/p.png\")", ""},
        {"SystemFunction.endSession()", ""},
        {"SystemFunction.isRate()", "true"},
    };
    for (std::size_t i = 0; i < std::size(kCalls); ++i) {
        SCOPED_TRACE(kCalls[i].name);
        EXPECT_EQ(kCalls[i].call(), expected[i].result);
        EXPECT_EQ(takeJavaCalls(), Lines{expected[i].javaCall});
    }
    // Four calls trace their way in with the bridge's source file.
    Lines traces;
    for (const std::string& line : takeJniLines()) traces.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(traces, (Lines{"refreshDCIM", "listAssetFiles", "rateUs", "endSession"}));

    device()->doNoticeBurst();
    device()->showMoreGames();
    EXPECT_EQ(takeJavaCalls(), (Lines{"NoticeBurst.doNoticeBurst_always()", "MoreGamesJni.show(1, {})"}));
}

TEST_F(DeviceServicesTest, AStoragePathThatJavaGivesAsNullIsEmptyWithNoLine) {
    makeServices();
    setText("system", "sdCardPath", nullptr);
    engine::LogSink::clear();
    EXPECT_EQ(device()->getSDCardPath(), "");
    EXPECT_EQ(takeJniLines(), Lines{});
}

// The set-up stops at the first missing method: the bridge holds the object, and every method
// from the first one on is skipped (an alert says so).
TEST_F(DeviceServicesTest, AClassWithoutTheFirstMethodLeavesEveryCallSkipped) {
    makeServices();
    engine::LogSink::clear();
    android::JavaLocalFrame frame(env);
    Java_com_common_android_system_SystemFunction_nativeInit(env, newJavaObject("java/lang/Object"));
    EXPECT_EQ(takeJniLines(), Lines{"get Method popAlertDialog id Failed!"});
    forgetJavaCalls();

    device()->popAlertDialog("Hello");
    EXPECT_EQ(takeJniLines(), Lines{"pop error!MethodPopAlertDialog is null"});
    EXPECT_EQ(device()->getSDCardPath(), "");
    EXPECT_TRUE(device()->hasRated());
    EXPECT_TRUE(device()->checkNetworkAvailable());
    EXPECT_EQ(takeJniLines(), Lines{});
    EXPECT_EQ(takeJavaCalls(), Lines{});
}

// The album's pictures are named after the local time; only a written picture is handed to the
// gallery.
TEST_F(DeviceServicesTest, SaveToAlbumNamesThePictureAfterTheLocalTimeAndRefreshesTheGalleryWithIt) {
    makeServices();
    testsupport::TempFolder storage;
    setText("system", "sdCardPath", storage.path().c_str());
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 3;
    local.tm_hour = 2;
    local.tm_min = 5;
    local.tm_sec = 9;
    local.tm_isdst = -1;
    const std::time_t moment = std::mktime(&local);
    engine::WallClock::setSource([moment] { return engine::WallClock::Reading{moment, 250000}; });
    const engine::RefPtr<engine::Image> picture =
        testsupport::makeImage(8, 8, [](int, int) { return engine::Rgba(200, 40, 40, 255); });
    forgetJavaCalls();

    std::vector<bool> done;
    device()->saveToAlbum(picture.get(), [&done](bool saved) { done.push_back(saved); }, "Chilly");
    const std::string path = storage.path() + "/Chilly/2024-01-03 02:05:09.jpg";
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_EQ(takeJavaCalls(), (Lines{"SystemFunction.getSdCardPath()", "SystemFunction.refreshDCIM(\"" + path + "\")"}));

    // A storage path that is a file: nothing can be written below it.
    setText("system", "sdCardPath", storage.write("not-a-folder", "x").c_str());
    device()->saveToAlbum(picture.get(), [&done](bool saved) { done.push_back(saved); }, "Chilly");
    EXPECT_EQ(done, (std::vector<bool>{true, false}));
    EXPECT_EQ(takeJavaCalls(), Lines{"SystemFunction.getSdCardPath()"});
}

}  // namespace
