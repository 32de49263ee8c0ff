#pragma once

#include <jni.h>

namespace engine {

// A static method of one of the app's Java classes, found by the class's name, the method's name
// and its JNI signature, ready to be called on the calling thread:
//
//   engine::JavaStaticMethod openPage;
//   if (engine::JavaStaticMethod::lookUp(openPage, "com/example/Activity", "open", "(Ljava/lang/String;)Z")) {
//       jstring address = openPage.env->NewStringUTF("https://...");
//       openPage.env->CallStaticBooleanMethod(openPage.classRef, openPage.methodId, address);
//       ... check the call's exception, then delete `address` and openPage.classRef ...
//   }
struct JavaStaticMethod {
    // The calling thread's environment (JavaContext::getEnv).
    JNIEnv* env = nullptr;
    // The class, as a new local reference the caller deletes.
    jclass classRef = nullptr;
    jmethodID methodId = nullptr;

    // Looks the method up into `method`: the class by its JNI name ("com/example/Activity"), then
    // the static method. True when both were found. False, with one log line saying what is
    // missing, the Java exception of the failed lookup cleared and no reference left behind, when
    // the class or the method is not there, or when no Java VM was handed to JavaContext.
    static bool lookUp(JavaStaticMethod& method, const char* className, const char* methodName, const char* signature);
};

}  // namespace engine
