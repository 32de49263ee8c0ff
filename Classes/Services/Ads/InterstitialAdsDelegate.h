#pragma once

#include <string>

// Hears the Java side's events of the interstitial. Every operation does nothing unless overridden.
class InterstitialAdsDelegate {
public:
    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailed(const std::string& /*message*/) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}

protected:
    // Listeners are never deleted through this interface.
    ~InterstitialAdsDelegate() = default;
};
