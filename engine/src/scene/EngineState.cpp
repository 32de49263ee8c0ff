#include "engine/scene/EngineState.h"

#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/events/Device.h"
#include "engine/events/PlatformInput.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ParticleConfigCache.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GLView.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

std::vector<std::function<void()>>& resetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void EngineState::reset() {
    // Objects made since the last frame go first, so that nothing the game dropped outlives the reset.
    AutoreleasePool::getInstance().drain();
    SceneManager::getInstance()->reset();
    PlatformInput::reset();
    Device::reset();
    GLView::setDefaultFrameSize(GLView::kStandardFrameSize);
    WallClock::setSource({});
    AudioPlayer::getInstance()->reset();
    FileUtils::getInstance()->reset();
    // The scenes are gone, so the cached pictures, particle lists and the game's programs go with them.
    AutoreleasePool::getInstance().drain();
    TextureCache::getInstance()->removeAllTextures();
    ParticleConfigCache::getInstance()->removeAll();
    ProgramCache::getInstance()->reset();
    for (const auto& hook : resetHooks()) hook();
    AutoreleasePool::getInstance().drain();
    LogSink::clear();
}

void EngineState::addResetHook(std::function<void()> hook) {
    if (hook) resetHooks().push_back(std::move(hook));
}

}  // namespace engine
