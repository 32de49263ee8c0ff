#pragma once

#include <string>

// Hears the Java side's events of the rewarded video. Every operation does nothing unless overridden.
class RewardedAdsDelegate {
public:
    virtual void onRewardedLoaded() {}
    virtual void onRewardedFailed(const std::string& /*message*/) {}
    virtual void onRewardedClicked() {}
    virtual void onRewardedExpanded() {}
    // The video granted its reward: the Java side's text, number and flag, unchanged.
    virtual void onRewarded(const std::string& /*text*/, int /*amount*/, bool /*granted*/) {}
    virtual void onRewardedCollapsed() {}

protected:
    // Listeners are never deleted through this interface.
    ~RewardedAdsDelegate() = default;
};
