#pragma once

#include <jni.h>

#include <string>

#include "Services/Ads/AdsTypes.h"
#include "Services/Ads/InlineAdsJNI.h"

// The bridge to the Java banner (com/common/android/ads/jni/BannerAdsJni): its calls, and its
// events passed on to the BannerAds wrapper.
class BannerAdsJNI : public InlineAdsJNI {
public:
    // The one bridge, made on first use and never deleted.
    static BannerAdsJNI* getInstance();

    // The set-up the Java side's nativeInit runs: the common seven methods, then setLayout,
    // getAdViewWidth and getAdViewHeight. False at the first failure, which is logged.
    bool init(JNIEnv* env, jobject thiz);

    void setLayout(LAYOUT_TYPE layout) const { _java.callVoid(_setLayout, "setLayout", static_cast<jint>(layout)); }
    // The banner's size in pixels as the Java side reports it; 0.0 without it.
    float getBannerWidth() const { return static_cast<float>(_java.callInt(_getAdViewWidth, "getAdViewWidth")); }
    float getBannerHeight() const { return static_cast<float>(_java.callInt(_getAdViewHeight, "getAdViewHeight")); }

    // The Java side's events, passed on to the wrapper's callback and then its listener.
    void onBannerLoaded();
    void onBannerLoadFailed(const std::string& message);
    void onBannerClicked();
    void onBannerCollapsed();
    void onBannerExpanded();

private:
    BannerAdsJNI() = default;

    static BannerAdsJNI* m_pInstance;

    jmethodID _setLayout = nullptr;
    jmethodID _getAdViewWidth = nullptr;
    jmethodID _getAdViewHeight = nullptr;
};

extern "C" {
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerLoaded(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerFailed(JNIEnv* env, jobject thiz,
                                                                                        jstring message);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerClicked(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerCollapsed(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerExpanded(JNIEnv* env, jobject thiz);
}
