#pragma once

#include <gtest/gtest.h>

#include "engine/math/Size.h"
#include "support/Journal.h"
#include "support/LogCapture.h"

namespace engine {
class Scene;
}

namespace testsupport {

// The base of engine and game tests: every case starts from a freshly reset engine with a
// 640 x 960 view (window = design = frame), drawing off, the time of day following the frames
// (support/FrameClock.h) and the log captured quietly.
// Derive with TEST_F, or from it for a fixture of your own. The journal outlives the reset at
// the end of the case, so nodes that write into it may live until then.
//
//   TEST_F(MyTest, ButtonCloses) {
//       engine::Scene* scene = runScene();        // running after one frame
//       ... build on scene ...
//       testsupport::tap({320, 480});             // support/TouchInput.h
//       testsupport::advance(0.5);                // support/FrameClock.h: 30 frames
//       EXPECT_TRUE(log.contains("Assert failed:"));
//   }
class EngineFixture : public ::testing::Test {
protected:
    static constexpr engine::Size kWindowSize{640.0f, 960.0f};

    void SetUp() override;
    void TearDown() override;

    // Runs `scene` (a fresh empty scene when null) as the first scene and runs one frame, so
    // that it is running when this returns.
    engine::Scene* runScene(engine::Scene* scene = nullptr);

    LogCapture log;
    Journal journal;
};

}  // namespace testsupport
