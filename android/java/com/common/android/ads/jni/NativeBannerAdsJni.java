package com.common.android.ads.jni;

import com.icetreats.standin.InlineAdDouble;

/** The native-banner ad; bound by the game, never shown by it. */
public class NativeBannerAdsJni extends InlineAdDouble {
    public NativeBannerAdsJni() {
        super("NativeBannerAdsJni", 320, 50);
    }

    public void setLayout(int layout) {
        record("setLayout(" + layout + ")");
    }

    public native void nativeInit();

    public native void nativeOnNativeAdsLoaded();

    public native void nativeOnNativeAdsFailed(String message);

    public native void nativeOnNativeAdsClicked();

    public native void nativeOnNativeAdsCollapsed();

    public native void nativeOnNativeAdsExpanded();

    @Override
    public void fireLoaded() {
        nativeOnNativeAdsLoaded();
    }

    @Override
    public void fireFailed(String message) {
        nativeOnNativeAdsFailed(message);
    }

    @Override
    public void fireClicked() {
        nativeOnNativeAdsClicked();
    }

    @Override
    public void fireExpanded() {
        nativeOnNativeAdsExpanded();
    }

    @Override
    public void fireCollapsed() {
        nativeOnNativeAdsCollapsed();
    }
}
