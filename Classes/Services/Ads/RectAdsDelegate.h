#pragma once

#include <string>

// Hears the Java side's events of the rectangle ad. Every operation does nothing unless overridden.
class RectAdsDelegate {
public:
    virtual void onRectLoaded() {}
    virtual void onRectLoadFailed(const std::string& /*message*/) {}
    virtual void onRectClicked() {}
    virtual void onRectExpanded() {}
    virtual void onRectCollapsed() {}

protected:
    // Listeners are never deleted through this interface.
    ~RectAdsDelegate() = default;
};
