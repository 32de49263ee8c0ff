/*
 * Feeds road text to parseRoad and checks the steps and errors that come back. Good lines are
 * compared field by field with a table of expected steps, and steps built by hand are written with
 * toLine and parsed again to show that nothing is lost on the way. Bad lines must yield an error
 * carrying the file name, the line number and a message, while parsing carries on with the lines
 * after them. Line numbers count from 1 and include blank and comment lines.
 */
#include "RoadParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = RoadStep::Kind;

// The second argument is only the name that errors are reported under; the road itself is the text
// passed in.
ParsedRoad parse(const std::string& text) { return parseRoad(text, "test.road"); }

TEST(RoadParser, ReadsEveryStepWithItsArguments) {
    // One line and the complete step it must give. Fields that a kind does not use are compared
    // too, so a parser that fills in a stray value fails. The members with defaults come last so
    // that a row can leave them out; a row for a numbered finger has to spell out the empty
    // strings before it.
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
        int finger = RoadStep::kTapFinger;
    };
    // Rows worth noting: tap-image takes the rest of the line as its name, so the inner space of
    // "a picture.png" stays while the outer ones are trimmed. An ad that is ready without seconds
    // gets 1, whereas none and fail leave the seconds at 0. A wait of 3600 is the longest allowed,
    // and 0 seconds is a valid drag.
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
        {"down 1 10 20", Kind::Down, {10, 20}, {}, 0, {}, "", "", "", 1},
        {"move 9 -3 4.5", Kind::Move, {-3, 4.5f}, {}, 0, {}, "", "", "", 9},
        {"up 2 0 0", Kind::Up, {0, 0}, {}, 0, {}, "", "", "", 2},
        {"permission refuse", Kind::Permission, {}, {}, 0, {}, "", "", "refuse"},
        {"permission grant", Kind::Permission, {}, {}, 0, {}, "", "", "grant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedRoad road = parse(c.line);
        // The message after << is evaluated only when the check fails, so errors.front() is not
        // called on an empty list. The size is asserted next for the same reason, before
        // steps.front() is used.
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
        EXPECT_EQ(step.finger, c.finger);
    }
}

// The monkey writes what it plays as road lines: each must read back as the very same step.
TEST(RoadParser, AStepsLineReadsBackAsTheSameStep) {
    // Sets the kind and leaves the other fields at their defaults. The comparison below covers
    // them as well, so a field that a kind does not write must come back as its default.
    auto step = [](RoadStep::Kind kind) {
        RoadStep made;
        made.kind = kind;
        return made;
    };
    std::vector<RoadStep> steps;
    RoadStep tap = step(Kind::Tap);
    tap.from = {0.1f, -320};
    steps.push_back(tap);
    RoadStep drag = step(Kind::Drag);
    drag.from = {1, 2};
    // One third has no finite binary or decimal form, so it shows whether enough digits are
    // written. A million shows whether a large round number is written in plain digits; the text
    // expected at the end of this test has both.
    drag.to = {1.0f / 3.0f, 1e6f};
    drag.seconds = 0.35;
    steps.push_back(drag);
    RoadStep tapImage = step(Kind::TapImage);
    // A name with a space can be written unquoted because it is the last thing on a tap-image
    // line. The two names of a drag-image are separated by spaces, so the ones below have none.
    tapImage.name = "a picture.png";
    steps.push_back(tapImage);
    RoadStep dragImage = step(Kind::DragImage);
    dragImage.name = "fruit2.png";
    dragImage.toName = "lid.png";
    // The same test of digits in double precision, where seconds and the tilt values are kept.
    dragImage.seconds = 2.0 / 3.0;
    steps.push_back(dragImage);
    RoadStep wait = step(Kind::Wait);
    wait.seconds = 1.95;
    steps.push_back(wait);
    RoadStep tilt = step(Kind::Tilt);
    tilt.tiltX = 0.3;
    tilt.tiltY = -1;
    tilt.tiltZ = 1e-5;
    steps.push_back(tilt);
    for (Kind kind : {Kind::Back, Kind::Background, Kind::Foreground}) steps.push_back(step(kind));
    RoadStep shot = step(Kind::Shot);
    shot.name = "home";
    steps.push_back(shot);
    RoadStep treat = step(Kind::Treat);
    treat.name = "slushy";
    steps.push_back(treat);
    RoadStep open = step(Kind::Open);
    open.name = "IcePopFroozen";
    steps.push_back(open);
    for (const char* answer : {"ready", "late", "none", "fail"}) {
        RoadStep ad = step(Kind::Ad);
        ad.name = "crosspromo";
        ad.answer = answer;
        // Seconds belong only to ready and late. A line such as "ad interstitial none 2" is
        // refused by the parser, so a none or fail step must keep 0 to have a line that reads
        // back.
        ad.seconds = ad.answer == "ready" || ad.answer == "late" ? 2.5 : 0.0;
        steps.push_back(ad);
    }
    for (const char* answer : {"grant", "refuse"}) {
        RoadStep permission = step(Kind::Permission);
        permission.answer = answer;
        steps.push_back(permission);
    }
    for (Kind kind : {Kind::Down, Kind::Move, Kind::Up}) {
        RoadStep finger = step(kind);
        finger.finger = 3;
        finger.from = {12.5f, 7};
        steps.push_back(finger);
    }

    for (const RoadStep& written : steps) {
        const std::string line = written.toLine();
        SCOPED_TRACE(line);
        ParsedRoad road = parse(line);
        ASSERT_TRUE(road.ok()) << road.errors.front().toString();
        ASSERT_EQ(road.steps.size(), 1u);
        const RoadStep& read = road.steps.front();
        EXPECT_EQ(read.kind, written.kind);
        EXPECT_EQ(read.from, written.from);
        EXPECT_EQ(read.to, written.to);
        // Exact equality on purpose, unlike the tolerant EXPECT_DOUBLE_EQ in the table test: the
        // written text must bring back the very same double, here and for the tilt.
        EXPECT_EQ(read.seconds, written.seconds);
        EXPECT_EQ(read.tiltX, written.tiltX);
        EXPECT_EQ(read.tiltY, written.tiltY);
        EXPECT_EQ(read.tiltZ, written.tiltZ);
        EXPECT_EQ(read.name, written.name);
        EXPECT_EQ(read.toName, written.toName);
        EXPECT_EQ(read.answer, written.answer);
        EXPECT_EQ(read.finger, written.finger);
    }
    // steps[1] is the drag, the second step pushed above; a step inserted before it would shift
    // this index. The float one third comes out as 0.33333334, the fewest digits that still read
    // back as the same float.
    EXPECT_EQ(steps[1].toLine(), "drag 1 2 0.33333334 1000000 0.35") << "numbers in their shortest exact form";
}

TEST(RoadParser, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    // The text has seven lines: 1 is a comment, 2 is empty, 3 holds only spaces, 4 is the shot
    // ending in \r\n, 5 is an indented comment, 6 is the wait and 7 is the back without a closing
    // newline. Three steps remain, and they keep the numbers 4, 6 and 7.
    ParsedRoad road = parse("# the first scene\n\n   \nshot first\r\n  # waiting\nwait 1 # one second\nback");
    ASSERT_TRUE(road.ok());
    ASSERT_EQ(road.steps.size(), 3u);
    EXPECT_EQ(road.steps[0].line, 4);
    EXPECT_EQ(road.steps[1].line, 6);
    EXPECT_DOUBLE_EQ(road.steps[1].seconds, 1.0);
    EXPECT_EQ(road.steps[2].line, 7);
}

TEST(RoadParser, AHashInsideAWordIsNoComment) {
    // A hash opens a comment at the start of a line or after a space, as in "wait 1 # one second".
    // Between other characters it belongs to the word, so such a picture name is kept whole.
    ParsedRoad road = parse("tap-image cup#2.png");
    ASSERT_TRUE(road.ok());
    EXPECT_EQ(road.steps.front().name, "cup#2.png");
}

TEST(RoadParser, ReportsEveryBadLineWithFileLineAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message is searched for inside the reported text, so a row may give just the part that
    // matters; the usage after the colon is spelled out in some rows and dropped in others. Step
    // names and the treat and open arguments are case-sensitive. Numbers must be finite decimals:
    // inf, hexadecimal, a decimal comma and 1e999, which overflows, are refused. In "tap-image #
    // only a comment" the comment is cut first, which leaves no name.
    const Case cases[] = {
        {"jump 1 2", "unknown step 'jump' (steps: tap, drag, tap-image, drag-image, wait, back, tilt, background, foreground, shot, treat, ad, permission, open, down, move, up)"},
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
        {"down 1 2", "down takes 3 numbers, got 2: down FINGER X Y"},
        {"down 0 1 2", "FINGER is a whole number from 1 to 9: down FINGER X Y"},
        {"move 10 1 2", "FINGER is a whole number from 1 to 9: move FINGER X Y"},
        {"up 1.5 1 2", "FINGER is a whole number from 1 to 9: up FINGER X Y"},
        {"permission", "permission takes grant or refuse: permission grant|refuse"},
        {"permission deny", "permission takes grant or refuse"},
        {"permission grant now", "permission takes grant or refuse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedRoad road = parseRoad(std::string("wait 1\n") + c.line, "roads/bad.road");
        // A bad line gives exactly one error, even where more could be said about it.
        ASSERT_EQ(road.errors.size(), 1u);
        const std::string reported = road.errors.front().toString();
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // text begins with this prefix.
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
    // The usages are looked for as substrings, so the help may lay them out and explain them
    // freely; a changed usage text has to be changed here too.
    for (const char* usage : {"tap X Y", "drag X1 Y1 X2 Y2 SECONDS", "tap-image NAME", "wait SECONDS", "back",
                              "tilt X Y Z", "background", "foreground", "shot NAME", "treat icepop|icecream|slushy",
                              "open IcePopMixJuice|IcePopFroozen", "#"}) {
        EXPECT_NE(help.find(usage), std::string::npos) << usage;
    }
}

}  // namespace
