/*
 * Drives a PlatformGlue by hand and checks what reaches the engine: frames, time, tilt and the
 * background and foreground hooks. A fixed-step run turns seconds into frames of 1/60 s, and the
 * expected counts and timestamps below follow from that. The glue and the tests meet in the
 * engine's singletons: the glue advances the scene manager, whose frame count and event dispatcher
 * the tests read or listen to. The last test builds glues of its own, because the resource root
 * and manifest are given at construction.
 */
#include "android/PlatformGlue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/events/AccelerationListener.h"
#include "engine/events/Device.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using android::FramePacing;
using android::PlatformGlue;
using Lines = std::vector<std::string>;

// Frames are driven by the glue; the game is never launched here.
class PlatformGlueTest : public testsupport::EngineFixture {
protected:
    // The count runs on across calls, so tests compare it with a value taken beforehand instead of
    // expecting an absolute number.
    std::uint64_t frames() const { return engine::SceneManager::getInstance()->getFrameCount(); }

    PlatformGlue glue{android::GlueConfig{}};
};

TEST_F(PlatformGlueTest, AFixedStepRunIsWholeFramesOfTheAnimationInterval) {
    struct Case {
        double seconds;
        int frames;
    };
    // A part of a frame is rounded up: 0.51 s is 30.6 intervals and gives 31 frames, while 0.5 s
    // is exactly 30 and must not gain one through floating-point error.
    for (const Case c : {Case{0.0, 0}, Case{1.0 / 60.0, 1}, Case{0.5, 30}, Case{1.0, 60}, Case{0.51, 31}}) {
        SCOPED_TRACE(c.seconds);
        const std::uint64_t before = frames();
        EXPECT_EQ(glue.run(c.seconds), c.frames);
        EXPECT_EQ(frames() - before, static_cast<std::uint64_t>(c.frames));
    }
}

TEST_F(PlatformGlueTest, InputBetweenFramesSeesTheTimeGoneSoFar) {
    std::vector<double> seen;
    // The callback runs before its frame, so 0.05 s, which is three frames, reports 0, 1/60 and
    // 2/60 and never the full 0.05.
    glue.run(0.05, FramePacing::FixedStep, [&](double elapsed) { seen.push_back(elapsed); });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_DOUBLE_EQ(seen[0], 0.0);
    EXPECT_NEAR(seen[1], 1.0 / 60.0, 1e-6);
    EXPECT_NEAR(seen[2], 2.0 / 60.0, 1e-6);
}

TEST_F(PlatformGlueTest, TheFrameObserverHearsEveryFrameAfterItRan) {
    std::vector<std::uint64_t> framesSeen;
    glue.setFrameObserver([&] { framesSeen.push_back(frames()); });
    const std::uint64_t before = frames();
    glue.frame();
    glue.run(0.05);
    // One single frame plus three from the run make four entries. The first is already before + 1,
    // which shows that the observer is called once the frame has been counted.
    EXPECT_EQ(framesSeen, (std::vector<std::uint64_t>{before + 1, before + 2, before + 3, before + 4}));

    // An empty function takes the observer away; the fifth frame then runs without adding an
    // entry.
    glue.setFrameObserver({});
    glue.frame();
    EXPECT_EQ(framesSeen.size(), 4u);
}

TEST_F(PlatformGlueTest, AHeldTiltReachesTheGameEveryAccelerometerInterval) {
    engine::Scene* scene = runScene();
    Lines samples;
    engine::SceneManager::getInstance()->getEventDispatcher()->addSceneGraphListener(
        engine::AccelerationListener::create([&](const engine::Acceleration& a, engine::Event*) {
            samples.push_back(engine::format("%.1f at %.3f", a.x, a.timestampSeconds));
        }),
        scene);
    engine::Device::setAccelerometerEnabled(true);
    engine::Device::setAccelerometerInterval(0.1f);

    glue.run(0.2);
    EXPECT_TRUE(samples.empty()) << "no tilt is held yet";
    glue.holdTilt(0.5, 0, -1);
    glue.run(0.25);
    // The first 12 frames end at 0.2 s, and the tilt held there is delivered at once. The next
    // 0.25 s runs to 0.45, which leaves room for samples at 0.3 and 0.4 but not at 0.5.
    EXPECT_EQ(samples, (Lines{"0.5 at 0.200", "0.5 at 0.300", "0.5 at 0.400"}));

    samples.clear();
    // The tilt is still held here, so the silence that follows comes from the switch alone.
    engine::Device::setAccelerometerEnabled(false);
    glue.run(0.3);
    EXPECT_TRUE(samples.empty()) << "the switch is off";
}

// Stands in for the game's application object and writes down its hooks.
class RecordingApplication : public engine::Application {
public:
    bool onLaunchFinished() override { return true; }
    void onEnterBackground() override { hooks.push_back("background"); }
    void onEnterForeground() override { hooks.push_back("foreground"); }
    Lines hooks;
};

TEST_F(PlatformGlueTest, BackgroundAndForegroundReachTheApplicationOnlyWhenTheyChange) {
    ASSERT_FALSE(PlatformGlue::isNativeSideStarted()) << "this program never starts the game";
    RecordingApplication application;
    // A new glue already counts as being in the foreground, so this call must leave no hook
    // behind. The repeated calls below must not add one either.
    glue.enterForeground();
    glue.enterBackground();
    glue.enterBackground();
    EXPECT_TRUE(glue.isInBackground());
    glue.enterForeground();
    glue.enterForeground();
    EXPECT_FALSE(glue.isInBackground());
    EXPECT_EQ(application.hooks, (Lines{"background", "foreground"}));
}

TEST_F(PlatformGlueTest, NoTiltReachesTheGameInTheBackground) {
    engine::Scene* scene = runScene();
    int samples = 0;
    engine::SceneManager::getInstance()->getEventDispatcher()->addSceneGraphListener(
        engine::AccelerationListener::create([&](const engine::Acceleration&, engine::Event*) { ++samples; }), scene);
    engine::Device::setAccelerometerEnabled(true);
    glue.holdTilt(0, 0, -1);
    glue.enterBackground();
    glue.run(0.5);
    EXPECT_EQ(samples, 0);
    glue.enterForeground();
    glue.run(0.05);
    // No interval is set in this test, and 0.05 s is three frames, so a sample arrives on every
    // frame. The half second spent in the background is not made up for afterwards.
    EXPECT_EQ(samples, 3);
}

TEST_F(PlatformGlueTest, ALaunchRefusesAResourceRootThatFailsItsManifestAndStartsNothing) {
    testsupport::TempFolder folder;
    // Only the first of the three listed files exists, so the other two must be reported, in
    // manifest order and as folder/name relative to the root.
    folder.write("root/sounds/click.mp3", "ID3 and silence");
    const std::string manifest =
        folder.write("manifest.tsv",
                     "# name folder kind width height look colour pixels use\n"
                     "click.mp3\tsounds\tmp3\t-\t-\tsilent\t-\t-\tevery button\n"
                     "btn_next.png\tresource/ui/public\tpng\t90\t90\tpanel\thash\t-\tthe next button\n"
                     "title.mp3\tsounds\tmp3\t-\t-\tsilent\t-\t-\tthe title music\n");
    struct Case {
        std::string manifest;
        Lines problems;
    };
    const Case cases[] = {
        {manifest, {"resource/ui/public/btn_next.png: missing", "sounds/title.mp3: missing"}},
        {folder.at("none.tsv"), {folder.at("none.tsv") + ": cannot be read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manifest);
        android::GlueConfig config;
        config.resourceRoot = folder.at("root");
        config.resourceManifest = c.manifest;
        PlatformGlue refusing(config);
        EXPECT_FALSE(refusing.launch());
        EXPECT_EQ(refusing.getResourceProblems(), c.problems);
        EXPECT_FALSE(PlatformGlue::isNativeSideStarted());
    }
}

}  // namespace
