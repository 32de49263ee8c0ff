package com.common.android.ads.jni;

import com.icetreats.standin.FullScreenAdDouble;

/** The cross-promotion ad for the studio's other games. */
public class CrosspromoAdsJni extends FullScreenAdDouble {
    public CrosspromoAdsJni() {
        super("CrosspromoAdsJni");
    }

    public native void nativeInit();

    public native void nativeOnCrosspromoLoaded();

    public native void nativeOnCrosspromoFailed(String message);

    public native void nativeOnCrosspromoClicked();

    public native void nativeOnCrosspromoCollapsed();

    public native void nativeOnCrosspromoExpanded();

    @Override
    public void fireLoaded() {
        nativeOnCrosspromoLoaded();
    }

    @Override
    public void fireFailed(String message) {
        nativeOnCrosspromoFailed(message);
    }

    @Override
    public void fireClicked() {
        nativeOnCrosspromoClicked();
    }

    @Override
    public void fireExpanded() {
        nativeOnCrosspromoExpanded();
    }

    @Override
    public void fireCollapsed() {
        nativeOnCrosspromoCollapsed();
    }
}
