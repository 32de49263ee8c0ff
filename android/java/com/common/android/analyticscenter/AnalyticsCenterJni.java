package com.common.android.analyticscenter;

import com.icetreats.standin.CallJournal;
import java.util.HashMap;
import java.util.TreeMap;

/** The analytics centre: events, screen views and the end of a visit. Every call is recorded. */
public class AnalyticsCenterJni {
    public boolean debugMode = false;

    private static void record(String call) {
        CallJournal.record("AnalyticsCenterJni." + call);
    }

    public void sendEvent(String event, String value) {
        record("sendEvent(" + event + ", " + value + ")");
    }

    /** Records the map's pairs sorted by key, so that the record does not follow the map's order. */
    public void sendEvent(String event, HashMap<String, String> params) {
        record("sendEvent(" + event + ", " + (params == null ? "null" : new TreeMap<>(params).toString()) + ")");
    }

    public void sendEvent(String category, String action, String label, long value) {
        record("sendEvent(" + category + ", " + action + ", " + label + ", " + value + ")");
    }

    public void sendScreenEvent(String screen) {
        record("sendScreenEvent(" + screen + ")");
    }

    public void setDebugMode(boolean debugMode) {
        record("setDebugMode(" + debugMode + ")");
        this.debugMode = debugMode;
    }

    public void endSession() {
        record("endSession()");
    }

    public boolean getDebugMode() {
        record("getDebugMode()");
        return debugMode;
    }

    public native void nativeInit();
}
