#pragma once

#include <jni.h>

#include "Services/System/JavaBinding.h"

// What the bridges of the full-screen ads (the interstitial, the cross-promotion ad, the rewarded
// video) share: the Java object and the ids of its six methods, looked up in the order preload,
// setAutoShow, show, isAutoShow, isPreloaded, setDebugMode.
class FullScreenAdsJNI {
public:
    void preload() const { _java.callVoid(_preload, "preload"); }
    // Whether an ad opened; false when the Java side has none ready, or without its object.
    bool show() const { return _java.callBoolean(_show, "show"); }
    void setAutoShow(bool autoShow) const { _java.callVoid(_setAutoShow, "setAutoShow", static_cast<jboolean>(autoShow)); }
    // False without the Java object.
    bool isAutoShow() const { return _java.callBoolean(_isAutoShow, "isAutoShow"); }
    // Whether an ad is loaded; false without the Java object.
    bool isPreloaded() const { return _java.callBoolean(_isPreloaded, "isPreloaded"); }
    void setDebugMode(bool debugMode) const { _java.callVoid(_setDebugMode, "setDebugMode", static_cast<jboolean>(debugMode)); }

protected:
    FullScreenAdsJNI() = default;
    ~FullScreenAdsJNI() = default;

    // The whole set-up: stores the VM, lets go of what a former set-up held, caches the class and
    // the object and looks the six methods up. The first failure logs its text and gives false,
    // leaving the later ids null.
    bool initAd(JNIEnv* env, jobject thiz, const char* classFailure);

    JavaBinding _java;

private:
    jmethodID _preload = nullptr;
    jmethodID _isPreloaded = nullptr;
    jmethodID _show = nullptr;
    jmethodID _setAutoShow = nullptr;
    jmethodID _isAutoShow = nullptr;
    jmethodID _setDebugMode = nullptr;
};
