#include "android/NativeStart.h"

#include <gtest/gtest.h>

#include <vector>

#include "App/IceTreatsApplication.h"
#include "android/PlatformGlue.h"
#include "engine/base/Log.h"
#include "support/LogCapture.h"

namespace {

std::vector<engine::LogRecord> s_recordsOfTheStart;

// The native side starts once per process, before anything else of the game, as when a device
// loads the library; what it logged is kept for the test below.
class NativeSideStart : public ::testing::Environment {
public:
    void SetUp() override {
        testsupport::LogCapture log;
        ASSERT_TRUE(android::PlatformGlue::startNativeSide());
        s_recordsOfTheStart = log.records();
    }
};

[[maybe_unused]] const auto* const s_nativeSideStart = ::testing::AddGlobalTestEnvironment(new NativeSideStart);

TEST(NativeStart, LogsItsNameUnderMainAtDebugPriorityAndMakesTheApplication) {
    ASSERT_EQ(s_recordsOfTheStart.size(), 1u);
    const engine::LogRecord& record = s_recordsOfTheStart.front();
    EXPECT_EQ(record.priority, engine::LogPriority::Debug);
    EXPECT_EQ(record.tag, "main");
    EXPECT_EQ(record.text, "iceTreatsNativeStart");
    EXPECT_NE(dynamic_cast<IceTreatsApplication*>(engine::Application::getInstance()), nullptr);
}

TEST(NativeStart, RunsOncePerProcess) {
    engine::Application* application = engine::Application::getInstance();
    testsupport::LogCapture log;
    EXPECT_FALSE(android::PlatformGlue::startNativeSide());
    EXPECT_TRUE(android::PlatformGlue::isNativeSideStarted());
    EXPECT_EQ(engine::Application::getInstance(), application);
    EXPECT_TRUE(log.records().empty());
}

}  // namespace
