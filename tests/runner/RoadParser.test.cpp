#include "RoadParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = RoadStep::Kind;

ParsedRoad parse(const std::string& text) { return parseRoad(text, "test.road"); }

TEST(RoadParser, ReadsEveryStepWithItsArguments) {
    struct Case {
        const char* line;
        Kind kind;
        engine::Vec2 from;
        engine::Vec2 to;
        double seconds;
        double tilt[3];
        const char* name;
        const char* toName = "";
        const char* answer = "";
    };
    const Case cases[] = {
        {"tap 320 480", Kind::Tap, {320, 480}, {}, 0, {}, ""},
        {"tap -5.5 1e2", Kind::Tap, {-5.5f, 100}, {}, 0, {}, ""},
        {"drag 100 200 300 400 0.5", Kind::Drag, {100, 200}, {300, 400}, 0.5, {}, ""},
        {"drag 1 2 3 4 0", Kind::Drag, {1, 2}, {3, 4}, 0, {}, ""},
        {"tap-image btn_next.png", Kind::TapImage, {}, {}, 0, {}, "btn_next.png"},
        {"tap-image   a picture.png  ", Kind::TapImage, {}, {}, 0, {}, "a picture.png"},
        {"drag-image fruit2.png lid.png 1.5", Kind::DragImage, {}, {}, 1.5, {}, "fruit2.png", "lid.png"},
        {"wait 2.25", Kind::Wait, {}, {}, 2.25, {}, ""},
        {"wait 3600", Kind::Wait, {}, {}, 3600, {}, ""},
        {"back", Kind::Back, {}, {}, 0, {}, ""},
        {"tilt 0.5 -0.25 -1", Kind::Tilt, {}, {}, 0, {0.5, -0.25, -1}, ""},
        {"background", Kind::Background, {}, {}, 0, {}, ""},
        {"foreground", Kind::Foreground, {}, {}, 0, {}, ""},
        {"shot home_720x1280", Kind::Shot, {}, {}, 0, {}, "home_720x1280"},
        {"\t  shot first.scene  # a trailing comment", Kind::Shot, {}, {}, 0, {}, "first.scene"},
        {"treat icepop", Kind::Treat, {}, {}, 0, {}, "icepop"},
        {"treat slushy  # drunk", Kind::Treat, {}, {}, 0, {}, "slushy"},
        {"open IcePopMixJuice", Kind::Open, {}, {}, 0, {}, "IcePopMixJuice"},
        {"open IcePopFroozen", Kind::Open, {}, {}, 0, {}, "IcePopFroozen"},
        {"ad interstitial ready", Kind::Ad, {}, {}, 1, {}, "interstitial", "", "ready"},
        {"ad crosspromo ready 2.5", Kind::Ad, {}, {}, 2.5, {}, "crosspromo", "", "ready"},
        {"ad rewarded late 3", Kind::Ad, {}, {}, 3, {}, "rewarded", "", "late"},
        {"ad interstitial none", Kind::Ad, {}, {}, 0, {}, "interstitial", "", "none"},
        {"ad crosspromo fail", Kind::Ad, {}, {}, 0, {}, "crosspromo", "", "fail"},
        {"permission refuse", Kind::Permission, {}, {}, 0, {}, "", "", "refuse"},
        {"permission grant", Kind::Permission, {}, {}, 0, {}, "", "", "grant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedRoad road = parse(c.line);
        ASSERT_TRUE(road.ok()) << road.errors.front().toString();
        ASSERT_EQ(road.steps.size(), 1u);
        const RoadStep& step = road.steps.front();
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.line, 1);
        EXPECT_EQ(step.from, c.from);
        EXPECT_EQ(step.to, c.to);
        EXPECT_DOUBLE_EQ(step.seconds, c.seconds);
        EXPECT_DOUBLE_EQ(step.tiltX, c.tilt[0]);
        EXPECT_DOUBLE_EQ(step.tiltY, c.tilt[1]);
        EXPECT_DOUBLE_EQ(step.tiltZ, c.tilt[2]);
        EXPECT_EQ(step.name, c.name);
        EXPECT_EQ(step.toName, c.toName);
        EXPECT_EQ(step.answer, c.answer);
    }
}

TEST(RoadParser, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    ParsedRoad road = parse("# the first scene\n\n   \nshot first\r\n  # waiting\nwait 1 # one second\nback");
    ASSERT_TRUE(road.ok());
    ASSERT_EQ(road.steps.size(), 3u);
    EXPECT_EQ(road.steps[0].line, 4);
    EXPECT_EQ(road.steps[1].line, 6);
    EXPECT_DOUBLE_EQ(road.steps[1].seconds, 1.0);
    EXPECT_EQ(road.steps[2].line, 7);
}

TEST(RoadParser, AHashInsideAWordIsNoComment) {
    ParsedRoad road = parse("tap-image cup#2.png");
    ASSERT_TRUE(road.ok());
    EXPECT_EQ(road.steps.front().name, "cup#2.png");
}

TEST(RoadParser, ReportsEveryBadLineWithFileLineAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"jump 1 2", "unknown step 'jump' (steps: tap, drag, tap-image, drag-image, wait, back, tilt, background, foreground, shot, treat, ad, permission, open)"},
        {"Tap 1 2", "unknown step 'Tap'"},
        {"tap 1", "tap takes 2 numbers, got 1: tap X Y"},
        {"tap 1 2 3", "tap takes 2 numbers, got 3: tap X Y"},
        {"tap x 2", "'x' is not a number: tap X Y"},
        {"tap 1,5 2", "'1,5' is not a number"},
        {"tap inf 2", "'inf' is not a number"},
        {"tap 0x10 2", "'0x10' is not a number"},
        {"tap 1e999 2", "'1e999' is not a number"},
        {"drag 1 2 3 4", "drag takes 5 numbers, got 4: drag X1 Y1 X2 Y2 SECONDS"},
        {"drag 1 2 3 4 -1", "SECONDS may not be negative: drag X1 Y1 X2 Y2 SECONDS"},
        {"wait", "wait takes 1 number, got 0: wait SECONDS"},
        {"wait -0.5", "SECONDS may not be negative: wait SECONDS"},
        {"wait 10000000000", "SECONDS may be at most 3600 (one hour): wait SECONDS"},
        {"wait 3600.5", "SECONDS may be at most 3600 (one hour): wait SECONDS"},
        {"drag 1 2 3 4 1e5", "SECONDS may be at most 3600 (one hour): drag X1 Y1 X2 Y2 SECONDS"},
        {"back now", "back takes nothing, got 1: back"},
        {"tilt 0 0", "tilt takes 3 numbers, got 2: tilt X Y Z"},
        {"tap-image", "tap-image needs a picture name: tap-image NAME"},
        {"tap-image # only a comment", "tap-image needs a picture name"},
        {"drag-image a.png b.png", "drag-image takes two picture names and the seconds: drag-image FROM TO SECONDS"},
        {"drag-image a.png b.png c.png", "drag-image takes two picture names and the seconds"},
        {"drag-image a.png b c.png 1", "drag-image takes two picture names and the seconds"},
        {"drag-image a.png b.png -1", "SECONDS may not be negative: drag-image FROM TO SECONDS"},
        {"shot", "shot takes one name: shot NAME"},
        {"shot two names", "shot takes one name: shot NAME"},
        {"shot home.png", "write the shot name without \".png\": shot home"},
        {"shot ../home", "'../home' is not a plain file name"},
        {"shot .hidden", "'.hidden' is not a plain file name"},
        {"treat", "treat takes one of icepop, icecream, slushy: treat icepop|icecream|slushy"},
        {"treat IcePop", "treat takes one of icepop, icecream, slushy"},
        {"treat icepop slushy", "treat takes one of icepop, icecream, slushy"},
        {"open", "open takes one of IcePopMixJuice|IcePopFroozen: open IcePopMixJuice|IcePopFroozen"},
        {"open icepopmixjuice", "open takes one of IcePopMixJuice|IcePopFroozen"},
        {"open IcePopChooseCup", "open takes one of IcePopMixJuice|IcePopFroozen"},
        {"ad", "ad takes a kind, an answer and, for ready or late, the seconds: ad interstitial|crosspromo|rewarded"},
        {"ad banner ready", "ad takes a kind, an answer and, for ready or late, the seconds"},
        {"ad interstitial soon", "ad takes a kind, an answer and, for ready or late, the seconds"},
        {"ad interstitial late", "ad takes a kind, an answer and, for ready or late, the seconds"},
        {"ad interstitial none 2", "ad takes a kind, an answer and, for ready or late, the seconds"},
        {"ad interstitial ready x", "'x' is not a number"},
        {"ad crosspromo late 4000", "SECONDS may be at most 3600 (one hour)"},
        {"permission", "permission takes grant or refuse: permission grant|refuse"},
        {"permission deny", "permission takes grant or refuse"},
        {"permission grant now", "permission takes grant or refuse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedRoad road = parseRoad(std::string("wait 1\n") + c.line, "roads/bad.road");
        ASSERT_EQ(road.errors.size(), 1u);
        const std::string reported = road.errors.front().toString();
        EXPECT_EQ(reported.rfind("roads/bad.road:2: ", 0), 0u) << reported;
        EXPECT_NE(reported.find(c.message), std::string::npos) << reported;
    }
}

TEST(RoadParser, AShotNameIsTakenOnce) {
    ParsedRoad road = parse("shot home\nwait 1\nshot home\nshot other");
    ASSERT_EQ(road.errors.size(), 1u);
    EXPECT_EQ(road.errors.front().toString(), "test.road:3: shot 'home' is already taken on line 1");
}

TEST(RoadParser, CollectsTheErrorsOfAllLines) {
    ParsedRoad road = parse("tap 1\nwait 1\nfly\nshot");
    ASSERT_EQ(road.errors.size(), 3u);
    EXPECT_EQ(road.errors[0].line, 1);
    EXPECT_EQ(road.errors[1].line, 3);
    EXPECT_EQ(road.errors[2].line, 4);
}

TEST(RoadParser, TheHelpNamesEveryStep) {
    const std::string help = roadStepsHelp();
    for (const char* usage : {"tap X Y", "drag X1 Y1 X2 Y2 SECONDS", "tap-image NAME", "wait SECONDS", "back",
                              "tilt X Y Z", "background", "foreground", "shot NAME", "treat icepop|icecream|slushy",
                              "open IcePopMixJuice|IcePopFroozen", "#"}) {
        EXPECT_NE(help.find(usage), std::string::npos) << usage;
    }
}

}  // namespace
