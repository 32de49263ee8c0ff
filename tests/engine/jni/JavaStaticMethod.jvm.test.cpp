// The engine's static Java calls, in a real Java VM that the test hands to the engine as a host
// does. Each case runs in a process of its own: a process has one VM.

#include "engine/jni/JavaStaticMethod.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "android/JavaLocalFrame.h"
#include "android/JavaVirtualMachine.h"
#include "engine/jni/JavaContext.h"
#include "support/EngineFixture.h"

namespace {

using engine::JavaContext;
using engine::JavaStaticMethod;

class JavaStaticMethodTest : public testsupport::EngineFixture {
protected:
    // Starts the VM and hands it to the engine, as the game library's JNI_OnLoad does.
    JNIEnv* startJava() {
        std::string problem;
        vm = android::JavaVirtualMachine::start(problem);
        EXPECT_NE(vm, nullptr) << problem;
        if (!vm) return nullptr;
        JavaContext::setJavaVM(vm->getVM());
        return vm->getEnv();
    }
    void TearDown() override {
        if (vm) {
            for (const std::string& line : android::JavaVirtualMachine::findJniProblems(
                     android::JavaVirtualMachine::takeOutput())) {
                ADD_FAILURE() << line;
            }
        }
        EngineFixture::TearDown();
    }

    android::JavaVirtualMachine* vm = nullptr;
};

TEST_F(JavaStaticMethodTest, WithoutAVirtualMachineNothingIsFound) {
    JavaStaticMethod method;
    EXPECT_FALSE(JavaStaticMethod::lookUp(method, "java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z"));
    EXPECT_EQ(method.env, nullptr);
    EXPECT_EQ(method.classRef, nullptr);
    EXPECT_TRUE(log.contains("no Java VM"));
}

TEST_F(JavaStaticMethodTest, FindsAStaticMethodThatCanBeCalledAtOnce) {
    JNIEnv* env = startJava();
    ASSERT_NE(env, nullptr);
    android::JavaLocalFrame frame(env);
    JavaStaticMethod parse;
    ASSERT_TRUE(JavaStaticMethod::lookUp(parse, "java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z"));
    EXPECT_EQ(parse.env, env);
    jstring text = env->NewStringUTF("true");
    EXPECT_EQ(env->CallStaticBooleanMethod(parse.classRef, parse.methodId, text), JNI_TRUE);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(parse.classRef);
    EXPECT_TRUE(log.records().empty());
}

// A missing class or method is said in the log and leaves no Java error pending, which would
// otherwise be thrown into the next Java code the thread runs.
TEST_F(JavaStaticMethodTest, AMissingClassOrMethodIsFalseWithNothingPending) {
    JNIEnv* env = startJava();
    ASSERT_NE(env, nullptr);
    const struct {
        const char* className;
        const char* methodName;
        const char* signature;
        const char* logged;
    } cases[] = {
        {"no/such/Activity", "openURL", "(Ljava/lang/String;)Z", "class no/such/Activity not found"},
        {"java/lang/Boolean", "openURL", "(Ljava/lang/String;)Z", "static method java/lang/Boolean.openURL"},
        // There, but not static.
        {"java/lang/Boolean", "booleanValue", "()Z", "static method java/lang/Boolean.booleanValue"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.className) + "." + row.methodName);
        JavaStaticMethod method;
        EXPECT_FALSE(JavaStaticMethod::lookUp(method, row.className, row.methodName, row.signature));
        EXPECT_EQ(method.classRef, nullptr);
        EXPECT_EQ(method.methodId, nullptr);
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_TRUE(log.contains(row.logged));
    }
}

// The engine's thread never returns to Java: whatever a lookup left as a local reference would
// stay. Checked JNI says so once a frame's capacity is passed.
TEST_F(JavaStaticMethodTest, AThousandLookUpsLeaveNoLocalReferenceBehind) {
    JNIEnv* env = startJava();
    ASSERT_NE(env, nullptr);
    for (int round = 0; round < 1000; ++round) {
        JavaStaticMethod found;
        ASSERT_TRUE(JavaStaticMethod::lookUp(found, "java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z"));
        env->DeleteLocalRef(found.classRef);
        JavaStaticMethod missing;
        ASSERT_FALSE(JavaStaticMethod::lookUp(missing, "java/lang/Boolean", "openURL", "(Ljava/lang/String;)Z"));
    }
}

TEST_F(JavaStaticMethodTest, AThreadTheVirtualMachineDoesNotKnowIsAttached) {
    ASSERT_NE(startJava(), nullptr);
    bool found = false;
    std::thread other([&found] {
        JavaStaticMethod parse;
        found = JavaStaticMethod::lookUp(parse, "java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z");
        if (found) parse.env->DeleteLocalRef(parse.classRef);
    });
    other.join();
    EXPECT_TRUE(found);
}

}  // namespace
