#pragma once

#include "Scene/BaseScene.h"

// The fourth step of the sandwich: on a desk with a tablecloth, the sandwich of the chosen cookie
// and cream drops together, an arrow invites a swipe, and a swipe to the right over the cream
// peels its paper skin off. When the peel is over, next comes out.
class IceCreamCreate : public BaseScene {
public:
    // The desk and tablecloth come in, then the sandwich drops together (from 1.7 s) with the
    // arrow, named "guide", beside it.
    bool init() override;

protected:
    // The desk is set: the sandwich and the arrow come.
    void showSandwich();
    // The skin is off: sparkles, and next comes out.
    void finishPeel();
};
