#pragma once

#include <jni.h>

#include "Services/System/JavaBinding.h"

// The bridge to the older system-function object (com/common/android/jni/ZoSystemFunction). It
// calls no method; the Java side binds and unbinds it, in any order, without harm.
class ZoSystemFunctionJNI {
public:
    // The bridge, made on first use; gone after the Java side's nativeDestroy until the next use.
    static ZoSystemFunctionJNI* getInstance();

    // The set-up the Java side's nativeInit runs: lets go of a former object, caches the class and
    // the object. False at the first failure, which is logged. Stores no VM.
    bool init(JNIEnv* env, jobject thiz);
    // The Java side's nativeDestroy: lets go of the object and the class with `env` and deletes
    // the bridge.
    static void destroy(JNIEnv* env);

    // True while the Java side's object is held.
    bool isBound() const { return _java.hasObject(); }

private:
    ZoSystemFunctionJNI() = default;

    static ZoSystemFunctionJNI* m_pInstance;

    JavaBinding _java;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_jni_ZoSystemFunction_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_jni_ZoSystemFunction_nativeDestroy(JNIEnv* env, jobject thiz);
}
