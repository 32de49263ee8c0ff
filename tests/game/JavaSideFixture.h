#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "android/JavaLocalFrame.h"
#include "android/JavaVirtualMachine.h"
#include "android/StandInApp.h"
#include "engine/base/Log.h"

namespace testsupport {

// The app's Java side in a real Java VM, on top of a fixture `Base` (EngineFixture,
// GameSceneFixture): the process's one VM on the test's thread (the engine's), with checked JNI,
// and the stand-in app. The cases of a *.jvm.test.cpp file each run in a process of their own,
// so every case meets bridges that the Java side has not bound yet. A case fails when the VM
// printed a JNI misuse or a Java exception is left pending.
//
//   using BannerTest = testsupport::WithJavaSide<testsupport::EngineFixture>;
//   TEST_F(BannerTest, ShowReachesJava) {
//       makeServices();                          // each service object's nativeInit
//       BannerAds::getInstance()->show();
//       EXPECT_EQ(javaCalls().back(), "BannerAdsJni.show() on main");
//   }
template <typename Base>
class WithJavaSide : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        std::string problem;
        vm = android::JavaVirtualMachine::start(problem);
        ASSERT_NE(vm, nullptr) << problem;
        app = android::StandInApp::create(*vm, problem);
        ASSERT_NE(app, nullptr) << problem;
        env = vm->getEnv();
        app->clearJournal();
    }
    void TearDown() override {
        if (env) {
            EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception is left pending";
        }
        const std::string output = android::JavaVirtualMachine::takeOutput();
        for (const std::string& line : android::JavaVirtualMachine::findJniProblems(output)) ADD_FAILURE() << line;
        app.reset();
        Base::TearDown();
    }

    // The app the helpers below reach: the fixture's own, or (overridden) the one a glue started.
    virtual android::StandInApp* javaApp() const { return app.get(); }

    // Makes the service objects as the app does at launch: each one's nativeInit, ads first.
    void makeServices() { ASSERT_TRUE(javaApp()->createServices()); }

    // Calls a method of a service object that takes nothing (a "fire..." event of a double), as
    // the Java side does on the engine's thread.
    void fire(const std::string& service, const char* method) {
        ASSERT_TRUE(javaApp()->callService(service, method, "()V")) << service << "." << method;
    }
    // The same for a method that takes a text; null passes a null Java string.
    void fire(const std::string& service, const char* method, const char* text) {
        android::JavaLocalFrame frame(env);
        jstring javaText = text ? env->NewStringUTF(text) : nullptr;
        ASSERT_FALSE(env->ExceptionCheck());
        ASSERT_TRUE(javaApp()->callService(service, method, "(Ljava/lang/String;)V", javaText))
            << service << "." << method;
    }

    // The player's answer to a permission request, now, as the Java side delivers it on the
    // engine's thread.
    void answerPermission(int requestCode, bool granted) {
        ASSERT_TRUE(javaApp()->callService("permission", "fireGranted", "(IZ)V", static_cast<jint>(requestCode),
                                           static_cast<jboolean>(granted)));
    }

    // Sets a switch of a service object (a public field of its double).
    void setSwitch(const std::string& service, const char* field, bool value) {
        android::JavaLocalFrame frame(env);
        jobject object = javaApp()->getService(service);
        ASSERT_NE(object, nullptr) << service;
        jfieldID id = env->GetFieldID(env->GetObjectClass(object), field, "Z");
        if (env->ExceptionCheck()) env->ExceptionClear();
        ASSERT_NE(id, nullptr) << field;
        env->SetBooleanField(object, id, value ? JNI_TRUE : JNI_FALSE);
    }

    // Sets a text switch of a service object (a public String field of its double); null sets null.
    void setText(const std::string& service, const char* field, const char* value) {
        android::JavaLocalFrame frame(env);
        jobject object = javaApp()->getService(service);
        ASSERT_NE(object, nullptr) << service;
        jfieldID id = env->GetFieldID(env->GetObjectClass(object), field, "Ljava/lang/String;");
        if (env->ExceptionCheck()) env->ExceptionClear();
        ASSERT_NE(id, nullptr) << field;
        env->SetObjectField(object, id, value ? env->NewStringUTF(value) : nullptr);
    }

    // The calls the game made into Java ("Class.method(args) on thread"), oldest first.
    std::vector<std::string> javaCalls() const { return javaApp()->journal(); }
    void forgetJavaCalls() const { javaApp()->clearJournal(); }
    // The same without the thread ("Class.method(args)"), forgetting them.
    std::vector<std::string> takeJavaCalls() const {
        std::vector<std::string> calls;
        for (const std::string& line : javaCalls()) calls.push_back(line.substr(0, line.find(" on ")));
        forgetJavaCalls();
        return calls;
    }
    // The lines the bridges logged under "from jni" since the log was last cleared, clearing it.
    std::vector<std::string> takeJniLines() {
        std::vector<std::string> lines;
        for (const engine::LogRecord& record : engine::LogSink::records()) {
            if (record.tag == "from jni") lines.push_back(record.text);
        }
        engine::LogSink::clear();
        return lines;
    }

    // A new object of a Java class (JNI name, "com/..."), made with its constructor that takes
    // nothing, as a local reference of the caller's frame; null when there is none.
    jobject newJavaObject(const char* className) {
        jclass javaClass = env->FindClass(className);
        if (env->ExceptionCheck() || !javaClass) {
            env->ExceptionClear();
            return nullptr;
        }
        jmethodID constructor = env->GetMethodID(javaClass, "<init>", "()V");
        if (env->ExceptionCheck()) env->ExceptionClear();
        jobject object = constructor ? env->NewObject(javaClass, constructor) : nullptr;
        if (env->ExceptionCheck()) env->ExceptionClear();
        env->DeleteLocalRef(javaClass);
        return object;
    }

    // Runs Java's collector; true when it let the object behind `weak` go.
    bool collected(jweak weak) {
        android::JavaLocalFrame frame(env);
        jclass system = env->FindClass("java/lang/System");
        jmethodID gc = env->GetStaticMethodID(system, "gc", "()V");
        for (int round = 0; round < 5 && !env->IsSameObject(weak, nullptr); ++round) {
            env->CallStaticVoidMethod(system, gc);
            if (env->ExceptionCheck()) env->ExceptionClear();
        }
        return env->IsSameObject(weak, nullptr) == JNI_TRUE;
    }

    android::JavaVirtualMachine* vm = nullptr;
    std::unique_ptr<android::StandInApp> app;
    JNIEnv* env = nullptr;
};

}  // namespace testsupport
