/*
 * Shows a touch-blocking layer while an ad loads, then calls loadingDoneCallback and removes the
 * layer. requestLoading queues an action that makes the layer and starts loadAd; from there the ad
 * callbacks only set flags, ask again for the ad or pause and resume the scene manager, while a
 * check on each frame decides when the wait is over. An ad on screen holds the ending back until
 * it collapses. The current layer, the pending action and the done callback are static, so they
 * are shared by all layers of this kind.
 */
#include "Module/AdsLoading/AdLoadingLayerBase.h"

#include <utility>

#include "Services/Ads/AdsManager.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

std::function<void()> AdLoadingLayerBase::loadingDoneCallback;
AdLoadingLayerBase* AdLoadingLayerBase::s_currentInstance = nullptr;
engine::Action* AdLoadingLayerBase::s_adShowAction = nullptr;

namespace {

constexpr const char* kTimeCheckKey = "_timeCheckSchedule";
constexpr float kDefaultMaxSeconds = 5.0f;

}  // namespace

void AdLoadingLayerBase::requestLoading(const std::function<AdLoadingLayerBase*()>& make, bool crossPromo,
                                        engine::Node* parent, int zOrder) {
    if (AdsManager::getInstance()->isFullScreenShowing()) return;
    engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
    if (!scene) return;

    // The parent is kept for the step, as the layer it receives will be.
    engine::RefPtr<engine::Node> keptParent(parent);
    // The step holds its own copy of make, since the caller's function may be gone by the time the
    // step runs.
    engine::Action* request = engine::Sequence::create({engine::CallStep::create([make, keptParent, zOrder, crossPromo] {
        dropPendingRequest();
        // init registers the layer in s_currentInstance, so when two requests are queued, the step
        // that runs second finds the first one's layer and makes none.
        if (s_currentInstance) return;
        AdLoadingLayerBase* layer = make();
        if (!layer) return;
        engine::Node* host = keptParent ? keptParent.get() : engine::SceneManager::getInstance()->getRunningScene();
        if (!host) return;
        host->addChild(layer, zOrder);
        if (s_currentInstance) s_currentInstance->loadAd(crossPromo);
    })});
    dropPendingRequest();
    s_adShowAction = request;
    // This extra reference keeps the pointer valid for onExit, even if the scene has let go of the
    // action by then.
    s_adShowAction->retain();
    scene->runAction(request);
}

void AdLoadingLayerBase::dropPendingRequest() {
    if (!s_adShowAction) return;
    // The static is cleared before the release, which may destroy the action and all that its step
    // captured.
    engine::Action* request = std::exchange(s_adShowAction, nullptr);
    request->release();
}

AdLoadingLayerBase::~AdLoadingLayerBase() {
    AdsManager* ads = AdsManager::getInstance();
    // The callbacks set in loadAd capture this layer's bare pointer, so they must not outlive it.
    ads->adsLoadFailedCallback = nullptr;
    ads->adsExpandedCallback = nullptr;
    ads->adsLoadedCallback = nullptr;
    ads->adsCollapsedCallback = nullptr;
    loadingDoneCallback = nullptr;
    if (s_currentInstance == this) s_currentInstance = nullptr;
}

bool AdLoadingLayerBase::init() {
    Layer::init();
    _loadingMinTime = 0.0f;
    _loadingMaxTime = kDefaultMaxSeconds;
    s_currentInstance = this;

    _touchListener = engine::TouchListener::create();
    _touchListener->setSwallowTouches(true);
    // Returning true claims the touch; together with swallowing, this keeps it from the nodes
    // below the layer.
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addSceneGraphListener(_touchListener, this);
    return true;
}

void AdLoadingLayerBase::onEnter() {
    Layer::onEnter();
    startTimeCheck();
    s_currentInstance = this;
}

void AdLoadingLayerBase::onExit() {
    Layer::onExit();
    stopTimeCheck();
    // A layer taken off the scene before its closing step has run therefore never reports that
    // loading is done.
    loadingDoneCallback = nullptr;
    if (s_adShowAction) {
        if (engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene()) {
            scene->stopAction(s_adShowAction);
        }
        dropPendingRequest();
    }
}

void AdLoadingLayerBase::startTimeCheck() {
    schedule([this](float dt) { _timeCheckSchedule(dt); }, kTimeCheckKey, 0.0f);
}

void AdLoadingLayerBase::stopTimeCheck() { unschedule(kTimeCheckKey); }

void AdLoadingLayerBase::loadAd(bool crossPromo) { loadAd(crossPromo ? ADS_TYPE_CROSSPROMO : ADS_TYPE_INTERSTITIAL); }

void AdLoadingLayerBase::loadAd(ADS_TYPE type) {
    engine::log("%s : %s", "loadAd", engine::format("%s %d", __FILE__, static_cast<int>(type)).c_str());
    _adType = type;
    _waitingToShow = false;
    _adOnScreen = false;
    _timeUp = false;
    _adFinished = false;
    _startTime = engine::WallClock::now();

    AdsManager* ads = AdsManager::getInstance();
    // Set before showAds, so that an event raised during that call already finds its handler and
    // freshly reset flags.
    ads->adsLoadFailedCallback = [this](const std::string& message, ADS_TYPE kind) { onAdsLoadFailed(message, kind); };
    ads->adsExpandedCallback = [this](ADS_TYPE kind) { onAdsExpanded(kind); };
    ads->adsLoadedCallback = [this](ADS_TYPE kind) { onAdsLoaded(kind); };
    ads->adsCollapsedCallback = [this](ADS_TYPE kind) { onAdsCollapsed(kind); };

    if (!isRunning()) return;
    startTimeCheck();
    // False means that no ad was ready; onAdsLoaded then asks again once one of this type arrives.
    if (!ads->showAds(type)) _waitingToShow = true;
}

void AdLoadingLayerBase::setSwallowTouch(bool swallow) {
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

void AdLoadingLayerBase::onAdsLoaded(ADS_TYPE type) {
    if (type != _adType) return;
    // The ad that was not ready at the first request is asked for again; the flag stays set.
    if (_waitingToShow && (type == ADS_TYPE_INTERSTITIAL || type == ADS_TYPE_CROSSPROMO)) {
        AdsManager::getInstance()->showAds(type);
    }
}

void AdLoadingLayerBase::onAdsLoadFailed(const std::string& /*message*/, ADS_TYPE type) {
    if (type != _adType) return;
    // A failure also ends the wait: the next check at or past the minimum time closes the layer
    // without waiting for the maximum.
    _adFinished = true;
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE type) {
    if (type != _adType) return;
    engine::SceneManager* scenes = engine::SceneManager::getInstance();
    scenes->stopAnimation();
    scenes->pause();
    // Finished means that the wait for the ad is over, not that the ad has closed; _adOnScreen
    // tracks that.
    _adFinished = true;
    _adOnScreen = true;
}

void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE type) {
    if (type != _adType) return;
    engine::SceneManager* scenes = engine::SceneManager::getInstance();
    scenes->startAnimation();
    scenes->resume();
    // If a check has already found the time up, closing falls to this handler; otherwise clearing
    // _adOnScreen lets the next check do it.
    if (_timeUp) {
        _taskDone();
    } else {
        _adOnScreen = false;
    }
}

void AdLoadingLayerBase::_timeCheckSchedule(float /*dt*/) {
    // Whole seconds only: the first second may end after any fraction of one.
    const auto elapsed = static_cast<float>(engine::WallClock::now().seconds - _startTime.seconds);
    if (elapsed >= _loadingMinTime && _adFinished) {
        _adLoadInTime();
    } else if (elapsed >= _loadingMaxTime) {
        _adLoadTimeOut();
    }
}

void AdLoadingLayerBase::_adLoadInTime() {
    if (_adOnScreen) {
        // The checks go on while the ad is up and merely set this flag again; onAdsCollapsed reads
        // it.
        _timeUp = true;
    } else {
        _taskDone();
    }
}

void AdLoadingLayerBase::_adLoadTimeOut() {
    if (_adOnScreen) {
        _timeUp = true;
    } else {
        _taskDone();
    }
}

void AdLoadingLayerBase::_taskDone() {
    // Stopped first, so that a later check cannot start a second closing step.
    stopTimeCheck();
    runAction(engine::CallStep::create([this] {
        // The callback is copied because it may itself take the layer off the scene, and onExit
        // would then clear the static function while it is still running.
        if (auto done = loadingDoneCallback) done();
        removeFromParent();
    }));
}
