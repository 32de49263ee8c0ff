// The runtime permission requests and answers, as the app's Java side in a real VM sees them.

#include "Services/Permission/RuntimePermissionJNI.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Services/Permission/RuntimePermissionManager.h"
#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Requests go out through the manager, and answers come back through the callback assigned to it.
// The manager is a singleton, while the callback set by recordAnswers() holds this fixture's
// address, so it must be gone before the fixture is destroyed.
class RuntimePermissionTest : public testsupport::WithJavaSide<testsupport::EngineFixture> {
protected:
    void TearDown() override {
        RuntimePermissionManager::getInstance()->permissionResultCallback = nullptr;
        WithJavaSide::TearDown();
    }
    // Assigns a callback that writes down every answer.
    void recordAnswers() {
        RuntimePermissionManager::getInstance()->permissionResultCallback = [this](int code, bool granted) {
            answers.push_back(std::to_string(code) + (granted ? " granted" : " refused"));
        };
    }

    // Answers in the order they arrived, written like "1 granted" or "2 refused"; it stays empty
    // unless recordAnswers() has been called.
    Lines answers;
};

// Logged on every answer, whether or not a callback is assigned. With one assigned, the same text
// follows again with ",notify to callback" added.
const std::string kEntryLine = "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted";

TEST_F(RuntimePermissionTest, ARequestReachesJavaWithItsCodeAndTheWholeSixtyFourBitMask) {
    makeServices();
    ASSERT_TRUE(app->answerPermissions("none"));
    // The masks are chosen to show a loss of bits. 0x100000000 is 4294967296, one bit above the
    // low 32, so cutting it to 32 bits would give 0, and so would LONG_MIN, whose only set bit is
    // the highest. The -1 checks that the sign is kept.
    const struct {
        int code;
        long mask;
        const char* javaCall;
    } requests[] = {
        {2, 0x800000, "PermissionJNI.requestRuntimePermissions(2, 8388608) on main"},
        {1, 0x100000000L, "PermissionJNI.requestRuntimePermissions(1, 4294967296) on main"},
        {1, -1, "PermissionJNI.requestRuntimePermissions(1, -1) on main"},
        {7, LONG_MIN, "PermissionJNI.requestRuntimePermissions(7, -9223372036854775808) on main"},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.javaCall);
        forgetJavaCalls();
        engine::LogSink::clear();
        RuntimePermissionManager::getInstance()->requestRuntimePermissions(request.code, request.mask);
        // javaCalls() keeps the name of the thread at the end of each line, so this also checks
        // that the request ran on main.
        EXPECT_EQ(javaCalls(), Lines{request.javaCall});
        const Lines lines = takeJniLines();
        // This has to be an ASSERT, since the next line reads lines[0], which an empty list
        // doesn't have.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("RuntimePermissionJNI.cpp requestRuntimePermissions"), std::string::npos) << lines[0];
    }
}

TEST_F(RuntimePermissionTest, AnAnswerWithNoCallbackOnlyLogsTheEntryLines) {
    makeServices();
    engine::LogSink::clear();
    answerPermission(7, true);
    EXPECT_EQ(takeJniLines(), (Lines{kEntryLine, "----->requestCode = 7, granted = 1"}));
}

TEST_F(RuntimePermissionTest, EveryAnswerReachesTheCallbackWhichStaysAssigned) {
    makeServices();
    recordAnswers();
    engine::LogSink::clear();
    answerPermission(1, true);
    // The callback isn't assigned again before this second answer, so its arrival shows that the
    // first one didn't use the callback up.
    answerPermission(2, false);
    EXPECT_EQ(answers, (Lines{"1 granted", "2 refused"}));
    EXPECT_EQ(takeJniLines(), (Lines{kEntryLine, "----->requestCode = 1, granted = 1", kEntryLine + ",notify to callback",
                                     kEntryLine, "----->requestCode = 2, granted = 0", kEntryLine + ",notify to callback"}));
    EXPECT_TRUE(RuntimePermissionManager::getInstance()->permissionResultCallback);

    // The stand-in player answers on the engine's thread just after a request: granted at first,
    // then refused once told to.
    answers.clear();
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(1, 0x800000);
    EXPECT_EQ(answers, Lines{}) << "never inside the request";
    // The waiting answer is delivered only when the events are run, which is why the list was
    // still empty right after the request.
    ASSERT_TRUE(app->runEvents(0.0));
    ASSERT_TRUE(app->answerPermissions("refuse"));
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(2, 0x800000);
    ASSERT_TRUE(app->runEvents(0.0));
    EXPECT_EQ(answers, (Lines{"1 granted", "2 refused"}));
}

// The method is looked up before the object is kept: a class without it leaves the bridge with no
// object, and a request says so instead of reaching Java.
TEST_F(RuntimePermissionTest, AClassWithoutTheRequestMethodLeavesTheBridgeWithoutAnObject) {
    makeServices();
    EXPECT_TRUE(RuntimePermissionJNI::getInstance()->isBound());
    engine::LogSink::clear();
    android::JavaLocalFrame frame(env);
    // A plain java/lang/Object has no request method, so the lookup fails although the object
    // itself is valid.
    Java_com_common_android_permission_PermissionJNI_nativeInit(env, newJavaObject("java/lang/Object"));
    EXPECT_EQ(takeJniLines(), (Lines{"Java_com_common_android_permission_PermissionJNI_nativeInit",
                                     "bool RuntimePermissionJNI::init(JNIEnv*, jobject)",
                                     "get MethodRequestPermissons id Failed!"}));
    // The set-up by makeServices() had succeeded, so a failed second one doesn't fall back to the
    // earlier object.
    EXPECT_FALSE(RuntimePermissionJNI::getInstance()->isBound()) << "the former object is let go too";
    forgetJavaCalls();
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(1, 0x800000);
    EXPECT_EQ(takeJniLines(), Lines{"RuntimePermissionJNI::requestRuntimePermissions() failed!"});
    EXPECT_EQ(javaCalls(), Lines{});
}

}  // namespace
