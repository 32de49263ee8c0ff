#include "App/IceTreatsApplication.h"

#include "App/AppManager.h"
#include "App/SearchPaths.h"
#include "App/ZoVisibleRect.h"
#include "Scene/HomeScene.h"
#include "Services/Ads/AdsManager.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/GLView.h"
#include "engine/scene/SceneManager.h"

namespace {

// The scene the game opens on.
using FirstScene = HomeScene;
constexpr const char* kFirstSceneName = "HomeScene";

// The portrait space every scene is laid out in, centred on screens of other shapes.
constexpr engine::Size kDesignSize{640.0f, 960.0f};

// Where the banner goes, in the Java side's layout code.
constexpr auto kBannerLayout = static_cast<LAYOUT_TYPE>(167);

}  // namespace

const char* IceTreatsApplication::getFirstSceneName() { return kFirstSceneName; }

bool IceTreatsApplication::onLaunchFinished() {
    engine::SceneManager* sceneManager = engine::SceneManager::getInstance();
    // A view the platform made already stays, title and all.
    if (!sceneManager->getGLView()) sceneManager->setGLView(engine::GLView::create("My Game"));

    namespaceZo::ZoVisibleRect::setupVisibleRect(sceneManager->getGLView()->getFrameSize(), kDesignSize);
    engine::log(">>>>\n%s\n", engine::FileUtils::getInstance()->getWritablePath().c_str());
    setupSearchPaths();

    sceneManager->runWithScene(BaseScene::createScene<FirstScene>(false));

    AdsManager::getInstance()->preloadAllAds();
    AdsManager::getInstance()->setLayoutBanner(kBannerLayout);
    AppManager::getInstance()->requestBannerAd();
    AppManager::getInstance()->setBannerAdVisible(false);
    return true;
}

void IceTreatsApplication::onEnterBackground() {
    engine::SceneManager::getInstance()->stopAnimation();
    engine::AudioPlayer::getInstance()->pauseBackgroundMusic();
}

void IceTreatsApplication::onEnterForeground() {
    engine::SceneManager::getInstance()->startAnimation();
    engine::AudioPlayer::getInstance()->resumeBackgroundMusic();
    AppManager::getInstance()->requestFullScreenAd();
}
