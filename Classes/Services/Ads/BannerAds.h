#pragma once

#include "Services/Ads/AdsTypes.h"
#include "Services/Ads/AdsEventCallbacks.h"
#include "Services/Ads/BannerAdsDelegate.h"
#include "Services/Ads/BannerAdsJNI.h"

// The game's side of the banner: its operations go to the Java side through the bridge, and its
// Java events reach the callbacks and then the listener. Only the ads manager uses it.
class BannerAds : public AdsEventCallbacks {
public:
    // The one wrapper, made on first use and never deleted.
    static BannerAds* getInstance();

    // Hears every event after the callbacks; null at first.
    BannerAdsDelegate* delegate = nullptr;

    void show() const { BannerAdsJNI::getInstance()->show(); }
    void preload() const { BannerAdsJNI::getInstance()->preload(); }
    void setAutoShow(bool autoShow) const { BannerAdsJNI::getInstance()->setAutoShow(autoShow); }
    bool isAutoShow() const { return BannerAdsJNI::getInstance()->isAutoShow(); }
    void remove() const { BannerAdsJNI::getInstance()->remove(); }
    void setVisible(bool visible) const { BannerAdsJNI::getInstance()->setVisible(visible); }
    void setDebugMode(bool debugMode) const { BannerAdsJNI::getInstance()->setDebugMode(debugMode); }
    void setLayout(LAYOUT_TYPE layout) const { BannerAdsJNI::getInstance()->setLayout(layout); }
    // The banner's size in pixels; 0.0 without the Java side.
    float getBannerWidth() const { return BannerAdsJNI::getInstance()->getBannerWidth(); }
    float getBannerHeight() const { return BannerAdsJNI::getInstance()->getBannerHeight(); }

private:
    BannerAds() = default;

    static BannerAds* m_pInstance;
};
