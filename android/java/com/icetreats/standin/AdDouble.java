package com.icetreats.standin;

/**
 * What every ad double shares: it records the calls the native side makes into it, under its
 * class's name, and fires the ad's five events through the natives of its own class.
 */
public abstract class AdDouble {
    /** Whether the ad shows itself once loaded. */
    public boolean autoShow;

    private final String name;

    protected AdDouble(String name) {
        this.name = name;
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

    public boolean isAutoShow() {
        record("isAutoShow()");
        return autoShow;
    }

    public void setDebugMode(boolean debugMode) {
        record("setDebugMode(" + debugMode + ")");
    }

    public abstract void fireLoaded();

    public abstract void fireFailed(String message);

    public abstract void fireClicked();

    public abstract void fireExpanded();

    public abstract void fireCollapsed();
}
