#pragma once

#include "Services/Ads/AdsEventCallbacks.h"

// The game's side of the native banner: the native-banner bridge passes its Java events to these
// callbacks. The game sets none of them and calls nothing on the native banner.
class TavoNativeAds : public AdsEventCallbacks {
public:
    // The one wrapper, made on first use and never deleted.
    static TavoNativeAds* getInstance();

private:
    TavoNativeAds() = default;

    static TavoNativeAds* m_pInstance;
};
