#pragma once

#include <jni.h>

#include <string>

#include "Services/Ads/AdsTypes.h"
#include "Services/Ads/InlineAdsJNI.h"

// The bridge to the Java native-banner ad (com/common/android/ads/jni/NativeBannerAdsJni). The
// game shows no native banner: binding it only stores the VM, like the other ad bridges, and its
// events reach the TavoNativeAds wrapper's callbacks, which nothing sets.
class NativeBannerAdsJNI : public InlineAdsJNI {
public:
    // The one bridge, made on first use and never deleted.
    static NativeBannerAdsJNI* getInstance();

    // The set-up the Java side's nativeInit runs: the common seven methods, then setLayout. False
    // at the first failure, which is logged.
    bool init(JNIEnv* env, jobject thiz);

    void setLayout(LAYOUT_TYPE layout) const { _java.callVoid(_setLayout, "setLayout", static_cast<jint>(layout)); }

    // The Java side's events, passed on to the wrapper's callbacks.
    void onNativeAdsLoaded();
    void onNativeAdsFailed(const std::string& message);
    void onNativeAdsClicked();
    void onNativeAdsCollapsed();
    void onNativeAdsExpanded();

private:
    NativeBannerAdsJNI() = default;

    static NativeBannerAdsJNI* m_pInstance;

    jmethodID _setLayout = nullptr;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsLoaded(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsFailed(JNIEnv* env, jobject thiz, jstring message);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsClicked(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsCollapsed(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsExpanded(JNIEnv* env, jobject thiz);
}
