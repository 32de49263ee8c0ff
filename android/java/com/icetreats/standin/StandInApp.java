package com.icetreats.standin;

import com.common.android.ads.jni.BannerAdsJni;
import com.common.android.ads.jni.CrosspromoAdsJni;
import com.common.android.ads.jni.InterstitialAdsJni;
import com.common.android.ads.jni.NativeBannerAdsJni;
import com.common.android.ads.jni.RectAdsJni;
import com.common.android.ads.jni.RewardedAdsJni;
import com.common.android.analyticscenter.AnalyticsCenterJni;
import com.common.android.jni.ZoSystemFunction;
import com.common.android.moregame.MoreGamesJni;
import com.common.android.noticeburst.NoticeBurst;
import com.common.android.permission.PermissionJNI;
import com.common.android.system.SystemFunction;

/**
 * The app's Java side as the game meets it: it loads the game library, makes each service object
 * and hands it to the native side, and lets the platform glue (or a test) set how its ads answer.
 * Everything runs on the engine's thread.
 */
public final class StandInApp {
    static {
        System.loadLibrary("game");
    }

    public AnalyticsCenterJni analytics;
    public BannerAdsJni banner;
    public RectAdsJni rect;
    public InterstitialAdsJni interstitial;
    public CrosspromoAdsJni crosspromo;
    public RewardedAdsJni rewarded;
    public NativeBannerAdsJni nativeBanner;
    public NoticeBurst notice;
    public ZoSystemFunction olderSystem;
    public SystemFunction system;
    public PermissionJNI permission;
    public MoreGamesJni moreGames;

    /**
     * Makes every service object and calls its nativeInit: analytics and the ads first, as they
     * hand the native side the VM that the other bridges call Java through.
     */
    public void createServices() {
        analytics = new AnalyticsCenterJni();
        analytics.nativeInit();
        banner = new BannerAdsJni();
        banner.nativeInit();
        rect = new RectAdsJni();
        rect.nativeInit();
        interstitial = new InterstitialAdsJni();
        interstitial.nativeInit();
        crosspromo = new CrosspromoAdsJni();
        crosspromo.nativeInit();
        rewarded = new RewardedAdsJni();
        rewarded.nativeInit();
        nativeBanner = new NativeBannerAdsJni();
        nativeBanner.nativeInit();
        notice = new NoticeBurst();
        notice.nativeInit();
        olderSystem = new ZoSystemFunction();
        olderSystem.nativeInit();
        system = new SystemFunction();
        system.nativeInit();
        permission = new PermissionJNI();
        permission.nativeInit();
        moreGames = new MoreGamesJni();
        moreGames.nativeInit();
    }

    /**
     * The service object by name ("analytics", "banner", "rect", "interstitial", "crosspromo",
     * "rewarded", "nativeBanner", "notice", "olderSystem", "system", "permission", "moreGames"), or
     * null before createServices or for another name.
     */
    public Object service(String name) {
        switch (name) {
            case "analytics": return analytics;
            case "banner": return banner;
            case "rect": return rect;
            case "interstitial": return interstitial;
            case "crosspromo": return crosspromo;
            case "rewarded": return rewarded;
            case "nativeBanner": return nativeBanner;
            case "notice": return notice;
            case "olderSystem": return olderSystem;
            case "system": return system;
            case "permission": return permission;
            case "moreGames": return moreGames;
            default: return null;
        }
    }

    /**
     * How the full-screen ad of that kind ("interstitial", "crosspromo", "rewarded") answers its
     * next shows (see FullScreenAdDouble.answer). False for an unknown kind or answer.
     */
    public boolean answer(String kind, String answer, double seconds) {
        Object ad = service(kind);
        return ad instanceof FullScreenAdDouble && ((FullScreenAdDouble) ad).answer(answer, seconds);
    }

    /** The external storage path the system functions report (null: none). False before createServices. */
    public boolean storagePath(String path) {
        if (system == null) return false;
        system.sdCardPath = path;
        return true;
    }

    /**
     * How the player answers the next permission requests: "grant", "refuse" or "none" (never).
     * False before createServices or for another answer.
     */
    public boolean permissionAnswer(String answer) {
        return permission != null && permission.setAnswer(answer);
    }

    /** Runs the Java events due at the glue's clock, on the calling (engine) thread. */
    public static void runEvents(double clockSeconds) {
        EngineThreadQueue.runDue(clockSeconds);
    }
}
