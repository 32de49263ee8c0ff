// The engine's singletons exist once per process: the glue and the runner in an executable, the
// tests and the game library all reach the same scene manager, input, file lookup and log. A
// second copy linked into the executable would keep state of its own: a touch the runner injects
// would never reach the game.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "android/NativeStart.h"
#include "android/log.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/Device.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/Touch.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Application.h"
#include "engine/scene/EngineState.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

// Where a function of this process lives, as the dynamic linker sees it.
struct Origin {
    std::string file;
    std::string symbol;
};

Origin originOf(const void* code) {
    Dl_info info{};
    if (dladdr(code, &info) == 0) return {};
    return {info.dli_fname ? info.dli_fname : "", info.dli_sname ? info.dli_sname : ""};
}

template <typename Function>
const void* codeOf(Function* function) {
    return reinterpret_cast<const void*>(function);
}

// The game library as loaded in this process; the handle resolves names as the game binds them.
void* gameLibrary() {
    const Origin game = originOf(codeOf(&iceTreatsNativeStart));
    return dlopen(game.file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

class OneEngineCopyTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game = gameLibrary();
        ASSERT_NE(game, nullptr) << "the game library is not loaded";
    }
    void TearDown() override {
        if (game) dlclose(game);
        EngineFixture::TearDown();
    }

    // The function the game library calls under the name that `code` has here.
    void* asTheGameSeesIt(const void* code) const {
        const Origin origin = originOf(code);
        if (origin.symbol.empty()) return nullptr;
        return dlsym(game, origin.symbol.c_str());
    }

    void* game = nullptr;
};

TEST_F(OneEngineCopyTest, EverySingletonTheExecutableReachesIsTheGamesOwn) {
    struct Case {
        const char* name;
        const void* code;
    };
    const Case cases[] = {
        {"PlatformInput::touchBegan", codeOf(&engine::PlatformInput::touchBegan)},
        {"PlatformInput::getActiveTouchCount", codeOf(&engine::PlatformInput::getActiveTouchCount)},
        {"Touch::create", codeOf(&engine::Touch::create)},
        {"EngineState::reset", codeOf(&engine::EngineState::reset)},
        {"SceneManager::getInstance", codeOf(&engine::SceneManager::getInstance)},
        {"Application::getInstance", codeOf(&engine::Application::getInstance)},
        {"FileUtils::getInstance", codeOf(&engine::FileUtils::getInstance)},
        {"AudioPlayer::getInstance", codeOf(&engine::AudioPlayer::getInstance)},
        {"AutoreleasePool::getInstance", codeOf(&engine::AutoreleasePool::getInstance)},
        {"TextureCache::getInstance", codeOf(&engine::TextureCache::getInstance)},
        {"ProgramCache::getInstance", codeOf(&engine::ProgramCache::getInstance)},
        {"Device::getAccelerometerInterval", codeOf(&engine::Device::getAccelerometerInterval)},
        {"LogSink::write", codeOf(&engine::LogSink::write)},
        {"__android_log_print", codeOf(&__android_log_print)},
    };
    const std::string executable = originOf(codeOf(&gameLibrary)).file;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(originOf(c.code).file, executable) << "the executable holds a copy of its own";
        EXPECT_EQ(asTheGameSeesIt(c.code), c.code) << "the game binds another copy, or none";
    }
}

TEST_F(OneEngineCopyTest, InputTheRunnerInjectsIsSeenByTheGame) {
    using TouchCount = std::size_t (*)();
    // Code is not data the test could change: the const only comes from the symbol lookup.
    void* code = const_cast<void*>(asTheGameSeesIt(codeOf(&engine::PlatformInput::getActiveTouchCount)));
    const auto gameTouchCount = reinterpret_cast<TouchCount>(code);
    ASSERT_NE(gameTouchCount, nullptr) << "the game library reaches no input of its own";

    runScene();
    engine::PlatformInput::touchBegan(7, {320, 480});
    EXPECT_EQ(gameTouchCount(), 1u);
    engine::PlatformInput::touchEnded(7, {320, 480});
    EXPECT_EQ(gameTouchCount(), 0u);
}

}  // namespace
