package com.icetreats.standin;

/** The app's main activity as the engine reaches it: its static calls. */
public final class MainActivity {
    /** What openURL answers: whether a browser took the page. */
    public static boolean opensPages = true;

    private MainActivity() {}

    /** Opens the page at `url` in the browser. */
    public static boolean openURL(String url) {
        CallJournal.record("MainActivity.openURL(" + url + ")");
        return opensPages;
    }
}
