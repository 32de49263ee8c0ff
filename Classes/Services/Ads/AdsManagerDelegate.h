#pragma once

#include <string>

#include "Services/Ads/AdsTypes.h"

// Hears every ad event of every kind, tagged with its kind. Every operation does nothing unless
// overridden.
class AdsManagerDelegate {
public:
    virtual void onAdsLoaded(ADS_TYPE /*type*/) {}
    virtual void onAdsLoadFailed(const std::string& /*message*/, ADS_TYPE /*type*/) {}
    virtual void onAdsClicked(ADS_TYPE /*type*/) {}
    virtual void onAdsExpanded(ADS_TYPE /*type*/) {}
    virtual void onAdsCollapsed(ADS_TYPE /*type*/) {}
    virtual void onAdsRewarded(const std::string& /*text*/, int /*amount*/, bool /*granted*/) {}

protected:
    // Listeners are never deleted through this interface.
    ~AdsManagerDelegate() = default;
};
