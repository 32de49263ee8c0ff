/*
 * Gathers the events of the separate ad wrappers into one place and passes calls the other way to
 * the wrapper of the asked kind. Each event arrives by two paths: first through the wrapper's
 * callbacks, which hookCallbacks ties to the manager's own callbacks with the ad type added, then
 * through the listener operations, which tell adsDelegate. The manager also keeps state across
 * calls: whether banner and rect should be on screen, how many pauses hold each back, and how many
 * full-screen ads are open.
 */
#include "Services/Ads/AdsManager.h"

#include "Services/Ads/BannerAds.h"
#include "Services/Ads/CrosspromoAds.h"
#include "Services/Ads/InterstitialAds.h"
#include "Services/Ads/RectAds.h"
#include "Services/Ads/RewardedAds.h"

AdsManager* AdsManager::m_pInstance = nullptr;

// Made at the first call, and the constructor is what hooks the wrappers, so no ad event reaches
// the manager before then. m_pInstance is set only after the constructor returns; nothing run from
// the constructor may call getInstance.
AdsManager* AdsManager::getInstance() {
    if (!m_pInstance) m_pInstance = new AdsManager();
    return m_pInstance;
}

AdsManager::AdsManager() {
    initBannerAdsDelegate();
    initInterstitialAdsDelegate();
    initCrosspromoAdsDelegate();
    initRectAdsDelegate();
    initRewardedAdsDelegate();
    initNativeAdsDelegate();
}

// Fills the wrapper's public callback fields, with `type` captured so that one set of tell
// functions serves every kind. Code that later assigns one of these fields itself cuts off the
// manager's callback for that event, while the listener path goes on working.
template <typename Wrapper>
void AdsManager::hookCallbacks(Wrapper& ads, ADS_TYPE type) {
    // Each reads the manager's callback at the moment of the event, so later assignments count.
    ads.loadedCallback = [this, type] { tellLoaded(type); };
    ads.loadFailedCallback = [this, type](const std::string& message) { tellLoadFailed(message, type); };
    ads.clickedCallback = [this, type] { tellClicked(type); };
    ads.expandedCallback = [this, type] { tellExpanded(type); };
    ads.collapsedCallback = [this, type] { tellCollapsed(type); };
}

void AdsManager::initBannerAdsDelegate() {
    BannerAds* ads = BannerAds::getInstance();
    hookCallbacks(*ads, ADS_TYPE_BANNER);
    // Opens the second path: with the delegate set, the wrapper's events also reach the onBanner
    // operations below.
    ads->delegate = this;
}

void AdsManager::initInterstitialAdsDelegate() {
    InterstitialAds* ads = InterstitialAds::getInstance();
    hookCallbacks(*ads, ADS_TYPE_INTERSTITIAL);
    ads->delegate = this;
}

void AdsManager::initRewardedAdsDelegate() {
    RewardedAds* ads = RewardedAds::getInstance();
    hookCallbacks(*ads, ADS_TYPE_REWARDED);
    // Rewards exist for this kind alone, so the callback is set here and not in hookCallbacks, and
    // no ad type is passed on. It runs from a copy for the same reason as the tell functions.
    ads->rewardedCallback = [this](const std::string& text, int amount, bool granted) {
        if (auto callback = adsRewardedCallback) callback(text, amount, granted);
    };
    ads->delegate = this;
}

void AdsManager::initCrosspromoAdsDelegate() {
    CrosspromoAds* ads = CrosspromoAds::getInstance();
    hookCallbacks(*ads, ADS_TYPE_CROSSPROMO);
    ads->delegate = this;
}

void AdsManager::initRectAdsDelegate() {
    RectAds* ads = RectAds::getInstance();
    hookCallbacks(*ads, ADS_TYPE_RECT);
    ads->delegate = this;
}

// A callback may assign the manager's callbacks anew (the loading layer does), so each runs from a copy.
void AdsManager::tellLoaded(ADS_TYPE type) {
    if (auto callback = adsLoadedCallback) callback(type);
}

void AdsManager::tellLoadFailed(const std::string& message, ADS_TYPE type) {
    if (auto callback = adsLoadFailedCallback) callback(message, type);
}

void AdsManager::tellClicked(ADS_TYPE type) {
    if (auto callback = adsClickedCallback) callback(type);
}

void AdsManager::tellExpanded(ADS_TYPE type) {
    if (auto callback = adsExpandedCallback) callback(type);
}

void AdsManager::tellCollapsed(ADS_TYPE type) {
    if (auto callback = adsCollapsedCallback) callback(type);
}

void AdsManager::preloadAllAds() {
    BannerAds::getInstance()->preload();
    // Banner and rect are told not to show themselves once loaded; they wait for showAds. The
    // other kinds get no such setting here.
    BannerAds::getInstance()->setAutoShow(false);
    RectAds::getInstance()->preload();
    RectAds::getInstance()->setAutoShow(false);
    InterstitialAds::getInstance()->preload();
    CrosspromoAds::getInstance()->preload();
    RewardedAds::getInstance()->preload();
}

// Unlike preloadAllAds, this leaves the auto-show setting of banner and rect as it is. A type
// without a case is ignored.
void AdsManager::preloadAds(ADS_TYPE type) {
    switch (type) {
        case ADS_TYPE_BANNER: BannerAds::getInstance()->preload(); break;
        case ADS_TYPE_RECT: RectAds::getInstance()->preload(); break;
        case ADS_TYPE_INTERSTITIAL: InterstitialAds::getInstance()->preload(); break;
        case ADS_TYPE_CROSSPROMO: CrosspromoAds::getInstance()->preload(); break;
        case ADS_TYPE_REWARDED: RewardedAds::getInstance()->preload(); break;
        default: break;
    }
}

// For banner and rect the result is true whatever their show does; for the full-screen kinds it is
// the wrapper's own answer. A type without a case gives false.
bool AdsManager::showAds(ADS_TYPE type) {
    switch (type) {
        case ADS_TYPE_BANNER:
            BannerAds::getInstance()->show();
            _bannerVisible = true;
            // Showing starts the pause count afresh, so pauses made earlier no longer hold the
            // banner back.
            _bannerPauseCount = 0;
            return true;
        case ADS_TYPE_RECT:
            RectAds::getInstance()->show();
            _rectVisible = true;
            _rectPauseCount = 0;
            return true;
        case ADS_TYPE_INTERSTITIAL: return InterstitialAds::getInstance()->show();
        case ADS_TYPE_CROSSPROMO: return CrosspromoAds::getInstance()->show();
        case ADS_TYPE_REWARDED: return RewardedAds::getInstance()->show();
        default: return false;
    }
}

// Only banner and rect can be taken away; other types are ignored. Clearing the visible flag
// matters for a later resumeAds, which would otherwise bring the ad back.
void AdsManager::removeAds(ADS_TYPE type) {
    if (type == ADS_TYPE_BANNER) {
        BannerAds::getInstance()->remove();
        _bannerVisible = false;
    } else if (type == ADS_TYPE_RECT) {
        RectAds::getInstance()->remove();
        _rectVisible = false;
    }
}

// Acts on the wrapper only and leaves the visible flags and pause counts alone, so it lasts until
// the next pause, resume or show. After showAds, hiding the banner here and then pausing and
// resuming it once makes it visible again.
void AdsManager::setVisiable(ADS_TYPE type, bool visible) {
    if (type == ADS_TYPE_BANNER) BannerAds::getInstance()->setVisible(visible);
    if (type == ADS_TYPE_RECT) RectAds::getInstance()->setVisible(visible);
}

// Pauses nest: each call adds one to the count, and the visible flag is kept so that resumeAds
// knows what to restore.
void AdsManager::pauseAds(ADS_TYPE type) {
    if (type == ADS_TYPE_BANNER) {
        ++_bannerPauseCount;
        BannerAds::getInstance()->setVisible(false);
    } else if (type == ADS_TYPE_RECT) {
        ++_rectPauseCount;
        RectAds::getInstance()->setVisible(false);
    }
}

void AdsManager::resumeAds(ADS_TYPE type) {
    if (type == ADS_TYPE_BANNER) {
        // Only the last resume acts. After two pauses the count is 2: the first resume brings it
        // to 1 and the banner stays hidden, the second brings it to 0. The banner then returns to
        // _bannerVisible, so one that was removed or not yet shown stays hidden.
        if (--_bannerPauseCount <= 0) BannerAds::getInstance()->setVisible(_bannerVisible);
    } else if (type == ADS_TYPE_RECT) {
        if (--_rectPauseCount <= 0) RectAds::getInstance()->setVisible(_rectVisible);
    }
}

void AdsManager::setDebugMode(bool debugMode) {
    BannerAds::getInstance()->setDebugMode(debugMode);
    InterstitialAds::getInstance()->setDebugMode(debugMode);
    CrosspromoAds::getInstance()->setDebugMode(debugMode);
    RewardedAds::getInstance()->setDebugMode(debugMode);
    RectAds::getInstance()->setDebugMode(debugMode);
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout) { BannerAds::getInstance()->setLayout(layout); }

float AdsManager::getBannerWidth() const { return BannerAds::getInstance()->getBannerWidth(); }

float AdsManager::getBannerHeight() const { return BannerAds::getInstance()->getBannerHeight(); }

// The listener operations come after the kind's callback (the bridge calls them in that order),
// so code in an expanded or collapsed callback still sees the count from before the event.

void AdsManager::onBannerLoaded() {
    // adsDelegate is optional; without one the event ends here, its callback having run already.
    if (adsDelegate) adsDelegate->onAdsLoaded(ADS_TYPE_BANNER);
}

void AdsManager::onBannerLoadFailed(const std::string& message) {
    if (adsDelegate) adsDelegate->onAdsLoadFailed(message, ADS_TYPE_BANNER);
}

void AdsManager::onBannerClicked() {
    if (adsDelegate) adsDelegate->onAdsClicked(ADS_TYPE_BANNER);
}

// An expanded banner or rect does not change _fullScreenCount; only interstitial, crosspromo and
// rewarded ads do.
void AdsManager::onBannerExpanded() {
    if (adsDelegate) adsDelegate->onAdsExpanded(ADS_TYPE_BANNER);
}

void AdsManager::onBannerCollapsed() {
    if (adsDelegate) adsDelegate->onAdsCollapsed(ADS_TYPE_BANNER);
}

void AdsManager::onRectLoaded() {
    if (adsDelegate) adsDelegate->onAdsLoaded(ADS_TYPE_RECT);
}

void AdsManager::onRectLoadFailed(const std::string& message) {
    if (adsDelegate) adsDelegate->onAdsLoadFailed(message, ADS_TYPE_RECT);
}

void AdsManager::onRectClicked() {
    if (adsDelegate) adsDelegate->onAdsClicked(ADS_TYPE_RECT);
}

void AdsManager::onRectExpanded() {
    if (adsDelegate) adsDelegate->onAdsExpanded(ADS_TYPE_RECT);
}

void AdsManager::onRectCollapsed() {
    if (adsDelegate) adsDelegate->onAdsCollapsed(ADS_TYPE_RECT);
}

void AdsManager::onInterstitialLoaded() {
    if (adsDelegate) adsDelegate->onAdsLoaded(ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onInterstitialFailed(const std::string& message) {
    if (adsDelegate) adsDelegate->onAdsLoadFailed(message, ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onInterstitialClicked() {
    if (adsDelegate) adsDelegate->onAdsClicked(ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onInterstitialExpanded() {
    // One count is shared by the three full-screen kinds, so it stays above 0 while any of them is
    // open. It changes before the delegate is told, so the delegate already sees the new value.
    ++_fullScreenCount;
    if (adsDelegate) adsDelegate->onAdsExpanded(ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onInterstitialCollapsed() {
    // Each collapse takes back the one added by its expand. When the only open ad closes, the
    // count goes from 1 to 0 before the delegate hears of it.
    --_fullScreenCount;
    if (adsDelegate) adsDelegate->onAdsCollapsed(ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onCrosspromoLoaded() {
    if (adsDelegate) adsDelegate->onAdsLoaded(ADS_TYPE_CROSSPROMO);
}

void AdsManager::onCrosspromoFailed(const std::string& message) {
    if (adsDelegate) adsDelegate->onAdsLoadFailed(message, ADS_TYPE_CROSSPROMO);
}

void AdsManager::onCrosspromoClicked() {
    if (adsDelegate) adsDelegate->onAdsClicked(ADS_TYPE_CROSSPROMO);
}

void AdsManager::onCrosspromoExpanded() {
    // Adds to the same count as the interstitial, so an ad of each kind open together makes 2.
    ++_fullScreenCount;
    if (adsDelegate) adsDelegate->onAdsExpanded(ADS_TYPE_CROSSPROMO);
}

void AdsManager::onCrosspromoCollapsed() {
    --_fullScreenCount;
    if (adsDelegate) adsDelegate->onAdsCollapsed(ADS_TYPE_CROSSPROMO);
}

void AdsManager::onRewardedLoaded() {
    if (adsDelegate) adsDelegate->onAdsLoaded(ADS_TYPE_REWARDED);
}

void AdsManager::onRewardedFailed(const std::string& message) {
    if (adsDelegate) adsDelegate->onAdsLoadFailed(message, ADS_TYPE_REWARDED);
}

void AdsManager::onRewardedClicked() {
    if (adsDelegate) adsDelegate->onAdsClicked(ADS_TYPE_REWARDED);
}

void AdsManager::onRewardedExpanded() {
    // Counted from the expand, not from the show call, so a rewarded ad that was asked for but has
    // not opened does not count.
    ++_fullScreenCount;
    if (adsDelegate) adsDelegate->onAdsExpanded(ADS_TYPE_REWARDED);
}

// Leaves _fullScreenCount alone: earning the reward does not close the ad, and only the collapse
// takes it off the count.
void AdsManager::onRewarded(const std::string& text, int amount, bool granted) {
    if (adsDelegate) adsDelegate->onAdsRewarded(text, amount, granted);
}

void AdsManager::onRewardedCollapsed() {
    --_fullScreenCount;
    if (adsDelegate) adsDelegate->onAdsCollapsed(ADS_TYPE_REWARDED);
}
