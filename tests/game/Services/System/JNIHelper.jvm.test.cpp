#include "Services/System/JNIHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "Services/Ads/BannerAds.h"
#include "game/JavaSideFixture.h"
#include "support/EngineFixture.h"

namespace {

using JNIHelperTest = testsupport::WithJavaSide<testsupport::EngineFixture>;

TEST_F(JNIHelperTest, UntilAnAdBridgeIsSetUpNoEnvironmentIsGivenAndTheOneArgumentRefsDoNothing) {
    JNIHelper* helper = JNIHelper::getInstance();
    EXPECT_EQ(JNIHelper::getJavaVM(), nullptr);
    EXPECT_EQ(helper->getJNIEnv(), nullptr);

    android::JavaLocalFrame frame(env);
    jobject object = newJavaObject("java/lang/Object");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(helper->makeGlobalRef(object), nullptr) << "no VM to make it with";
    helper->deleteGlobalRef(object);  // a no-op rather than a crash

    // The two-argument forms work with the environment they are given.
    jobject global = helper->makeGlobalRef(env, env->NewLocalRef(object));
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(env->GetObjectRefType(global), JNIGlobalRefType);
    helper->deleteGlobalRef(env, global);
    EXPECT_EQ(helper->makeGlobalRef(env, nullptr), nullptr);
    helper->deleteGlobalRef(env, nullptr);
}

TEST_F(JNIHelperTest, AnAdBridgesSetUpStoresTheVm) {
    makeServices();
    EXPECT_EQ(JNIHelper::getJavaVM(), vm->getVM());
    EXPECT_EQ(JNIHelper::getInstance()->getJNIEnv(), env) << "the engine's thread keeps its own environment";
}

TEST_F(JNIHelperTest, AFreshThreadIsAttachedAsNativeThreadAndStaysAttached) {
    makeServices();
    forgetJavaCalls();
    bool stillAttached = false;
    std::thread fresh([&] {
        BannerAds::getInstance()->preload();
        JNIEnv* own = nullptr;
        stillAttached = vm->getVM()->GetEnv(reinterpret_cast<void**>(&own), JNI_VERSION_1_6) == JNI_OK;
    });
    fresh.join();
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"BannerAdsJni.preload() on NativeThread"}));
    EXPECT_TRUE(stillAttached) << "never detached";
}

// The VM the bridges run in decodes text as UTF-8 whatever the locale, and checks every JNI call:
// what it says of a misuse is caught for the case to fail on.
TEST_F(JNIHelperTest, TheVmRunsWithUtf8AndCheckedJniWhoseWarningsAreCaught) {
    android::JavaLocalFrame frame(env);
    jclass charset = env->FindClass("java/nio/charset/Charset");
    jmethodID defaultCharset = env->GetStaticMethodID(charset, "defaultCharset", "()Ljava/nio/charset/Charset;");
    jobject utf = env->CallStaticObjectMethod(charset, defaultCharset);
    ASSERT_FALSE(env->ExceptionCheck());
    jmethodID name = env->GetMethodID(charset, "name", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(utf, name));
    ASSERT_FALSE(env->ExceptionCheck());
    const char* chars = env->GetStringUTFChars(text, nullptr);
    EXPECT_STREQ(chars, "UTF-8");
    env->ReleaseStringUTFChars(text, chars);

    // A call left without its exception check: the next JNI call is warned about.
    env->CallObjectMethod(utf, name);
    env->FindClass("java/lang/Object");
    env->ExceptionCheck();
    const std::vector<std::string> problems =
        android::JavaVirtualMachine::findJniProblems(android::JavaVirtualMachine::takeOutput());
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("WARNING in native method"), std::string::npos) << problems.front();
}

}  // namespace
