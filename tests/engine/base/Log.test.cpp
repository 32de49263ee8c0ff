/*
 * Writes messages through the engine's log, its assertion macro and the Android log functions, and
 * checks the records that arrive. A LogCapture gathers records while it is in scope, and an
 * observer set on the sink sees them as well. The sink is shared by the process, so a test that
 * changes its observer or echo has to put them back.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include "android/log.h"
#include "support/LogCapture.h"

namespace {

using engine::LogPriority;

TEST(Log, EachCallIsOneRecordExactlyAsFormatted) {
    testsupport::LogCapture log;
    engine::log(">>>>\n%s\n", "/tmp/writable/");
    engine::log("KQ: is show banner ads?%d", 1);
    engine::log("%f", 0.5);
    engine::log("OpenGL error 0x%04X in %s %s %d\n", 0x502u, "Scribble.cpp", "setBrushShader", 42);

    ASSERT_EQ(log.records().size(), 4u);
    EXPECT_EQ(log.records()[0].text, ">>>>\n/tmp/writable/\n");
    EXPECT_EQ(log.records()[1].text, "KQ: is show banner ads?1");
    EXPECT_EQ(log.records()[2].text, "0.500000");
    EXPECT_EQ(log.records()[3].text, "OpenGL error 0x0502 in Scribble.cpp setBrushShader 42\n");
    EXPECT_EQ(engine::format("%s %d", "AdLoadingLayerBase.cpp", 2722), "AdLoadingLayerBase.cpp 2722");
}

TEST(Log, ANullFormatGivesAnEmptyRecord) {
    testsupport::LogCapture log;
    const char* missingText = nullptr;
    // A null format is undefined for the printf family; here it yields an empty text, and the call
    // still leaves a record.
    engine::log(missingText, 0);
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].text, "");
    EXPECT_EQ(engine::format(missingText, 0), "");
}

TEST(Log, AFailedAssertionLogsTwoLinesAndCarriesOn) {
    testsupport::LogCapture log;
    bool carriedOn = false;
    // A failed assertion only logs, so the lines after it run.
    ENGINE_ASSERT(1 + 1 == 3, "container must not be nil!");
    ENGINE_ASSERT(true, "never logged");
    ENGINE_ASSERT(false, "");
    carriedOn = true;

    // Two failed assertions give two records each and the true one gives none, so index 2 begins
    // the second failure.
    ASSERT_EQ(log.records().size(), 4u);
    EXPECT_EQ(log.records()[0].text, "Assert failed: container must not be nil!");
    EXPECT_NE(log.records()[1].text.find(" function:"), std::string::npos);
    EXPECT_NE(log.records()[1].text.find(" line:"), std::string::npos);
    EXPECT_EQ(log.records()[1].priority, LogPriority::Error);
    EXPECT_EQ(log.records()[2].text, "Assert failed: ");
    EXPECT_TRUE(carriedOn);
}

TEST(Log, AnObserverSeesEveryRecordCapturedOrNot) {
    std::vector<std::string> seen;
    // The observer refers to a local vector and must be removed before the test returns.
    engine::LogSink::setObserver([&seen](const engine::LogRecord& record) { seen.push_back(record.tag + ": " + record.text); });
    engine::LogSink::setEcho(false);
    engine::log("not captured");
    {
        testsupport::LogCapture log;
        ENGINE_ASSERT(false, "seen too");
        EXPECT_EQ(log.records().size(), 2u) << "capture goes on as ever";
    }
    engine::LogSink::setObserver({});
    engine::log("after the observer went");
    engine::LogSink::setEcho(true);
    // One plain message and the two lines of the assertion; the message logged after the observer
    // was removed is not among them.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "engine: not captured");
    EXPECT_EQ(seen[1], "engine: Assert failed: seen too");
    // Searching backwards from position 0 tests for a prefix; the rest of this line depends on
    // where the assertion stands.
    EXPECT_EQ(seen[2].rfind("engine assert: ", 0), 0u);
}

TEST(Log, TheAndroidLogSharesTheSinkWithPriorityAndTag) {
    testsupport::LogCapture log;
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", "nativeInit");
    __android_log_write(ANDROID_LOG_ERROR, "from jni", "JNI get Java method show Failed!");
    ASSERT_EQ(log.records().size(), 2u);
    EXPECT_EQ(log.records()[0].tag, "main");
    EXPECT_EQ(log.records()[0].priority, LogPriority::Debug);
    EXPECT_EQ(log.records()[0].text, "nativeInit");
    EXPECT_EQ(log.records()[1].tag, "from jni");
    EXPECT_EQ(log.records()[1].priority, LogPriority::Error);
}

}  // namespace
