package com.common.android.ads.jni;

import com.icetreats.standin.InlineAdDouble;

/** The medium-rectangle ad. */
public class RectAdsJni extends InlineAdDouble {
    public RectAdsJni() {
        super("RectAdsJni", 300, 250);
    }

    public native void nativeInit();

    public native void nativeOnRectLoaded();

    public native void nativeOnRectFailed(String message);

    public native void nativeOnRectClicked();

    public native void nativeOnRectCollapsed();

    public native void nativeOnRectExpanded();

    @Override
    public void fireLoaded() {
        nativeOnRectLoaded();
    }

    @Override
    public void fireFailed(String message) {
        nativeOnRectFailed(message);
    }

    @Override
    public void fireClicked() {
        nativeOnRectClicked();
    }

    @Override
    public void fireExpanded() {
        nativeOnRectExpanded();
    }

    @Override
    public void fireCollapsed() {
        nativeOnRectCollapsed();
    }
}
