package com.icetreats.standin.variants;

import com.icetreats.standin.CallJournal;

/**
 * Banner classes that each lack one of the banner's methods, to see how far the native side's
 * set-up gets. Each method is an interface of its own with a recording default, so a variant is
 * the list of the methods it has.
 */
public final class BannerVariants {
    private BannerVariants() {}

    private static void record(String call) {
        CallJournal.record("BannerVariant." + call);
    }

    public interface Preload { default void preload() { record("preload()"); } }
    public interface SetAutoShow { default void setAutoShow(boolean on) { record("setAutoShow(" + on + ")"); } }
    public interface Show { default void show() { record("show()"); } }
    public interface IsAutoShow { default boolean isAutoShow() { record("isAutoShow()"); return true; } }
    public interface SetVisible { default void setVisible(boolean on) { record("setVisible(" + on + ")"); } }
    public interface Remove { default void remove() { record("remove()"); } }
    public interface SetDebugMode { default void setDebugMode(boolean on) { record("setDebugMode(" + on + ")"); } }
    public interface SetLayout { default void setLayout(int layout) { record("setLayout(" + layout + ")"); } }
    public interface GetAdViewWidth { default int getAdViewWidth() { record("getAdViewWidth()"); return 320; } }
    public interface GetAdViewHeight { default int getAdViewHeight() { record("getAdViewHeight()"); return 50; } }

    public static final class WithoutPreload implements SetAutoShow, Show, IsAutoShow, SetVisible, Remove,
            SetDebugMode, SetLayout, GetAdViewWidth, GetAdViewHeight {}
    public static final class WithoutSetAutoShow implements Preload, Show, IsAutoShow, SetVisible, Remove,
            SetDebugMode, SetLayout, GetAdViewWidth, GetAdViewHeight {}
    public static final class WithoutShow implements Preload, SetAutoShow, IsAutoShow, SetVisible, Remove,
            SetDebugMode, SetLayout, GetAdViewWidth, GetAdViewHeight {}
    public static final class WithoutIsAutoShow implements Preload, SetAutoShow, Show, SetVisible, Remove,
            SetDebugMode, SetLayout, GetAdViewWidth, GetAdViewHeight {}
    public static final class WithoutSetVisible implements Preload, SetAutoShow, Show, IsAutoShow, Remove,
            SetDebugMode, SetLayout, GetAdViewWidth, GetAdViewHeight {}
    public static final class WithoutRemove implements Preload, SetAutoShow, Show, IsAutoShow, SetVisible,
            SetDebugMode, SetLayout, GetAdViewWidth, GetAdViewHeight {}
    public static final class WithoutSetDebugMode implements Preload, SetAutoShow, Show, IsAutoShow, SetVisible,
            Remove, SetLayout, GetAdViewWidth, GetAdViewHeight {}
    public static final class WithoutSetLayout implements Preload, SetAutoShow, Show, IsAutoShow, SetVisible,
            Remove, SetDebugMode, GetAdViewWidth, GetAdViewHeight {}
    public static final class WithoutGetAdViewWidth implements Preload, SetAutoShow, Show, IsAutoShow, SetVisible,
            Remove, SetDebugMode, SetLayout, GetAdViewHeight {}
    public static final class WithoutGetAdViewHeight implements Preload, SetAutoShow, Show, IsAutoShow,
            SetVisible, Remove, SetDebugMode, SetLayout, GetAdViewWidth {}
}
