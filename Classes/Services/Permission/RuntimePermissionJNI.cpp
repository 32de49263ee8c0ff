/*
 * Carries permission requests to Java and the answers back. A request goes out through the bound
 * Java object and returns without a result. The answer enters later through nativeNotifyGranted
 * and reaches the callback stored in RuntimePermissionManager, matched to its request by nothing
 * but the request code. The callback should therefore be assigned before the request is sent.
 */
#include "Services/Permission/RuntimePermissionJNI.h"

#include <functional>

#include "Services/Permission/RuntimePermissionManager.h"
#include "android/log.h"

namespace {

constexpr const char* kLogTag = "from jni";

}  // namespace

RuntimePermissionJNI* RuntimePermissionJNI::getInstance() {
    static RuntimePermissionJNI* instance = new RuntimePermissionJNI();
    return instance;
}

bool RuntimePermissionJNI::init(JNIEnv* env, jobject thiz) {
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "%s", "bool RuntimePermissionJNI::init(JNIEnv*, jobject)");
    _requestRuntimePermissions = nullptr;
    // The object is bound last, so holding an object implies that the method was found;
    // requestRuntimePermissions relies on this when it tests the object alone.
    return _java.bindClass(env, thiz, "get PermissionJNI class Failed!") &&
           _java.lookUp(env, _requestRuntimePermissions, "requestRuntimePermissions", "(IJ)V",
                        "get MethodRequestPermissons id Failed!") &&
           _java.bindObject(env, thiz, "Cache Java Obj Failed!");
}

// Where a long has 32 bits, a mask with its top bit set reaches Java as a negative 64-bit value
// whose upper 32 bits are all ones.
void RuntimePermissionJNI::requestRuntimePermissions(int requestCode, long permissionMask) {
    if (!_java.hasObject()) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "RuntimePermissionJNI::%s() failed!", "requestRuntimePermissions");
        return;
    }
    // Logged before the call, so this line also appears when callVoid then skips the call because
    // no VM is stored.
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "%s %s", __FILE__, "requestRuntimePermissions");
    // Through the call's variable arguments a long must go as the jlong the Java side reads.
    _java.callVoid(_requestRuntimePermissions, "requestRuntimePermissions", static_cast<jint>(requestCode),
                   static_cast<jlong>(permissionMask));
}

void RuntimePermissionJNI::onPermissionGranted(int requestCode, bool granted) {
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted");
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "----->requestCode = %d, granted = %d", requestCode, granted ? 1 : 0);
    RuntimePermissionManager* manager = RuntimePermissionManager::getInstance();
    // Without a callback the answer is dropped once it is logged; it isn't kept for a callback
    // assigned later.
    if (!manager->permissionResultCallback) return;
    __android_log_print(ANDROID_LOG_ERROR, kLogTag,
                        "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,notify to callback");
    // A copy: the callback may assign a new one while it runs.
    const std::function<void(int, bool)> callback = manager->permissionResultCallback;
    callback(requestCode, granted);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject thiz) {
    __android_log_print(ANDROID_LOG_ERROR, kLogTag, "%s", "Java_com_common_android_permission_PermissionJNI_nativeInit");
    RuntimePermissionJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject,
                                                                                           jint requestCode,
                                                                                           jboolean granted) {
    // A jboolean is a byte, so any value other than 0 counts as granted.
    RuntimePermissionJNI::getInstance()->onPermissionGranted(requestCode, granted != 0);
}

}  // extern "C"
