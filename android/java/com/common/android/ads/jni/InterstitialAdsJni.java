package com.common.android.ads.jni;

import com.icetreats.standin.FullScreenAdDouble;

/** The interstitial between screens. */
public class InterstitialAdsJni extends FullScreenAdDouble {
    public InterstitialAdsJni() {
        super("InterstitialAdsJni");
    }

    public native void nativeInit();

    public native void nativeOnInterstitialLoaded();

    public native void nativeOnInterstitialFailed(String message);

    public native void nativeOnInterstitialClicked();

    public native void nativeOnInterstitialCollapsed();

    public native void nativeOnInterstitialExpanded();

    @Override
    public void fireLoaded() {
        nativeOnInterstitialLoaded();
    }

    @Override
    public void fireFailed(String message) {
        nativeOnInterstitialFailed(message);
    }

    @Override
    public void fireClicked() {
        nativeOnInterstitialClicked();
    }

    @Override
    public void fireExpanded() {
        nativeOnInterstitialExpanded();
    }

    @Override
    public void fireCollapsed() {
        nativeOnInterstitialCollapsed();
    }
}
