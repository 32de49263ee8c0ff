/*
 * Connects the Java cross-promotion ad with its C++ wrapper. The Java side calls nativeInit with
 * its object, which the shared full-screen set-up caches along with the method ids. After that,
 * each exported event function forwards to the single bridge, and the bridge hands the event to
 * CrosspromoAds, naming the callback runner and the listener operation that belong together.
 */
#include "Services/Ads/CrosspromoAdsJNI.h"

#include "Services/Ads/CrosspromoAds.h"

CrosspromoAdsJNI* CrosspromoAdsJNI::m_pInstance = nullptr;

CrosspromoAdsJNI* CrosspromoAdsJNI::getInstance() {
    if (!m_pInstance) m_pInstance = new CrosspromoAdsJNI();
    return m_pInstance;
}

// This kind adds no Java methods of its own, so the shared set-up is all of it; only the text
// logged for a class failure differs.
bool CrosspromoAdsJNI::init(JNIEnv* env, jobject thiz) { return initAd(env, thiz, "initial JNI CrosspromoAds class Failed!"); }

void CrosspromoAdsJNI::onCrosspromoLoaded() {
    AdsEvents::passOn(*CrosspromoAds::getInstance(), &AdsEventCallbacks::runLoaded, &CrosspromoAdsDelegate::onCrosspromoLoaded);
}

void CrosspromoAdsJNI::onCrosspromoFailed(const std::string& message) {
    AdsEvents::passOn(*CrosspromoAds::getInstance(), &AdsEventCallbacks::runLoadFailed, &CrosspromoAdsDelegate::onCrosspromoFailed, message);
}

void CrosspromoAdsJNI::onCrosspromoClicked() {
    AdsEvents::passOn(*CrosspromoAds::getInstance(), &AdsEventCallbacks::runClicked, &CrosspromoAdsDelegate::onCrosspromoClicked);
}

void CrosspromoAdsJNI::onCrosspromoCollapsed() {
    AdsEvents::passOn(*CrosspromoAds::getInstance(), &AdsEventCallbacks::runCollapsed, &CrosspromoAdsDelegate::onCrosspromoCollapsed);
}

// Counterpart of the collapsed event: the manager's full-screen count is expanded minus collapsed,
// so one expanded event without its collapsed one leaves it at 1 and isFullScreenShowing() true.
void CrosspromoAdsJNI::onCrosspromoExpanded() {
    AdsEvents::passOn(*CrosspromoAds::getInstance(), &AdsEventCallbacks::runExpanded, &CrosspromoAdsDelegate::onCrosspromoExpanded);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    CrosspromoAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoLoaded(JNIEnv*, jobject) {
    CrosspromoAdsJNI::getInstance()->onCrosspromoLoaded();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoFailed(JNIEnv* env, jobject, jstring message) {
    // The message is turned into a std::string while this call's env is at hand, so nothing
    // further in handles Java references.
    CrosspromoAdsJNI::getInstance()->onCrosspromoFailed(JavaBinding::textOf(env, message));
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoClicked(JNIEnv*, jobject) {
    CrosspromoAdsJNI::getInstance()->onCrosspromoClicked();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoCollapsed(JNIEnv*, jobject) {
    CrosspromoAdsJNI::getInstance()->onCrosspromoCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_CrosspromoAdsJni_nativeOnCrosspromoExpanded(JNIEnv*, jobject) {
    CrosspromoAdsJNI::getInstance()->onCrosspromoExpanded();
}

}  // extern "C"
