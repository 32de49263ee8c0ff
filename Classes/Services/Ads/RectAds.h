#pragma once

#include "Services/Ads/AdsEventCallbacks.h"
#include "Services/Ads/RectAdsDelegate.h"
#include "Services/Ads/RectAdsJNI.h"

// The game's side of the rectangle ad: its operations go to the Java side through the bridge, and its
// Java events reach the callbacks and then the listener. Only the ads manager uses it.
class RectAds : public AdsEventCallbacks {
public:
    // The one wrapper, made on first use and never deleted.
    static RectAds* getInstance();

    // Hears every event after the callbacks; null at first.
    RectAdsDelegate* delegate = nullptr;

    void show() const { RectAdsJNI::getInstance()->show(); }
    void preload() const { RectAdsJNI::getInstance()->preload(); }
    void setAutoShow(bool autoShow) const { RectAdsJNI::getInstance()->setAutoShow(autoShow); }
    bool isAutoShow() const { return RectAdsJNI::getInstance()->isAutoShow(); }
    void remove() const { RectAdsJNI::getInstance()->remove(); }
    void setVisible(bool visible) const { RectAdsJNI::getInstance()->setVisible(visible); }
    void setDebugMode(bool debugMode) const { RectAdsJNI::getInstance()->setDebugMode(debugMode); }

private:
    RectAds() = default;

    static RectAds* m_pInstance;
};
