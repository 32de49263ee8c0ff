/*
 * Performs the set-up shared by the full-screen ad bridges, from storing the VM to the last method
 * id.
 */
#include "Services/Ads/FullScreenAdsJNI.h"

bool FullScreenAdsJNI::initAd(JNIEnv* env, jobject thiz, const char* classFailure) {
    JNIHelper::getInstance()->init(env);
    // Reset first, so that a failed repeat leaves no id of the former set-up behind.
    _preload = _isPreloaded = _show = _setAutoShow = _isAutoShow = _setDebugMode = nullptr;
    // Order matters: ids are looked up on the class that bind caches. If show fails, for example,
    // isAutoShow, isPreloaded and setDebugMode stay null.
    return _java.bind(env, thiz, classFailure, "Cache JNI jobject Java Failed!") &&
           _java.lookUp(env, _preload, "preload", "()V", "JNI get Java method preload Failed!") &&
           _java.lookUp(env, _setAutoShow, "setAutoShow", "(Z)V", "JNI get Java method setAutoShow Failed!") &&
           _java.lookUp(env, _show, "show", "()Z", "JNI get Java method show Failed!") &&
           _java.lookUp(env, _isAutoShow, "isAutoShow", "()Z", "JNI get Java method isAutoShow Failed!") &&
           _java.lookUp(env, _isPreloaded, "isPreloaded", "()Z", "JNI get Java method isPreloaded Failed!") &&
           _java.lookUp(env, _setDebugMode, "setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!");
}
