package com.common.android.ads.jni;

import com.icetreats.standin.FullScreenAdDouble;

/** The rewarded video. */
public class RewardedAdsJni extends FullScreenAdDouble {
    public RewardedAdsJni() {
        super("RewardedAdsJni");
    }

    public native void nativeInit();

    public native void nativeOnRewardedLoaded();

    public native void nativeOnRewardedFailed(String message);

    public native void nativeOnRewardedClicked();

    public native void nativeOnRewardedCollapsed();

    public native void nativeOnRewardedExpanded();

    public native void nativeOnRewarded(String text, int amount, boolean granted);

    @Override
    public void fireLoaded() {
        nativeOnRewardedLoaded();
    }

    @Override
    public void fireFailed(String message) {
        nativeOnRewardedFailed(message);
    }

    @Override
    public void fireClicked() {
        nativeOnRewardedClicked();
    }

    @Override
    public void fireExpanded() {
        nativeOnRewardedExpanded();
    }

    @Override
    public void fireCollapsed() {
        nativeOnRewardedCollapsed();
    }

    /** The reward, through its own native. */
    public void fireRewarded(String text, int amount, boolean granted) {
        nativeOnRewarded(text, amount, granted);
    }
}
