package com.common.android.noticeburst;

import com.icetreats.standin.CallJournal;

/** The studio's news pop-up. */
public class NoticeBurst {
    public void doNoticeBurst_always() {
        CallJournal.record("NoticeBurst.doNoticeBurst_always()");
    }

    /** The activity is going away: the native side lets go of this object. */
    public void destroy() {
        nativeDestroy();
    }

    public native void nativeInit();

    public native void nativeDestroy();
}
