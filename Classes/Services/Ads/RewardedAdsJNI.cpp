/*
 * Carries the rewarded video's events from Java to the RewardedAds wrapper. Loading, click, expand
 * and collapse events go through AdsEvents::passOn with a matching pair of callback runner and
 * listener method. The reward takes its own path, because its callback is a field of RewardedAds
 * with three arguments and not one of the shared AdsEventCallbacks runners.
 */
#include "Services/Ads/RewardedAdsJNI.h"

#include "Services/Ads/RewardedAds.h"

RewardedAdsJNI* RewardedAdsJNI::m_pInstance = nullptr;

RewardedAdsJNI* RewardedAdsJNI::getInstance() {
    if (!m_pInstance) m_pInstance = new RewardedAdsJNI();
    return m_pInstance;
}

bool RewardedAdsJNI::init(JNIEnv* env, jobject thiz) { return initAd(env, thiz, "initial JNI RewardedAds class Failed!"); }

void RewardedAdsJNI::onRewardedLoaded() {
    AdsEvents::passOn(*RewardedAds::getInstance(), &AdsEventCallbacks::runLoaded, &RewardedAdsDelegate::onRewardedLoaded);
}

void RewardedAdsJNI::onRewardedFailed(const std::string& message) {
    AdsEvents::passOn(*RewardedAds::getInstance(), &AdsEventCallbacks::runLoadFailed, &RewardedAdsDelegate::onRewardedFailed, message);
}

void RewardedAdsJNI::onRewardedClicked() {
    AdsEvents::passOn(*RewardedAds::getInstance(), &AdsEventCallbacks::runClicked, &RewardedAdsDelegate::onRewardedClicked);
}

void RewardedAdsJNI::onRewardedCollapsed() {
    AdsEvents::passOn(*RewardedAds::getInstance(), &AdsEventCallbacks::runCollapsed, &RewardedAdsDelegate::onRewardedCollapsed);
}

void RewardedAdsJNI::onRewardedExpanded() {
    AdsEvents::passOn(*RewardedAds::getInstance(), &AdsEventCallbacks::runExpanded, &RewardedAdsDelegate::onRewardedExpanded);
}

// A reward event with granted false is delivered just like one with true, so the receivers have to
// check the flag before giving anything to the player.
void RewardedAdsJNI::onRewarded(const std::string& text, int amount, bool granted) {
    RewardedAds* ads = RewardedAds::getInstance();
    // The callback is copied before it runs, so it may replace or clear rewardedCallback from
    // inside itself without destroying the function being executed. An empty one is skipped, since
    // calling an empty std::function throws.
    if (auto callback = ads->rewardedCallback) callback(text, amount, granted);
    // The listener is read after the callback has run, so a callback that sets or clears the
    // delegate already affects this same reward.
    if (ads->delegate) ads->delegate->onRewarded(text, amount, granted);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    RewardedAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedLoaded(JNIEnv*, jobject) {
    RewardedAdsJNI::getInstance()->onRewardedLoaded();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedFailed(JNIEnv* env, jobject, jstring message) {
    RewardedAdsJNI::getInstance()->onRewardedFailed(JavaBinding::textOf(env, message));
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedClicked(JNIEnv*, jobject) {
    RewardedAdsJNI::getInstance()->onRewardedClicked();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedCollapsed(JNIEnv*, jobject) {
    RewardedAdsJNI::getInstance()->onRewardedCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewardedExpanded(JNIEnv*, jobject) {
    RewardedAdsJNI::getInstance()->onRewardedExpanded();
}

// The parameters must match the Java declaration in order and type: String, int, boolean. A call
// with "coin", 5 and true, for instance, arrives as onRewarded("coin", 5, true), the comparison
// with 0 turning the jboolean into a bool.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_RewardedAdsJni_nativeOnRewarded(JNIEnv* env, jobject, jstring text,
                                                                                     jint amount, jboolean granted) {
    RewardedAdsJNI::getInstance()->onRewarded(JavaBinding::textOf(env, text), amount, granted != 0);
}

}  // extern "C"
