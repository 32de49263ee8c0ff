package com.icetreats.standin;

/**
 * What the banner and the rectangle ad share: they sit in the layout, are shown, hidden and
 * removed, and report their events through the natives of their own class.
 */
public abstract class InlineAdDouble {
    /** The size the Java side reports, in pixels. */
    public int widthPixels;
    public int heightPixels;
    /** Whether the ad shows itself once loaded. */
    public boolean autoShow;
    /** Whether the ad is in the layout and visible. */
    public boolean visible;

    private final String name;

    protected InlineAdDouble(String name, int widthPixels, int heightPixels) {
        this.name = name;
        this.widthPixels = widthPixels;
        this.heightPixels = heightPixels;
    }

    protected final void record(String call) {
        CallJournal.record(name + "." + call);
    }

    public void preload() {
        record("preload()");
    }

    public void setAutoShow(boolean autoShow) {
        record("setAutoShow(" + autoShow + ")");
        this.autoShow = autoShow;
    }

    public void show() {
        record("show()");
        visible = true;
    }

    public boolean isAutoShow() {
        record("isAutoShow()");
        return autoShow;
    }

    public void setVisible(boolean visible) {
        record("setVisible(" + visible + ")");
        this.visible = visible;
    }

    public void remove() {
        record("remove()");
        visible = false;
    }

    public void setDebugMode(boolean debugMode) {
        record("setDebugMode(" + debugMode + ")");
    }

    /** The ad's events, each through its own native. */
    public abstract void fireLoaded();

    public abstract void fireFailed(String message);

    public abstract void fireClicked();

    public abstract void fireExpanded();

    public abstract void fireCollapsed();
}
