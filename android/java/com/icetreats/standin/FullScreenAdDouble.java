package com.icetreats.standin;

/**
 * What the interstitial, the cross-promotion ad and the rewarded video share: an ad that is
 * ready or not, opens over the game when shown and closes a while later. The switches say how
 * the next show goes (at first: no ad, and a failure at once); its events come inside show() or
 * later on the engine's thread (EngineThreadQueue).
 */
public abstract class FullScreenAdDouble extends AdDouble {
    /** An ad is loaded: show() opens it and returns true. None at first. */
    public boolean ready = false;
    /** The ad opens inside show() (an expanded event before show() returns); else just after. */
    public boolean opensInsideShow = true;
    /** How long an open ad stays before it closes; negative: it never closes. */
    public double showSeconds = 1.0;
    /** When a show finds no ad: it loads this much later (and is ready); negative: never. */
    public double loadSeconds = -1.0;
    /**
     * When a show finds no ad: the load fails at once with this message; null: no failure. At
     * first the Java side has no ad and says so at once.
     */
    public String failure = NO_AD;

    private static final String NO_AD = "no ad to show";

    protected FullScreenAdDouble(String name) {
        super(name);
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

    public boolean isPreloaded() {
        record("isPreloaded()");
        return ready;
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
                setNoAd(-1.0, NO_AD);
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
}
