#pragma once

#include "Services/Ads/AdsEventCallbacks.h"
#include "Services/Ads/InterstitialAdsDelegate.h"
#include "Services/Ads/InterstitialAdsJNI.h"

// The game's side of the interstitial: its operations go to the Java side through the bridge, and its
// Java events reach the callbacks and then the listener. Only the ads manager uses it.
class InterstitialAds : public AdsEventCallbacks {
public:
    // The one wrapper, made on first use and never deleted.
    static InterstitialAds* getInstance();

    // Hears every event after the callbacks; null at first.
    InterstitialAdsDelegate* delegate = nullptr;

    // Whether an ad opened: false when none is ready, or without the Java side.
    bool show() const { return InterstitialAdsJNI::getInstance()->show(); }
    void preload() const { InterstitialAdsJNI::getInstance()->preload(); }
    void setAutoShow(bool autoShow) const { InterstitialAdsJNI::getInstance()->setAutoShow(autoShow); }
    bool isAutoShow() const { return InterstitialAdsJNI::getInstance()->isAutoShow(); }
    // Whether an ad is loaded; false without the Java side.
    bool isPreloaded() const { return InterstitialAdsJNI::getInstance()->isPreloaded(); }
    void setDebugMode(bool debugMode) const { InterstitialAdsJNI::getInstance()->setDebugMode(debugMode); }

private:
    InterstitialAds() = default;

    static InterstitialAds* m_pInstance;
};
