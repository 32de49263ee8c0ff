/*
 * Binds the native banner's Java object and forwards its events to the callbacks of TavoNativeAds.
 * The route is exported function, then bridge method, then one run method of the wrapper. Unlike
 * the interstitial and rectangle bridges it bypasses AdsEvents::passOn, because this wrapper has
 * no listener to inform.
 */
#include "Services/Ads/NativeBannerAdsJNI.h"

#include "Services/Ads/TavoNativeAds.h"

NativeBannerAdsJNI* NativeBannerAdsJNI::m_pInstance = nullptr;

NativeBannerAdsJNI* NativeBannerAdsJNI::getInstance() {
    if (!m_pInstance) m_pInstance = new NativeBannerAdsJNI();
    return m_pInstance;
}

bool NativeBannerAdsJNI::init(JNIEnv* env, jobject thiz) {
    // Cleared first because the chain below stops at the first failure. Without this, a repeated
    // set-up that failed in initCommon would keep the method ID found for the former Java object.
    _setLayout = nullptr;
    // The common set-up has to succeed before setLayout is looked up. The descriptor (I)V means
    // one int and no result, which matches the single jint that setLayout passes; change both
    // together.
    return initCommon(env, thiz, "initial JNI NativeBannerAds class Failed!") &&
           _java.lookUp(env, _setLayout, "setLayout", "(I)V", "JNI get Java method setLayout Failed!");
}

void NativeBannerAdsJNI::onNativeAdsLoaded() {
    TavoNativeAds::getInstance()->runLoaded();
}

void NativeBannerAdsJNI::onNativeAdsFailed(const std::string& message) {
    TavoNativeAds::getInstance()->runLoadFailed(message);
}

void NativeBannerAdsJNI::onNativeAdsClicked() {
    TavoNativeAds::getInstance()->runClicked();
}

void NativeBannerAdsJNI::onNativeAdsCollapsed() {
    TavoNativeAds::getInstance()->runCollapsed();
}

void NativeBannerAdsJNI::onNativeAdsExpanded() {
    TavoNativeAds::getInstance()->runExpanded();
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    NativeBannerAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsLoaded(JNIEnv*, jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeAdsLoaded();
}

// The Java string is turned into a std::string here, so the bridge method and the wrapper need no
// JNI types.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsFailed(JNIEnv* env, jobject, jstring message) {
    NativeBannerAdsJNI::getInstance()->onNativeAdsFailed(JavaBinding::textOf(env, message));
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsClicked(JNIEnv*, jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeAdsClicked();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsCollapsed(JNIEnv*, jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeAdsCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsExpanded(JNIEnv*, jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeAdsExpanded();
}

}  // extern "C"
