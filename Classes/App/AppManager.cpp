/*
 * Carries choices and sprites between scenes in one lazily made object, and passes sound and ad
 * requests on to the audio player and the ads code. The sprite setters share storeSprite(), which
 * the destructor also uses to let go of what is held. The play methods check the sound switch
 * first; pausing and stopping a loop do not, so a running loop can still be silenced once the
 * switch is off. Both loading-ad requests meet in requestLoadingAd(), which carries the banner
 * flag across the loading layer.
 */
#include "App/AppManager.h"

#include <new>

#include "Module/AdsLoading/AdsLoadingLayer.h"
#include "Services/Ads/AdsManager.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

AppManager* AppManager::s_instance = nullptr;

AppManager* AppManager::getInstance() {
    if (!s_instance) {
        // With nothrow a failed allocation gives null instead of an exception; s_instance then
        // stays null and the next call tries again.
        s_instance = new (std::nothrow) AppManager();
        if (s_instance) s_instance->setIsOpenSound(true);
    }
    return s_instance;
}

void AppManager::resetInstance() {
    delete s_instance;
    s_instance = nullptr;
}

AppManager::~AppManager() {
    // The list holds addresses of the members, so storeSprite() empties the slots themselves. A
    // new sprite member must be added here too, or its reference is never given back.
    for (engine::Sprite** slot : {&_icePopSprite, &_icePopEatSprite, &_iceCreamEatSprite, &_slushySprite,
                                  &_slushyEatSprite, &_slushyDecorationSprite}) {
        storeSprite(*slot, nullptr);
    }
}

void AppManager::storeSprite(engine::Sprite*& slot, engine::Sprite* sprite) {
    if (slot == sprite) return;
    // Retain comes before release: if the old sprite holds the last reference to the new one, say
    // as its parent, releasing first could destroy the sprite about to be stored.
    if (sprite) sprite->retain();
    if (slot) slot->release();
    slot = sprite;
}

void AppManager::setIcePopSprite(engine::Sprite* sprite) { storeSprite(_icePopSprite, sprite); }
void AppManager::setIcePopEatSprite(engine::Sprite* sprite) { storeSprite(_icePopEatSprite, sprite); }
void AppManager::setIceCreamEatSprite(engine::Sprite* sprite) { storeSprite(_iceCreamEatSprite, sprite); }
void AppManager::setSlushySprite(engine::Sprite* sprite) { storeSprite(_slushySprite, sprite); }
void AppManager::setSlushyEatSprite(engine::Sprite* sprite) { storeSprite(_slushyEatSprite, sprite); }
void AppManager::setSlushyDecorationSprite(engine::Sprite* sprite) { storeSprite(_slushyDecorationSprite, sprite); }

void AppManager::playEffect(const std::string& file) {
    if (!getIsOpenSound()) return;
    engine::AudioPlayer::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void AppManager::playBgm(const std::string& file) {
    if (!getIsOpenSound()) return;
    engine::AudioPlayer::getInstance()->playBackgroundMusic(file, true);
}

void AppManager::playLoopEffect(const std::string& file) {
    if (!getIsOpenSound()) return;
    engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
    const auto remembered = _loopEffectIds.find(file);
    if (remembered != _loopEffectIds.end()) {
        // A paused loop is still in the map, so the same playback goes on here; after
        // stopLoopEffect() the entry is gone and the file starts anew below.
        audio->resumeEffect(remembered->second);
        return;
    }
    _loopEffectIds[file] = audio->playEffect(file, true, 1.0f, 0.0f, 1.0f);
}

void AppManager::pauseLoopEffect(const std::string& file) {
    const auto remembered = _loopEffectIds.find(file);
    if (remembered == _loopEffectIds.end()) return;
    engine::AudioPlayer::getInstance()->pauseEffect(remembered->second);
}

void AppManager::stopLoopEffect(const std::string& file) {
    const auto remembered = _loopEffectIds.find(file);
    if (remembered == _loopEffectIds.end()) return;
    engine::AudioPlayer::getInstance()->stopEffect(remembered->second);
    _loopEffectIds.erase(remembered);
}

void AppManager::requestBannerAd() { AdsManager::getInstance()->showAds(ADS_TYPE_BANNER); }

void AppManager::setBannerAdVisible(bool visible) {
    _isBannerAdVisible = visible;
    engine::log("KQ: set shown banner ads?%d", visible ? 1 : 0);
}

void AppManager::requestFullScreenAd() { requestLoadingAd(false); }

void AppManager::requestCrossPromoAd() { requestLoadingAd(true); }

void AppManager::requestLoadingAd(bool crossPromo) {
    // Read now, because the flag can change while the layer is up: if it is true here and set to
    // false meanwhile, the callback puts true back.
    const bool bannerWasVisible = _isBannerAdVisible;
    // The newest request's callback replaces an older one. The manager lives as long as the
    // process; it is looked up when the layer is done.
    AdLoadingLayerBase::loadingDoneCallback = [bannerWasVisible] {
        engine::log("KQ: is show banner ads?%d", bannerWasVisible ? 1 : 0);
        AppManager::getInstance()->setBannerAdVisible(bannerWasVisible);
    };
    AdLoadingLayerBase::showLoading<AdsLoadingLayer>(crossPromo, nullptr, 0);
}
