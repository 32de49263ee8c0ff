#pragma once

#include <string>

// Hears the Java side's events of the banner. Every operation does nothing unless overridden.
class BannerAdsDelegate {
public:
    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(const std::string& /*message*/) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}

protected:
    // Listeners are never deleted through this interface.
    ~BannerAdsDelegate() = default;
};
