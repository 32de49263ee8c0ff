#pragma once

#include <jni.h>

#include <string>

#include "Services/Ads/FullScreenAdsJNI.h"

// The bridge to the Java interstitial (com/common/android/ads/jni/InterstitialAdsJni): its calls, and its
// events passed on to the InterstitialAds wrapper.
class InterstitialAdsJNI : public FullScreenAdsJNI {
public:
    // The one bridge, made on first use and never deleted.
    static InterstitialAdsJNI* getInstance();

    // The set-up the Java side's nativeInit runs. False at the first failure, which is logged.
    bool init(JNIEnv* env, jobject thiz);

    // The Java side's events, passed on to the wrapper's callback and then its listener.
    void onInterstitialLoaded();
    void onInterstitialFailed(const std::string& message);
    void onInterstitialClicked();
    void onInterstitialCollapsed();
    void onInterstitialExpanded();

private:
    InterstitialAdsJNI() = default;

    static InterstitialAdsJNI* m_pInstance;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialLoaded(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialFailed(JNIEnv* env, jobject thiz, jstring message);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialClicked(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialCollapsed(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialExpanded(JNIEnv* env, jobject thiz);
}
