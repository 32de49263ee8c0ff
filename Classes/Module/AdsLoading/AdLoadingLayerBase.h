#pragma once

#include <functional>
#include <string>

#include "Services/Ads/AdsManagerDelegate.h"
#include "Services/Ads/AdsTypes.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Layer.h"

namespace engine {
class Action;
class Node;
class TouchListener;
}  // namespace engine

// The full-screen layer that covers the game while it waits for a full-screen ad (an interstitial
// or a cross-promotion ad): it swallows every touch, asks the ads manager to show the ad, waits
// at least the minimum and at most the maximum time (whole seconds of the time of day), stops the
// frame loop while the ad covers the screen, and when all is over runs `loadingDoneCallback` and
// takes itself away. One layer at a time; its look comes from the class that showLoading makes.
class AdLoadingLayerBase : public engine::Layer, public AdsManagerDelegate {
public:
    // Run once the layer is done, just before it goes; empty until the caller assigns it. A layer
    // that leaves its scene in another way (a scene change) empties it without running it.
    static std::function<void()> loadingDoneCallback;

    // Puts a layer of type T (made by T::create()) over the game for a cross-promotion ad, or an
    // interstitial, as a child of `parent` (of the running scene when null) at `zOrder`, at the
    // running scene's next action update. Nothing while a full-screen ad shows, and a request
    // made while a layer exists makes none.
    template <typename T>
    static void showLoading(bool crossPromo, engine::Node* parent = nullptr, int zOrder = 0) {
        requestLoading([] { return static_cast<AdLoadingLayerBase*>(T::create()); }, crossPromo, parent, zOrder);
    }

    ~AdLoadingLayerBase() override;

    // Times of 0 s (least) and 5 s (most), the touch swallower; this becomes the live layer.
    bool init() override;
    // Starts the per-frame time check; this becomes the live layer.
    void onEnter() override;
    // Stops the time check, empties `loadingDoneCallback` and drops a pending request.
    void onExit() override;

    // loadAd of the cross-promotion ad when true, of the interstitial when false.
    void loadAd(bool crossPromo);
    // Starts the wait for an ad of that kind: takes the ads manager's callbacks and, while the
    // layer runs, asks for the ad (a request that finds none ready waits for a loaded event).
    void loadAd(ADS_TYPE type);
    // Whether the layer's touch listener swallows touches; it does from the start.
    void setSwallowTouch(bool swallow);

    // The ads manager's events; each ignores other kinds than the layer's.
    // Loaded: asks again for the ad that the first request found not ready.
    void onAdsLoaded(ADS_TYPE type) override;
    // Failed: the wait is over once the least time has passed.
    void onAdsLoadFailed(const std::string& message, ADS_TYPE type) override;
    // Opened: the game stands still under the ad.
    void onAdsExpanded(ADS_TYPE type) override;
    // Closed: the game goes on, and the layer goes at once if its time ran out meanwhile.
    void onAdsCollapsed(ADS_TYPE type) override;

    // The per-frame check of the wait against the least and the most time.
    virtual void _timeCheckSchedule(float dt);
    // The ad is done in time / the time is up: the layer goes, or, while the ad is on screen,
    // once it closes.
    virtual void _adLoadInTime();
    virtual void _adLoadTimeOut();
    // Stops the check and, at the next action update, runs `loadingDoneCallback` and takes the
    // layer away.
    virtual void _taskDone();
    // Seconds, counted in whole seconds of the time of day.
    virtual float getLoadingMaxTime() const { return _loadingMaxTime; }
    virtual void setLoadingMaxTime(float seconds) { _loadingMaxTime = seconds; }
    virtual float getLoadingMinTime() const { return _loadingMinTime; }
    virtual void setLoadingMinTime(float seconds) { _loadingMinTime = seconds; }

    // The live layer, or null.
    static AdLoadingLayerBase* getCurrentInstance() { return s_currentInstance; }
    // Whether a request waits for the running scene's next action update.
    static bool isLoadingRequested() { return s_adShowAction != nullptr; }

protected:
    AdLoadingLayerBase() = default;

private:
    static void requestLoading(const std::function<AdLoadingLayerBase*()>& make, bool crossPromo, engine::Node* parent,
                               int zOrder);
    // Forgets the pending request, letting go of the reference kept on it.
    static void dropPendingRequest();
    void startTimeCheck();
    void stopTimeCheck();

    static AdLoadingLayerBase* s_currentInstance;
    // Retained while set, so that it stays valid when the scene it runs on drops it.
    static engine::Action* s_adShowAction;

    float _loadingMaxTime = 0.0f;
    float _loadingMinTime = 0.0f;
    engine::TouchListener* _touchListener = nullptr;
    engine::WallClock::Reading _startTime;
    ADS_TYPE _adType = static_cast<ADS_TYPE>(0);
    // The ad reported opened and has not closed.
    bool _adOnScreen = false;
    // The first request found no ad ready.
    bool _waitingToShow = false;
    // The time check fired while the ad was on screen.
    bool _timeUp = false;
    // The ad failed to load or has been shown.
    bool _adFinished = false;
};
