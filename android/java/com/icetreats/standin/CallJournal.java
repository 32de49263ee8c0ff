package com.icetreats.standin;

import java.util.ArrayList;
import java.util.List;

/** Every call the native side makes into the Java doubles, with its arguments and thread name. */
public final class CallJournal {
    private static final List<String> calls = new ArrayList<>();

    private CallJournal() {}

    /** Records one call, as "Class.method(arguments) on thread-name". */
    public static synchronized void record(String call) {
        calls.add(call + " on " + Thread.currentThread().getName());
    }

    /** The calls recorded since the last clear, oldest first. */
    public static synchronized String[] lines() {
        return calls.toArray(new String[0]);
    }

    /** Forgets the recorded calls. */
    public static synchronized void clear() {
        calls.clear();
    }
}
