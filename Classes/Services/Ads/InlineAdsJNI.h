#pragma once

#include <jni.h>

#include "Services/System/JavaBinding.h"

// What the bridges of the ads that sit in the layout (the banner, the rectangle ad, the native
// banner) share: the Java object and the ids of its seven common methods, looked up in the order
// preload, setAutoShow, show, isAutoShow, setVisible, remove, setDebugMode.
class InlineAdsJNI {
public:
    void preload() const { _java.callVoid(_preload, "preload"); }
    void show() const { _java.callVoid(_show, "show"); }
    void setAutoShow(bool autoShow) const { _java.callVoid(_setAutoShow, "setAutoShow", static_cast<jboolean>(autoShow)); }
    // False without the Java object.
    bool isAutoShow() const { return _java.callBoolean(_isAutoShow, "isAutoShow"); }
    void setVisible(bool visible) const { _java.callVoid(_setVisible, "setVisible", static_cast<jboolean>(visible)); }
    void remove() const { _java.callVoid(_remove, "remove"); }
    void setDebugMode(bool debugMode) const { _java.callVoid(_setDebugMode, "setDebugMode", static_cast<jboolean>(debugMode)); }

protected:
    InlineAdsJNI() = default;
    ~InlineAdsJNI() = default;

    // The set-up up to the seven common methods: stores the VM, lets go of what a former set-up
    // held, caches the class and the object, and looks the methods up. The first failure logs
    // its text and gives false, leaving the later ids null.
    bool initCommon(JNIEnv* env, jobject thiz, const char* classFailure);

    JavaBinding _java;

private:
    jmethodID _preload = nullptr;
    jmethodID _show = nullptr;
    jmethodID _setAutoShow = nullptr;
    jmethodID _isAutoShow = nullptr;
    jmethodID _setVisible = nullptr;
    jmethodID _remove = nullptr;
    jmethodID _setDebugMode = nullptr;
};
