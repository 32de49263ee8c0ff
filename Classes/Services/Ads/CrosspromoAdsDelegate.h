#pragma once

#include <string>

// Hears the Java side's events of the cross-promotion ad. Every operation does nothing unless overridden.
class CrosspromoAdsDelegate {
public:
    virtual void onCrosspromoLoaded() {}
    virtual void onCrosspromoFailed(const std::string& /*message*/) {}
    virtual void onCrosspromoClicked() {}
    virtual void onCrosspromoExpanded() {}
    virtual void onCrosspromoCollapsed() {}

protected:
    // Listeners are never deleted through this interface.
    ~CrosspromoAdsDelegate() = default;
};
