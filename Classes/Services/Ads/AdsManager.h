#pragma once

#include <functional>
#include <string>

#include "Services/Ads/AdsManagerDelegate.h"
#include "Services/Ads/AdsTypes.h"
#include "Services/Ads/BannerAdsDelegate.h"
#include "Services/Ads/CrosspromoAdsDelegate.h"
#include "Services/Ads/InterstitialAdsDelegate.h"
#include "Services/Ads/RectAdsDelegate.h"
#include "Services/Ads/RewardedAdsDelegate.h"

// The game's one way into ads: it drives the five kinds by ADS_TYPE, remembers whether the banner
// and the rectangle ad should show, counts the full-screen ads on screen, and turns every Java ad
// event into one of six kind-tagged callbacks, then the optional listener. Lives for the whole
// process; used on the engine's thread only.
class AdsManager : public BannerAdsDelegate,
                   public RectAdsDelegate,
                   public InterstitialAdsDelegate,
                   public CrosspromoAdsDelegate,
                   public RewardedAdsDelegate {
public:
    // The one manager; the first call makes it and hooks it to every kind's wrapper.
    static AdsManager* getInstance();

    // Any kind reported loaded / failed to load (with the Java message) / clicked / opened or
    // expanded / closed or collapsed; the rewarded video granted its reward. Assigned directly,
    // empty at first; each is read at the moment of its event.
    std::function<void(ADS_TYPE)> adsLoadedCallback;
    std::function<void(const std::string& message, ADS_TYPE)> adsLoadFailedCallback;
    std::function<void(ADS_TYPE)> adsClickedCallback;
    std::function<void(ADS_TYPE)> adsExpandedCallback;
    std::function<void(ADS_TYPE)> adsCollapsedCallback;
    std::function<void(const std::string& text, int amount, bool granted)> adsRewardedCallback;
    // Hears every event after the callbacks; null, and nothing in the game sets it.
    AdsManagerDelegate* adsDelegate = nullptr;

    // Loads every kind; the banner and the rectangle ad are told not to show themselves.
    void preloadAllAds();
    // Loads one kind; any other value does nothing.
    void preloadAds(ADS_TYPE type);
    // Banner or rect: shows it, marks it visible and ends its pauses; true whatever the Java side
    // did. A full-screen kind: whether an ad opened. Any other value: false.
    bool showAds(ADS_TYPE type);
    // Banner or rect: takes it away and marks it hidden. Other kinds: nothing.
    void removeAds(ADS_TYPE type);
    // Banner or rect: shows or hides it without changing what is remembered. Other kinds: nothing.
    void setVisiable(ADS_TYPE type, bool visible);
    // Banner or rect: hides it for a while; pauses add up.
    void pauseAds(ADS_TYPE type);
    // Banner or rect: ends one pause; once none is left it shows again if it was shown.
    void resumeAds(ADS_TYPE type);
    // The debug mode of every kind.
    void setDebugMode(bool debugMode);
    // Where the banner sits, in the Java side's layout code.
    void setLayoutBanner(LAYOUT_TYPE layout);
    // True while more full-screen ads have opened than closed.
    bool isFullScreenShowing() const { return _fullScreenCount > 0; }
    // The banner's size in pixels; 0.0 without the Java side.
    float getBannerWidth() const;
    float getBannerHeight() const;

    // The listener operations of the five kinds: each passes its event on to `adsDelegate`, and the
    // full-screen kinds count their ads opening and closing.
    void onBannerLoaded() override;
    void onBannerLoadFailed(const std::string& message) override;
    void onBannerClicked() override;
    void onBannerExpanded() override;
    void onBannerCollapsed() override;

    // Hooks each kind's wrapper to the manager: its callbacks call the manager's, tagged with the
    // kind, and the manager becomes its listener. The native banner's does nothing.
    virtual void initBannerAdsDelegate();
    virtual void initInterstitialAdsDelegate();
    virtual void initRewardedAdsDelegate();
    virtual void initCrosspromoAdsDelegate();
    virtual void initRectAdsDelegate();
    virtual void initNativeAdsDelegate() {}

    void onRectLoaded() override;
    void onRectLoadFailed(const std::string& message) override;
    void onRectClicked() override;
    void onRectExpanded() override;
    void onRectCollapsed() override;
    void onInterstitialLoaded() override;
    void onInterstitialFailed(const std::string& message) override;
    void onInterstitialClicked() override;
    void onInterstitialExpanded() override;
    void onInterstitialCollapsed() override;
    void onCrosspromoLoaded() override;
    void onCrosspromoFailed(const std::string& message) override;
    void onCrosspromoClicked() override;
    void onCrosspromoExpanded() override;
    void onCrosspromoCollapsed() override;
    void onRewardedLoaded() override;
    void onRewardedFailed(const std::string& message) override;
    void onRewardedClicked() override;
    void onRewardedExpanded() override;
    void onRewarded(const std::string& text, int amount, bool granted) override;
    void onRewardedCollapsed() override;

private:
    AdsManager();

    // The kind-tagged callbacks a wrapper of kind `type` calls.
    template <typename Wrapper>
    void hookCallbacks(Wrapper& ads, ADS_TYPE type);
    void tellLoaded(ADS_TYPE type);
    void tellLoadFailed(const std::string& message, ADS_TYPE type);
    void tellClicked(ADS_TYPE type);
    void tellExpanded(ADS_TYPE type);
    void tellCollapsed(ADS_TYPE type);

    static AdsManager* m_pInstance;

    // Expanded minus collapsed events of the full-screen kinds; may go below 0.
    int _fullScreenCount = 0;
    // Shown by showAds and not removed since.
    bool _bannerVisible = false;
    bool _rectVisible = false;
    // pauseAds minus resumeAds since the last showAds of that kind.
    int _bannerPauseCount = 0;
    int _rectPauseCount = 0;
};
