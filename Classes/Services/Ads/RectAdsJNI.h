#pragma once

#include <jni.h>

#include <string>

#include "Services/Ads/InlineAdsJNI.h"

// The bridge to the Java rectangle ad (com/common/android/ads/jni/RectAdsJni): its calls, and its
// events passed on to the RectAds wrapper.
class RectAdsJNI : public InlineAdsJNI {
public:
    // The one bridge, made on first use and never deleted.
    static RectAdsJNI* getInstance();

    // The set-up the Java side's nativeInit runs: the common seven methods. False at the first
    // failure, which is logged.
    bool init(JNIEnv* env, jobject thiz);

    // The Java side's events, passed on to the wrapper's callback and then its listener.
    void onRectLoaded();
    void onRectLoadFailed(const std::string& message);
    void onRectClicked();
    void onRectCollapsed();
    void onRectExpanded();

private:
    RectAdsJNI() = default;

    static RectAdsJNI* m_pInstance;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectLoaded(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectFailed(JNIEnv* env, jobject thiz, jstring message);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectClicked(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectCollapsed(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectExpanded(JNIEnv* env, jobject thiz);
}
