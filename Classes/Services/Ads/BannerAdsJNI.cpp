/*
 * Joins the Java banner to the game in both directions. nativeInit hands over the Java object, and
 * init caches it with the method ids that the outgoing calls use, so those calls can reach Java
 * only after it has run. Events come the other way: an exported function calls the matching member
 * of the one bridge, which passes the event to the BannerAds wrapper.
 */
#include "Services/Ads/BannerAdsJNI.h"

#include "Services/Ads/BannerAds.h"

BannerAdsJNI* BannerAdsJNI::m_pInstance = nullptr;

BannerAdsJNI* BannerAdsJNI::getInstance() {
    if (!m_pInstance) m_pInstance = new BannerAdsJNI();
    return m_pInstance;
}

bool BannerAdsJNI::init(JNIEnv* env, jobject thiz) {
    // Cleared before initCommon because the chain below stops at the first failure; a repeated
    // set-up that failed early would otherwise keep ids from the former one.
    _setLayout = _getAdViewWidth = _getAdViewHeight = nullptr;
    // Each look-up runs only if the one before succeeded: when setLayout is not found, the seven
    // common ids are set but both size ids stay null.
    return initCommon(env, thiz, "initial JNI BannerAds class Failed!") &&
           _java.lookUp(env, _setLayout, "setLayout", "(I)V", "JNI get Java method setLayout Failed!") &&
           _java.lookUp(env, _getAdViewWidth, "getAdViewWidth", "()I", "JNI get Java method getAdviewWidth Failed!") &&
           _java.lookUp(env, _getAdViewHeight, "getAdViewHeight", "()I", "JNI get Java method getAdviewHeight Failed!");
}

void BannerAdsJNI::onBannerLoaded() {
    AdsEvents::passOn(*BannerAds::getInstance(), &AdsEventCallbacks::runLoaded, &BannerAdsDelegate::onBannerLoaded);
}

void BannerAdsJNI::onBannerLoadFailed(const std::string& message) {
    AdsEvents::passOn(*BannerAds::getInstance(), &AdsEventCallbacks::runLoadFailed,
                      &BannerAdsDelegate::onBannerLoadFailed, message);
}

void BannerAdsJNI::onBannerClicked() {
    AdsEvents::passOn(*BannerAds::getInstance(), &AdsEventCallbacks::runClicked, &BannerAdsDelegate::onBannerClicked);
}

void BannerAdsJNI::onBannerCollapsed() {
    AdsEvents::passOn(*BannerAds::getInstance(), &AdsEventCallbacks::runCollapsed,
                      &BannerAdsDelegate::onBannerCollapsed);
}

void BannerAdsJNI::onBannerExpanded() {
    AdsEvents::passOn(*BannerAds::getInstance(), &AdsEventCallbacks::runExpanded, &BannerAdsDelegate::onBannerExpanded);
}

extern "C" {

// The Java runtime finds these functions by names built from the package, class and method, so
// renaming one side alone breaks the link.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    BannerAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerLoaded(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerLoaded();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerFailed(JNIEnv* env, jobject,
                                                                                        jstring message) {
    // Converted here because reading a jstring needs the env of this call; the bridge members take
    // plain C++ text.
    BannerAdsJNI::getInstance()->onBannerLoadFailed(JavaBinding::textOf(env, message));
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerClicked(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerClicked();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerCollapsed(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerExpanded(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerExpanded();
}

}  // extern "C"
