#pragma once

#include <jni.h>

#include "Services/System/JavaBinding.h"

// The bridge to the studio's news pop-up (com/common/android/noticeburst/NoticeBurst). The game
// never shows it; the Java side binds and unbinds it, in any order, without harm.
class NoticeBlipJNI {
public:
    // The bridge, made on first use; gone after the Java side's nativeDestroy until the next use.
    static NoticeBlipJNI* getInstance();

    // The set-up the Java side's nativeInit runs: lets go of a former object, caches the class,
    // the object and the id of doNoticeBurst_always. False at the first failure, which is logged.
    // Stores no VM.
    bool init(JNIEnv* env, jobject thiz);
    // The Java side's nativeDestroy: lets go of the object and the class with `env` and deletes
    // the bridge.
    static void destroy(JNIEnv* env);

    // Shows the news pop-up (doNoticeBurst_always); skipped without the Java object or its method.
    void doNoticeBurstAlways() const { _java.callVoid(_doNoticeBurstAlways, "doNoticeBurst_always"); }

    // True while the Java side's object is held.
    bool isBound() const { return _java.hasObject(); }

private:
    NoticeBlipJNI() = default;

    static NoticeBlipJNI* m_pInstance;

    JavaBinding _java;
    jmethodID _doNoticeBurstAlways = nullptr;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_noticeburst_NoticeBurst_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_noticeburst_NoticeBurst_nativeDestroy(JNIEnv* env, jobject thiz);
}
