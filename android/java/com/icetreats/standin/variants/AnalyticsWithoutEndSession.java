package com.icetreats.standin.variants;

import com.icetreats.standin.CallJournal;
import java.util.HashMap;

/** An analytics centre that lacks endSession, to see which of its methods the native side still reaches. */
public final class AnalyticsWithoutEndSession {
    private static void record(String call) {
        CallJournal.record("AnalyticsVariant." + call);
    }

    public void sendEvent(String event, String value) {
        record("sendEvent(" + event + ", " + value + ")");
    }

    public void sendEvent(String event, HashMap<String, String> params) {
        record("sendEvent(" + event + ", " + params.size() + " pairs)");
    }

    public void sendEvent(String category, String action, String label, long value) {
        record("sendEvent(" + category + ", " + action + ", " + label + ", " + value + ")");
    }

    public void sendScreenEvent(String screen) {
        record("sendScreenEvent(" + screen + ")");
    }

    public void setDebugMode(boolean debugMode) {
        record("setDebugMode(" + debugMode + ")");
    }

    public boolean getDebugMode() {
        record("getDebugMode()");
        return true;
    }
}
