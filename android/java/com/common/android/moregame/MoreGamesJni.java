package com.common.android.moregame;

import com.icetreats.standin.CallJournal;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.TreeMap;

/** The page of the studio's other games, with the icons it downloads. Every call is recorded. */
public class MoreGamesJni {
    /** The downloaded icons' paths getIconsPath gives (elements may be null); the list itself may be null. */
    public ArrayList<String> iconPaths = new ArrayList<>();
    /** What the path getters give; null is allowed. */
    public String buttonImagePath = "moregames/button.png";
    public String defaultAppIconPath = "moregames/default.png";
    public String firstAppIconPath = "moregames/first.png";
    public String smallButtonImagePath = "moregames/small-button.png";

    private static void record(String call) {
        CallJournal.record("MoreGamesJni." + call);
    }

    public void init() {
        record("init()");
    }

    public void refreshIcons() {
        record("refreshIcons()");
    }

    /** Records the map's pairs sorted by key, so that the record does not follow the map's order. */
    public void show(int type, HashMap<String, String> params) {
        record("show(" + type + ", " + (params == null ? "null" : new TreeMap<>(params).toString()) + ")");
    }

    public ArrayList<String> getIconsPath() {
        record("getIconsPath()");
        return iconPaths;
    }

    public String getButtonImagePath() {
        record("getButtonImagePath()");
        return buttonImagePath;
    }

    public String getDefaultAppIconPath() {
        record("getDefaultAppIconPath()");
        return defaultAppIconPath;
    }

    public String getFirstAppIconPath() {
        record("getFirstAppIconPath()");
        return firstAppIconPath;
    }

    public String getSmallButtonImagePath() {
        record("getSmallButtonImagePath()");
        return smallButtonImagePath;
    }

    /** Sets the icon list to these paths (null ones included). */
    public void setIconPaths(String[] paths) {
        iconPaths = new ArrayList<>();
        for (String path : paths) iconPaths.add(path);
    }

    /** The icons have arrived. */
    public void fireIconsDownloaded() {
        nativeMoreGamesIconDownloaded();
    }

    public native void nativeInit();

    public native void nativeMoreGamesIconDownloaded();
}
