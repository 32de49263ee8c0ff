#include "RunnerOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

RunnerOptions defaults() {
    RunnerOptions options;
    options.resourceRoot = "/build/game-resources";
    options.roadFile = "/project/roads/default.road";
    return options;
}

TEST(RunnerOptions, NoArgumentsKeepTheDefaults) {
    ParsedOptions parsed = parseRunnerOptions({}, defaults());
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.options.frameSize, engine::Size(720, 1280));
    EXPECT_EQ(parsed.options.resourceRoot, "/build/game-resources");
    EXPECT_EQ(parsed.options.roadFile, "/project/roads/default.road");
    EXPECT_EQ(parsed.options.outFolder, "shots");
    EXPECT_TRUE(parsed.options.writablePath.empty());
    EXPECT_FALSE(parsed.options.fixedStep);
    EXPECT_TRUE(parsed.options.javaSide);
    EXPECT_FALSE(parsed.options.help);
}

TEST(RunnerOptions, ReadsEveryOption) {
    ParsedOptions parsed = parseRunnerOptions({"--size", "768x1024", "--resources", "/art", "--writable", "/tmp/w",
                                               "--road", "a.road", "--out", "out dir", "--fixed-step", "--no-java",
                                               "--help"},
                                              defaults());
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.frameSize, engine::Size(768, 1024));
    EXPECT_EQ(parsed.options.resourceRoot, "/art");
    EXPECT_EQ(parsed.options.writablePath, "/tmp/w");
    EXPECT_EQ(parsed.options.roadFile, "a.road");
    EXPECT_EQ(parsed.options.outFolder, "out dir");
    EXPECT_TRUE(parsed.options.fixedStep);
    EXPECT_FALSE(parsed.options.javaSide);
    EXPECT_TRUE(parsed.options.help);
}

TEST(RunnerOptions, RefusesWhatItCannotRead) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--speed", "2"}, "unknown option '--speed' (see --help)"},
        {{"road.txt"}, "unknown option 'road.txt'"},
        {{"--road"}, "--road needs a value"},
        {{"--out", ""}, "--out needs a value"},
        {{"--size", "720"}, "--size wants WIDTHxHEIGHT in pixels, like 720x1280; got '720'"},
        {{"--size", "0x1280"}, "got '0x1280'"},
        {{"--size", "720x-1"}, "got '720x-1'"},
        {{"--size", "720X1280"}, "got '720X1280'"},
        {{"--size", "x1280"}, "got 'x1280'"},
        {{"--size", "999999x2"}, "got '999999x2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ParsedOptions parsed = parseRunnerOptions(c.arguments, defaults());
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

TEST(RunnerOptions, TheUsageListsTheOptionsWithTheirDefaultsAndTheSteps) {
    const std::string usage = runnerUsage(defaults());
    for (const char* text : {"--size WxH", "(default 720x1280)", "--resources DIR", "/build/game-resources",
                             "--writable DIR", "--road FILE", "/project/roads/default.road", "--out DIR",
                             "(default shots)", "--help", "tap-image NAME", "shot NAME"}) {
        EXPECT_NE(usage.find(text), std::string::npos) << text;
    }
}

}  // namespace
