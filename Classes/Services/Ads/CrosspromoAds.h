#pragma once

#include "Services/Ads/AdsEventCallbacks.h"
#include "Services/Ads/CrosspromoAdsDelegate.h"
#include "Services/Ads/CrosspromoAdsJNI.h"

// The game's side of the cross-promotion ad: its operations go to the Java side through the bridge, and its
// Java events reach the callbacks and then the listener. Only the ads manager uses it.
class CrosspromoAds : public AdsEventCallbacks {
public:
    // The one wrapper, made on first use and never deleted.
    static CrosspromoAds* getInstance();

    // Hears every event after the callbacks; null at first.
    CrosspromoAdsDelegate* delegate = nullptr;

    // Whether an ad opened: false when none is ready, or without the Java side.
    bool show() const { return CrosspromoAdsJNI::getInstance()->show(); }
    void preload() const { CrosspromoAdsJNI::getInstance()->preload(); }
    void setAutoShow(bool autoShow) const { CrosspromoAdsJNI::getInstance()->setAutoShow(autoShow); }
    bool isAutoShow() const { return CrosspromoAdsJNI::getInstance()->isAutoShow(); }
    // Whether an ad is loaded; false without the Java side.
    bool isPreloaded() const { return CrosspromoAdsJNI::getInstance()->isPreloaded(); }
    void setDebugMode(bool debugMode) const { CrosspromoAdsJNI::getInstance()->setDebugMode(debugMode); }

private:
    CrosspromoAds() = default;

    static CrosspromoAds* m_pInstance;
};
