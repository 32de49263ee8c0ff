package com.common.android.ads.jni;

import com.icetreats.standin.InlineAdDouble;

/** The banner at the edge of the screen. */
public class BannerAdsJni extends InlineAdDouble {
    /** The placement the game asked for; 0 until setLayout. */
    public int layout;

    public BannerAdsJni() {
        super("BannerAdsJni", 320, 50);
    }

    public void setLayout(int layout) {
        record("setLayout(" + layout + ")");
        this.layout = layout;
    }

    public int getAdViewWidth() {
        record("getAdViewWidth()");
        return widthPixels;
    }

    public int getAdViewHeight() {
        record("getAdViewHeight()");
        return heightPixels;
    }

    public native void nativeInit();

    public native void nativeOnBannerLoaded();

    public native void nativeOnBannerFailed(String message);

    public native void nativeOnBannerClicked();

    public native void nativeOnBannerCollapsed();

    public native void nativeOnBannerExpanded();

    @Override
    public void fireLoaded() {
        nativeOnBannerLoaded();
    }

    @Override
    public void fireFailed(String message) {
        nativeOnBannerFailed(message);
    }

    @Override
    public void fireClicked() {
        nativeOnBannerClicked();
    }

    @Override
    public void fireExpanded() {
        nativeOnBannerExpanded();
    }

    @Override
    public void fireCollapsed() {
        nativeOnBannerCollapsed();
    }
}
