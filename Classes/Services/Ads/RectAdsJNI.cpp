/*
 * Carries the rectangle ad's events from Java to the RectAds wrapper. Exported functions call the
 * one bridge object, whose methods pick the callback runner and listener method that belong
 * together and leave the calling to AdsEvents::passOn. Both singletons are made on demand, so an
 * event needs no earlier call from the game.
 */
#include "Services/Ads/RectAdsJNI.h"

#include "Services/Ads/RectAds.h"

RectAdsJNI* RectAdsJNI::m_pInstance = nullptr;

RectAdsJNI* RectAdsJNI::getInstance() {
    if (!m_pInstance) m_pInstance = new RectAdsJNI();
    return m_pInstance;
}

// The inherited initCommon is shared with the native banner; no further method is looked up here,
// as this ad has no layout call.
bool RectAdsJNI::init(JNIEnv* env, jobject thiz) { return initCommon(env, thiz, "initial JNI RectAds class Failed!"); }

void RectAdsJNI::onRectLoaded() {
    // The two member pointers must name the same event: the first runs on the wrapper, the second
    // on its listener, which is null until the game sets one.
    AdsEvents::passOn(*RectAds::getInstance(), &AdsEventCallbacks::runLoaded, &RectAdsDelegate::onRectLoaded);
}

void RectAdsJNI::onRectLoadFailed(const std::string& message) {
    AdsEvents::passOn(*RectAds::getInstance(), &AdsEventCallbacks::runLoadFailed, &RectAdsDelegate::onRectLoadFailed, message);
}

void RectAdsJNI::onRectClicked() {
    AdsEvents::passOn(*RectAds::getInstance(), &AdsEventCallbacks::runClicked, &RectAdsDelegate::onRectClicked);
}

void RectAdsJNI::onRectCollapsed() {
    AdsEvents::passOn(*RectAds::getInstance(), &AdsEventCallbacks::runCollapsed, &RectAdsDelegate::onRectCollapsed);
}

void RectAdsJNI::onRectExpanded() {
    AdsEvents::passOn(*RectAds::getInstance(), &AdsEventCallbacks::runExpanded, &RectAdsDelegate::onRectExpanded);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    RectAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectLoaded(JNIEnv*, jobject) {
    RectAdsJNI::getInstance()->onRectLoaded();
}

// Java calls this event nativeOnRectFailed while the C++ side says onRectLoadFailed. The exported
// name has to keep the Java spelling, or the call finds no function.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectFailed(JNIEnv* env, jobject, jstring message) {
    RectAdsJNI::getInstance()->onRectLoadFailed(JavaBinding::textOf(env, message));
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectClicked(JNIEnv*, jobject) {
    RectAdsJNI::getInstance()->onRectClicked();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectCollapsed(JNIEnv*, jobject) {
    RectAdsJNI::getInstance()->onRectCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RectAdsJni_nativeOnRectExpanded(JNIEnv*, jobject) {
    RectAdsJNI::getInstance()->onRectExpanded();
}

}  // extern "C"
