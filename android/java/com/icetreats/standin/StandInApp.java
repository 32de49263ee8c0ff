package com.icetreats.standin;

import com.common.android.ads.jni.BannerAdsJni;
import com.common.android.ads.jni.CrosspromoAdsJni;
import com.common.android.ads.jni.InterstitialAdsJni;
import com.common.android.ads.jni.NativeBannerAdsJni;
import com.common.android.ads.jni.RectAdsJni;
import com.common.android.ads.jni.RewardedAdsJni;
import com.common.android.jni.ZoSystemFunction;
import com.common.android.noticeburst.NoticeBurst;

/**
 * The app's Java side as the game meets it: it loads the game library, makes each service object
 * and hands it to the native side, and lets the platform glue (or a test) set how its ads answer.
 * Everything runs on the engine's thread.
 */
public final class StandInApp {
    static {
        System.loadLibrary("game");
    }

    public BannerAdsJni banner;
    public RectAdsJni rect;
    public InterstitialAdsJni interstitial;
    public CrosspromoAdsJni crosspromo;
    public RewardedAdsJni rewarded;
    public NativeBannerAdsJni nativeBanner;
    public NoticeBurst notice;
    public ZoSystemFunction olderSystem;

    /** Makes every service object and calls its nativeInit: the ad objects first. */
    public void createServices() {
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
    }

    /**
     * The service object by name ("banner", "rect", "interstitial", "crosspromo", "rewarded",
     * "nativeBanner", "notice", "olderSystem"), or null before createServices or for another name.
     */
    public Object service(String name) {
        switch (name) {
            case "banner": return banner;
            case "rect": return rect;
            case "interstitial": return interstitial;
            case "crosspromo": return crosspromo;
            case "rewarded": return rewarded;
            case "nativeBanner": return nativeBanner;
            case "notice": return notice;
            case "olderSystem": return olderSystem;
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

    /** Runs the Java events due at the glue's clock, on the calling (engine) thread. */
    public static void runEvents(double clockSeconds) {
        EngineThreadQueue.runDue(clockSeconds);
    }
}
