#pragma once

#include <jni.h>

#include <string>

#include "Services/Ads/FullScreenAdsJNI.h"

// The bridge to the Java rewarded video (com/common/android/ads/jni/RewardedAdsJni): its calls, and its
// events passed on to the RewardedAds wrapper.
class RewardedAdsJNI : public FullScreenAdsJNI {
public:
    // The one bridge, made on first use and never deleted.
    static RewardedAdsJNI* getInstance();

    // The set-up the Java side's nativeInit runs. False at the first failure, which is logged.
    bool init(JNIEnv* env, jobject thiz);

    // The Java side's events, passed on to the wrapper's callback and then its listener.
    void onRewardedLoaded();
    void onRewardedFailed(const std::string& message);
    void onRewardedClicked();
    void onRewardedCollapsed();
    void onRewardedExpanded();
    // The video granted its reward: the wrapper's reward callback, then its listener.
    void onRewarded(const std::string& text, int amount, bool granted);

private:
    RewardedAdsJNI() = default;

    static RewardedAdsJNI* m_pInstance;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedLoaded(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedFailed(JNIEnv* env, jobject thiz, jstring message);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedClicked(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedCollapsed(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedExpanded(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewarded(JNIEnv* env, jobject thiz, jstring text,
                                                                                     jint amount, jboolean granted);
}
