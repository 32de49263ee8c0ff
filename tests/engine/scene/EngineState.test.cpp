/*
 * Checks that a reset returns the engine's shared state to its starting point. One test dirties
 * many subsystems at once, resets, and asks each for its initial value; the other fills the
 * texture and program caches and sees them emptied. The singletons are fetched before the reset
 * and used after it, so a reset has to clear these objects in place and not replace them.
 */
#include "engine/scene/EngineState.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/actions/MoveBy.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/TouchListener.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/FrameClock.h"
#include "support/Journal.h"
#include "support/PictureFiles.h"
#include "support/Recording.h"
#include "support/TempFolder.h"

namespace {

using engine::SceneManager;

class EngineStateTest : public testsupport::EngineFixture {};

TEST_F(EngineStateTest, ResetLeavesTheEngineAsInAFreshProcess) {
    SceneManager* manager = SceneManager::getInstance();
    manager->runWithScene(testsupport::Recording<engine::Scene>::create(journal, "home"));
    testsupport::step();
    // From here to the stopped animation, each call leaves a trace in a different part of the
    // engine, and the expectations after the reset look for those traces one by one.
    manager->getRunningScene()->runAction(engine::MoveBy::create(5, {1, 1}));
    manager->getEventDispatcher()->addFixedPriorityListener(engine::TouchListener::create(), -1);
    engine::PlatformInput::touchBegan(3, {1, 1});
    engine::Device::setAccelerometerEnabled(true);
    engine::AudioPlayer::getInstance()->playEffect("a.mp3");
    manager->pause();
    manager->stopAnimation();
    // Hooks stay for the life of the process, so the count lives on the heap.
    auto hooks = std::make_shared<int>(0);
    engine::EngineState::addResetHook([hooks] { ++*hooks; });
    // Discards what the scene wrote while entering, so the journal compares the reset's own
    // entries alone.
    journal.clear();

    engine::EngineState::reset();
    // The order matters: the scene leaves while still whole, then drops its actions and timers,
    // and is freed last.
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"home exit", "home cleanup", "home destroyed"}));
    EXPECT_EQ(*hooks, 1);
    EXPECT_EQ(manager->getRunningScene(), nullptr);
    EXPECT_TRUE(manager->getSceneStack().empty());
    EXPECT_EQ(manager->getGLView(), nullptr);
    EXPECT_EQ(manager->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_EQ(engine::PlatformInput::getActiveTouchCount(), 0u);
    EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
    EXPECT_TRUE(engine::AudioPlayer::getInstance()->getRecords().empty());
    EXPECT_FALSE(manager->isPaused());
    EXPECT_FALSE(manager->isAnimationStopped());
    EXPECT_EQ(manager->getFrameCount(), 0u);
}

TEST_F(EngineStateTest, ResetEmptiesTheTextureAndProgramCaches) {
    testsupport::TempFolder folder;
    testsupport::writePng(folder.at("a.png"), 1, 1, testsupport::PngKind::Rgb, {engine::Rgba(1, 2, 3, 255)});
    // Lets the short name "a.png" resolve to the picture just written into the temporary folder.
    engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::ProgramCache* programs = engine::ProgramCache::getInstance();
    ASSERT_NE(textures->load("a.png"), nullptr);
    programs->addProgram(engine::ShaderProgram::createWithSources(engine::kStandardVertexShader,
                                                                  engine::kColorFragmentShader),
                         "a game program");
    ASSERT_NE(programs->getProgram("a game program"), nullptr);

    engine::EngineState::reset();
    EXPECT_EQ(textures->size(), 0u);
    EXPECT_EQ(programs->getProgram("a game program"), nullptr);
    // Emptying the cache must not leave the engine without its built-in programs: the game's entry
    // is gone, while the textured program can still be fetched.
    EXPECT_NE(programs->getProgram(engine::ProgramCache::kTexturedProgram), nullptr) << "the engine's own come back";
}

}  // namespace
