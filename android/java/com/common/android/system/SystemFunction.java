package com.common.android.system;

import com.icetreats.standin.CallJournal;

/**
 * The app's system functions as the game reaches them: toasts, the external storage path, the
 * gallery refresh, the e-mail share, rating and the rest. Every call is recorded; the switches
 * say what the getters answer.
 */
public class SystemFunction {
    /** The external storage path getSdCardPath gives; null at first (a device without one). */
    public String sdCardPath = null;
    public boolean networkAvailable = true;
    public boolean tablet = false;
    public float density = 2.0f;
    public int assetCount = 0;
    public boolean rated = false;

    private static void record(String call) {
        CallJournal.record("SystemFunction." + call);
    }

    private static String quoted(String text) {
        return text == null ? "null" : "\"" + text + "\"";
    }

    public void popAlertDialog(String message) {
        record("popAlertDialog(" + quoted(message) + ")");
    }

    public void makeToast(String text) {
        record("makeToast(" + quoted(text) + ")");
    }

    public void refreshDCIM(String filePath) {
        record("refreshDCIM(" + quoted(filePath) + ")");
    }

    public int listAssetFiles(String path) {
        record("listAssetFiles(" + quoted(path) + ")");
        return assetCount;
    }

    public String getSdCardPath() {
        record("getSdCardPath()");
        return sdCardPath;
    }

    public boolean checkNetworkAvailable() {
        record("checkNetworkAvailable()");
        return networkAvailable;
    }

    public boolean isTablet() {
        record("isTablet()");
        return tablet;
    }

    public float densityScale() {
        record("densityScale()");
        return density;
    }

    public void rateUs() {
        record("rateUs()");
    }

    public void sendMailByIntent(String subject, String message) {
        record("sendMailByIntent(" + quoted(subject) + ", " + quoted(message) + ")");
    }

    public void sendEmailAndFilePic(String subject, String message, String filePath) {
        record("sendEmailAndFilePic(" + quoted(subject) + ", " + quoted(message) + ", " + quoted(filePath) + ")");
    }

    public void endSession() {
        record("endSession()");
    }

    public boolean isRate() {
        record("isRate()");
        return rated;
    }

    /** The activity is going away: the native side lets go of this object. */
    public void destroy() {
        nativeDestroy();
    }

    public native void nativeInit();

    public native void nativeDestroy();
}
