package com.icetreats.standin;

/**
 * What the interstitial, the cross-promotion ad and the rewarded video share: an ad that is
 * ready or not, opens over the game when shown and closes a while later. The switches say how
 * the next show goes; events come back through the natives of the ad's own class, inside show()
 * or later on the engine's thread (EngineThreadQueue).
 */
public abstract class FullScreenAdDouble {
    /** An ad is loaded: show() opens it and returns true. */
    public boolean ready = true;
    /** The ad opens inside show() (an expanded event before show() returns); else just after. */
    public boolean opensInsideShow = true;
    /** How long an open ad stays before it closes; negative: it never closes. */
    public double showSeconds = 1.0;
    /** When a show finds no ad: it loads this much later (and is ready); negative: never. */
    public double loadSeconds = -1.0;
    /** When a show finds no ad: the load fails at once with this message; null: no failure. */
    public String failure;
    public boolean autoShow;

    private final String name;

    protected FullScreenAdDouble(String name) {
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

    public boolean show() {
        record("show()");
        if (ready) {
            if (opensInsideShow) {
                open();
            } else {
                EngineThreadQueue.post(0.0, this::open);
            }
            return true;
        }
        if (failure != null) {
            final String message = failure;
            EngineThreadQueue.post(0.0, () -> fireFailed(message));
        } else if (loadSeconds >= 0.0) {
            EngineThreadQueue.post(loadSeconds, () -> {
                ready = true;
                fireLoaded();
            });
        }
        return false;
    }

    public boolean isAutoShow() {
        record("isAutoShow()");
        return autoShow;
    }

    public boolean isPreloaded() {
        record("isPreloaded()");
        return ready;
    }

    public void setDebugMode(boolean debugMode) {
        record("setDebugMode(" + debugMode + ")");
    }

    /**
     * Sets how the next shows go: "ready" (opens at once, stays `seconds`, 1 s when negative),
     * "none" (no ad, nothing comes), "late" (no ad; it loads `seconds` after the show) or "fail"
     * (no ad; the load fails at once). False for any other answer.
     */
    public boolean answer(String answer, double seconds) {
        switch (answer) {
            case "ready":
                ready = true;
                showSeconds = seconds >= 0.0 ? seconds : 1.0;
                return true;
            case "none":
                setNoAd(-1.0, null);
                return true;
            case "late":
                setNoAd(Math.max(0.0, seconds), null);
                return true;
            case "fail":
                setNoAd(-1.0, "no ad to show");
                return true;
            default:
                return false;
        }
    }

    private void setNoAd(double loadSeconds, String failure) {
        this.ready = false;
        this.loadSeconds = loadSeconds;
        this.failure = failure;
    }

    private void open() {
        fireExpanded();
        if (showSeconds >= 0.0) EngineThreadQueue.post(showSeconds, this::fireCollapsed);
    }

    /** The ad's events, each through its own native. */
    public abstract void fireLoaded();

    public abstract void fireFailed(String message);

    public abstract void fireClicked();

    public abstract void fireExpanded();

    public abstract void fireCollapsed();
}
