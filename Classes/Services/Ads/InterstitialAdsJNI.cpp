/*
 * Carries the interstitial's events from Java into the game. Java calls an exported function,
 * which finds the one bridge object and calls its matching method. That method hands
 * AdsEvents::passOn the InterstitialAds wrapper, the callback runner and the listener method for
 * the event. nativeInit takes the same route but ends in the set-up inherited from the base class.
 */
#include "Services/Ads/InterstitialAdsJNI.h"

#include "Services/Ads/InterstitialAds.h"

InterstitialAdsJNI* InterstitialAdsJNI::m_pInstance = nullptr;

InterstitialAdsJNI* InterstitialAdsJNI::getInstance() {
    if (!m_pInstance) m_pInstance = new InterstitialAdsJNI();
    return m_pInstance;
}

// The inherited initAd does the work, as it does for the rewarded video; the bridge adds just its
// own failure text.
bool InterstitialAdsJNI::init(JNIEnv* env, jobject thiz) { return initAd(env, thiz, "initial JNI InterstitialAds class Failed!"); }

void InterstitialAdsJNI::onInterstitialLoaded() {
    AdsEvents::passOn(*InterstitialAds::getInstance(), &AdsEventCallbacks::runLoaded, &InterstitialAdsDelegate::onInterstitialLoaded);
}

void InterstitialAdsJNI::onInterstitialFailed(const std::string& message) {
    // The message travels as an extra argument, so runLoadFailed and the listener method must both
    // accept it.
    AdsEvents::passOn(*InterstitialAds::getInstance(), &AdsEventCallbacks::runLoadFailed, &InterstitialAdsDelegate::onInterstitialFailed, message);
}

void InterstitialAdsJNI::onInterstitialClicked() {
    AdsEvents::passOn(*InterstitialAds::getInstance(), &AdsEventCallbacks::runClicked, &InterstitialAdsDelegate::onInterstitialClicked);
}

void InterstitialAdsJNI::onInterstitialCollapsed() {
    AdsEvents::passOn(*InterstitialAds::getInstance(), &AdsEventCallbacks::runCollapsed, &InterstitialAdsDelegate::onInterstitialCollapsed);
}

void InterstitialAdsJNI::onInterstitialExpanded() {
    AdsEvents::passOn(*InterstitialAds::getInstance(), &AdsEventCallbacks::runExpanded, &InterstitialAdsDelegate::onInterstitialExpanded);
}

extern "C" {

// Java finds this function by its exported name, which spells out package, class and method, so
// renaming either side breaks the link. The result of init is dropped here, so a failure shows in
// the log and not in Java.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    InterstitialAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialLoaded(JNIEnv*, jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialLoaded();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialFailed(JNIEnv* env, jobject, jstring message) {
    InterstitialAdsJNI::getInstance()->onInterstitialFailed(JavaBinding::textOf(env, message));
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialClicked(JNIEnv*, jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialClicked();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialCollapsed(JNIEnv*, jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialExpanded(JNIEnv*, jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialExpanded();
}

}  // extern "C"
