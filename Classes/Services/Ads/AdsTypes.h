#pragma once

// The kinds of ad the Java side shows. The values start at 2720, as the Java side counts them.
enum ADS_TYPE : int {
    ADS_TYPE_BANNER = 2720,
    ADS_TYPE_RECT = 2721,
    ADS_TYPE_INTERSTITIAL = 2722,
    ADS_TYPE_CROSSPROMO = 2723,
    ADS_TYPE_REWARDED = 2724,
};

// A banner placement. The values are the Java side's; the game passes its one code unchanged.
enum LAYOUT_TYPE : int {};
