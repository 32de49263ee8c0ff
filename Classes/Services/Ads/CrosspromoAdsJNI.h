#pragma once

#include <jni.h>

#include <string>

#include "Services/Ads/FullScreenAdsJNI.h"

// The bridge to the Java cross-promotion ad (com/common/android/ads/jni/CrosspromoAdsJni): its calls, and its
// events passed on to the CrosspromoAds wrapper.
class CrosspromoAdsJNI : public FullScreenAdsJNI {
public:
    // The one bridge, made on first use and never deleted.
    static CrosspromoAdsJNI* getInstance();

    // The set-up the Java side's nativeInit runs. False at the first failure, which is logged.
    bool init(JNIEnv* env, jobject thiz);

    // The Java side's events, passed on to the wrapper's callback and then its listener.
    void onCrosspromoLoaded();
    void onCrosspromoFailed(const std::string& message);
    void onCrosspromoClicked();
    void onCrosspromoCollapsed();
    void onCrosspromoExpanded();

private:
    CrosspromoAdsJNI() = default;

    static CrosspromoAdsJNI* m_pInstance;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoLoaded(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoFailed(JNIEnv* env, jobject thiz, jstring message);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoClicked(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoCollapsed(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoExpanded(JNIEnv* env, jobject thiz);
}
