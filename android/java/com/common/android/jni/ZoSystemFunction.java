package com.common.android.jni;

/** The older system-function object, still handed to the native side. */
public class ZoSystemFunction {
    /** The activity is going away: the native side lets go of this object. */
    public void destroy() {
        nativeDestroy();
    }

    public native void nativeInit();

    public native void nativeDestroy();
}
