package com.common.android.permission;

import com.icetreats.standin.CallJournal;
import com.icetreats.standin.EngineThreadQueue;

/**
 * The app's runtime permissions: the game asks, the player answers. The answer comes on the
 * engine's thread just after the request (as the system's prompt would, later), granted or
 * refused as the switch says; or it never comes by itself, and a test answers with fireGranted.
 */
public class PermissionJNI {
    /** How the player answers the next requests: "grant" (at first), "refuse" or "none" (no answer). */
    public String answer = "grant";

    public void requestRuntimePermissions(int requestCode, long permissionMask) {
        CallJournal.record("PermissionJNI.requestRuntimePermissions(" + requestCode + ", " + permissionMask + ")");
        switch (answer) {
            case "grant":
                EngineThreadQueue.post(0.0, () -> nativeNotifyGranted(requestCode, true));
                break;
            case "refuse":
                EngineThreadQueue.post(0.0, () -> nativeNotifyGranted(requestCode, false));
                break;
            default:
                break;
        }
    }

    /** Sets how the next requests are answered; false for an answer other than grant, refuse or none. */
    public boolean setAnswer(String answer) {
        switch (answer) {
            case "grant":
            case "refuse":
            case "none":
                this.answer = answer;
                return true;
            default:
                return false;
        }
    }

    /** The player's answer to the request with that code, now. */
    public void fireGranted(int requestCode, boolean granted) {
        nativeNotifyGranted(requestCode, granted);
    }

    public native void nativeInit();

    public native void nativeNotifyGranted(int requestCode, boolean granted);
}
