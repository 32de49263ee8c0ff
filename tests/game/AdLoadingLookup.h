#pragma once

#include <gtest/gtest.h>

#include "Module/AdsLoading/AdLoadingLayerBase.h"
#include "Services/Ads/AdsTypes.h"
#include "Services/Ads/CrosspromoAdsJNI.h"
#include "Services/Ads/InterstitialAdsJNI.h"
#include "support/FrameClock.h"

namespace testsupport {

// The ad loading layer in tests that run without a Java side, where no full-screen ad ever comes.

// The loading layer that covers the game, or null.
inline AdLoadingLayerBase* loadingLayer() { return AdLoadingLayerBase::getCurrentInstance(); }

// Answers the loading layer's wait as the Java side does when it has no ad of that kind: the
// frames until the layer is there (a request waits for the next action update), the kind's load
// failure through its bridge, and the frames until the layer has gone.
inline void refuseAd(ADS_TYPE type) {
    for (int frame = 0; frame < 3 && !loadingLayer(); ++frame) step();
    ASSERT_NE(loadingLayer(), nullptr) << "no loading layer waits for an ad";
    if (type == ADS_TYPE_CROSSPROMO) CrosspromoAdsJNI::getInstance()->onCrosspromoFailed("no ad");
    if (type == ADS_TYPE_INTERSTITIAL) InterstitialAdsJNI::getInstance()->onInterstitialFailed("no ad");
    for (int frame = 0; frame < 3 && loadingLayer(); ++frame) step();
    ASSERT_EQ(loadingLayer(), nullptr) << "the loading layer stays after the ad failed";
}

}  // namespace testsupport
