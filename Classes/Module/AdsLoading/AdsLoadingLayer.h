#pragma once

#include "Module/AdsLoading/AdLoadingLayerBase.h"

// The loading layer as the player sees it: the studio's full-screen picture, "loading" and three
// dots blinking after it, over a game that cannot be touched.
class AdsLoadingLayer : public AdLoadingLayerBase {
public:
    // A new layer, or null when its set-up fails.
    static AdsLoadingLayer* create();

    // The base's set-up, the look, and a second touch swallower that stays whatever
    // setSwallowTouch says.
    bool init() override;
    // The full-screen picture, "loading" and its three dots; the second and third dot blink.
    void loadMELOStudio();

protected:
    AdsLoadingLayer() = default;
};
