#pragma once

#include <jni.h>

#include "Services/System/JavaBinding.h"

// The bridge to the app's runtime permissions (com/common/android/permission/PermissionJNI): sends
// the game's requests and hands the Java side's answers to RuntimePermissionManager's callback.
class RuntimePermissionJNI {
public:
    // The one bridge, made on first use and never deleted.
    static RuntimePermissionJNI* getInstance();

    // The set-up the Java side's nativeInit runs: lets go of a former object, caches the class,
    // looks up requestRuntimePermissions "(IJ)V", and only then caches the object: a class without
    // the method leaves the bridge without an object. False at the first failure, which is
    // logged. Stores no VM: an ad or analytics bridge does.
    bool init(JNIEnv* env, jobject thiz);

    // Calls the Java request with the code as an int and the mask as a 64-bit long (sign-extended).
    // Without the Java object it logs "RuntimePermissionJNI::requestRuntimePermissions() failed!"
    // and no answer will come.
    void requestRuntimePermissions(int requestCode, long permissionMask);

    // The Java side's answer: logged, then passed to the manager's callback when one is assigned.
    void onPermissionGranted(int requestCode, bool granted);

    // True while the Java side's object is held.
    bool isBound() const { return _java.hasObject(); }

private:
    RuntimePermissionJNI() = default;

    JavaBinding _java;
    jmethodID _requestRuntimePermissions = nullptr;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv* env, jobject thiz,
                                                                                           jint requestCode,
                                                                                           jboolean granted);
}
