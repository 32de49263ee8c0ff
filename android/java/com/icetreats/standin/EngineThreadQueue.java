package com.icetreats.standin;

import java.util.ArrayList;
import java.util.List;

/**
 * Events the Java side sends to the game later (an ad that loads or closes after a while). The
 * platform glue runs the due ones on the engine's thread between frames, as an activity posts
 * its ad callbacks to the GL thread; the time is the glue's clock, in seconds.
 */
public final class EngineThreadQueue {
    private static final class Pending {
        final double dueSeconds;
        final Runnable event;

        Pending(double dueSeconds, Runnable event) {
            this.dueSeconds = dueSeconds;
            this.event = event;
        }
    }

    private static final List<Pending> pending = new ArrayList<>();
    private static double nowSeconds = 0.0;

    private EngineThreadQueue() {}

    /** Runs `event` once the glue's clock has gone `delaySeconds` past its last reading. */
    public static synchronized void post(double delaySeconds, Runnable event) {
        pending.add(new Pending(nowSeconds + Math.max(0.0, delaySeconds), event));
    }

    /** Runs every event due at `clockSeconds`, in the order they were posted; events they post wait. */
    public static void runDue(double clockSeconds) {
        List<Runnable> due = new ArrayList<>();
        synchronized (EngineThreadQueue.class) {
            nowSeconds = Math.max(nowSeconds, clockSeconds);
            for (int i = 0; i < pending.size(); ) {
                if (pending.get(i).dueSeconds <= nowSeconds + 1e-9) {
                    due.add(pending.remove(i).event);
                } else {
                    ++i;
                }
            }
        }
        for (Runnable event : due) event.run();
    }

    /** How many events wait. */
    public static synchronized int size() {
        return pending.size();
    }
}
