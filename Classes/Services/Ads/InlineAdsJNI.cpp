/*
 * Performs the part of the set-up that the in-layout ad bridges share; a bridge with more methods,
 * like the banner's, looks its own up afterwards.
 */
#include "Services/Ads/InlineAdsJNI.h"

bool InlineAdsJNI::initCommon(JNIEnv* env, jobject thiz, const char* classFailure) {
    JNIHelper::getInstance()->init(env);
    // Covers only the ids held here; a derived bridge has to clear its own before calling this.
    _preload = _show = _setAutoShow = _isAutoShow = _setVisible = _remove = _setDebugMode = nullptr;
    // Signatures must match the Java methods exactly: show is "()V" here, returning nothing,
    // whereas the full-screen ads' show is "()Z".
    return _java.bind(env, thiz, classFailure, "Cache JNI jobject Java Failed!") &&
           _java.lookUp(env, _preload, "preload", "()V", "JNI get Java method preload Failed!") &&
           _java.lookUp(env, _setAutoShow, "setAutoShow", "(Z)V", "JNI get Java method setAutoShow Failed!") &&
           _java.lookUp(env, _show, "show", "()V", "JNI get Java method show Failed!") &&
           _java.lookUp(env, _isAutoShow, "isAutoShow", "()Z", "JNI get Java method isAutoShow Failed!") &&
           _java.lookUp(env, _setVisible, "setVisible", "(Z)V", "JNI get Java method setVisible Failed!") &&
           _java.lookUp(env, _remove, "remove", "()V", "JNI get Java method remove Failed!") &&
           _java.lookUp(env, _setDebugMode, "setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!");
}
