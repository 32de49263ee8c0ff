/*
 * Hands argument lists, without the program's name, to parseRunnerOptions together with a set of
 * defaults, and checks the options or the error that come back. Accepted lists are asked for ok()
 * before their options are trusted in detail; refused ones are judged by a piece of their error
 * text. The usage text is built from the same defaults, so the paths set here must show up in it.
 */
#include "RunnerOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets just the two paths. The other values the tests expect, such as 720 x 1280 and shots, are
// there without being set here.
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
    EXPECT_TRUE(parsed.options.drawScreen);
    EXPECT_FALSE(parsed.options.monkeySeed);
    EXPECT_TRUE(parsed.options.javaSide);
    EXPECT_FALSE(parsed.options.help);
}

TEST(RunnerOptions, ReadsEveryOption) {
    // The value "out dir" is one argument and must stay whole despite its space. --help does not
    // make the parse fail or drop the options read before it.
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

TEST(RunnerOptions, TheMonkeyPlaysAtTheFixedStepAsManyEventsAsAsked) {
    // The seed is 2^64 - 1, the largest that 64 bits hold; one more is among the refused cases
    // below.
    ParsedOptions parsed = parseRunnerOptions({"--monkey", "18446744073709551615", "--events", "250", "--no-drawing"},
                                              defaults());
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.monkeySeed, 18446744073709551615u);
    EXPECT_EQ(parsed.options.monkeyEvents, 250);
    // The arguments hold no --fixed-step: asking for the monkey turns it on.
    EXPECT_TRUE(parsed.options.fixedStep) << "so that its road replays what it played";
    EXPECT_FALSE(parsed.options.drawScreen);
    // Without --events the monkey plays 1000 of them, and 0 is a seed like others.
    EXPECT_EQ(parseRunnerOptions({"--monkey", "0"}, defaults()).options.monkeyEvents, 1000);
}

TEST(RunnerOptions, ARoadPlaysOnceUnlessAskedForRounds) {
    EXPECT_EQ(parseRunnerOptions({}, defaults()).options.rounds, 1);
    ParsedOptions parsed = parseRunnerOptions({"--road", "soak.road", "--rounds", "10"}, defaults());
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.rounds, 10);
}

TEST(RunnerOptions, RefusesWhatItCannotRead) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // The cases go from unknown names and absent values, where an empty value counts as absent, to
    // numbers out of range or not whole, and then to options that do not go together. For --rounds
    // both sides of the range are tried: 0 and 10001 are refused where 1 to 10000 are allowed. 1e3
    // must be refused and not read as 1.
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
        {{"--monkey", "-1"}, "--monkey wants a seed, a whole number like 7; got '-1'"},
        {{"--monkey", "18446744073709551616"}, "--monkey wants a seed"},
        {{"--monkey", "7", "--events", "0"}, "--events wants a whole number from 1 to 100000000; got '0'"},
        {{"--monkey", "7", "--events", "1e3"}, "--events wants a whole number"},
        {{"--events", "10"}, "--events goes with --monkey SEED"},
        {{"--monkey", "7", "--road", "a.road"}, "--monkey plays events of its own: it takes no --road"},
        {{"--rounds", "0"}, "--rounds wants a whole number from 1 to 10000; got '0'"},
        {{"--rounds", "10001"}, "--rounds wants a whole number from 1 to 10000; got '10001'"},
        {{"--monkey", "7", "--rounds", "2"}, "--rounds plays a road: it does not go with --monkey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ParsedOptions parsed = parseRunnerOptions(c.arguments, defaults());
        // Arguments accepted by mistake fail here too: an empty error contains none of the texts.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

TEST(RunnerOptions, TheUsageListsTheOptionsWithTheirDefaultsAndTheSteps) {
    const std::string usage = runnerUsage(defaults());
    // The two paths come from defaults(), so they show that the usage prints the defaults it was
    // given and not fixed text.
    for (const char* text : {"--size WxH", "(default 720x1280)", "--resources DIR", "/build/game-resources",
                             "--writable DIR", "--road FILE", "/project/roads/default.road", "--out DIR",
                             "(default shots)", "--no-drawing", "--monkey SEED", "--events N", "(default 1000)",
                             "--rounds N", "--help", "tap-image NAME", "shot NAME", "down FINGER X Y"}) {
        EXPECT_NE(usage.find(text), std::string::npos) << text;
    }
}

}  // namespace
