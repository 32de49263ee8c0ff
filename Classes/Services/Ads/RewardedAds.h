#pragma once

#include <functional>
#include <string>

#include "Services/Ads/AdsEventCallbacks.h"
#include "Services/Ads/RewardedAdsDelegate.h"
#include "Services/Ads/RewardedAdsJNI.h"

// The game's side of the rewarded video: its operations go to the Java side through the bridge, and its
// Java events reach the callbacks and then the listener. Only the ads manager uses it.
class RewardedAds : public AdsEventCallbacks {
public:
    // The one wrapper, made on first use and never deleted.
    static RewardedAds* getInstance();

    // Hears every event after the callbacks; null at first.
    RewardedAdsDelegate* delegate = nullptr;
    // Runs when the video grants its reward, before the listener; empty at first.
    std::function<void(const std::string& text, int amount, bool granted)> rewardedCallback;

    // Whether an ad opened: false when none is ready, or without the Java side.
    bool show() const { return RewardedAdsJNI::getInstance()->show(); }
    void preload() const { RewardedAdsJNI::getInstance()->preload(); }
    void setAutoShow(bool autoShow) const { RewardedAdsJNI::getInstance()->setAutoShow(autoShow); }
    bool isAutoShow() const { return RewardedAdsJNI::getInstance()->isAutoShow(); }
    // Whether an ad is loaded; false without the Java side.
    bool isPreloaded() const { return RewardedAdsJNI::getInstance()->isPreloaded(); }
    void setDebugMode(bool debugMode) const { RewardedAdsJNI::getInstance()->setDebugMode(debugMode); }

private:
    RewardedAds() = default;

    static RewardedAds* m_pInstance;
};
