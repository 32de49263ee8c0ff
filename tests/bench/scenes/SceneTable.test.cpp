/*
 * Feeds small tables to parseSceneTable and checks the rows or the error that come back. A row has
 * up to five fields split by bars, and steps split by semicolons become road lines, one step to a
 * line. A way may begin with @ and the name of an earlier row, whose way is then put in front.
 */
#include "SceneTable.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneTableTest, RowsChainTheirWaysAndTurnStepsIntoRoadLines) {
    const SceneTable table = parseSceneTable(
        "# name | way | moment | lead-in | measured\n"
        "\n"
        "HomeScene | | the logo drops | | wait 1.5\n"
        "ChooseScene | @HomeScene; wait 3 ;tap-image play.png | a drag | wait 3.5 | drag 500 560 150 560 0.5; wait 0.5\n"
        "ChooseScene: a tap | @ChooseScene | a tap | | tap 10 20\n"
        "EatScene | wait 1; treat icepop\n");
    ASSERT_TRUE(table.ok()) << table.error;
    ASSERT_EQ(table.rows.size(), 4u);

    const SceneRow& choose = table.rows[1];
    EXPECT_EQ(choose.name, "ChooseScene");
    EXPECT_EQ(choose.line, 4);
    // HomeScene has an empty way, so the reference adds nothing before the row's own steps.
    EXPECT_EQ(choose.wayThere, "wait 3\ntap-image play.png\n");
    EXPECT_EQ(choose.moment, "a drag");
    EXPECT_EQ(choose.leadIn, "wait 3.5\n");
    EXPECT_EQ(choose.measured, "drag 500 560 150 560 0.5\nwait 0.5\n");
    EXPECT_TRUE(choose.measuresSteadyState());

    const SceneRow& tap = table.rows[2];
    EXPECT_EQ(tap.wayThere, choose.wayThere) << "the whole way to the row named";
    EXPECT_FALSE(tap.measuresSteadyState()) << "another moment of a scene above";

    EXPECT_EQ(table.rows[0].wayThere, "") << "the game's first frame";
    EXPECT_TRUE(table.rows[3].moment.empty());
    EXPECT_EQ(table.find("EatScene"), &table.rows[3]);
    EXPECT_EQ(table.find("Eat"), nullptr);
}

TEST(SceneTableTest, ARowThatCannotBeMeasuredSaysWhereAndWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"A | | b | | c | d", "line 1: more than five fields"},
        {"\n | wait 1", "line 2: a row needs a name"},
        {"A\nA | wait 1", "line 2: the name A is taken"},
        {"A | | a moment | |", "line 1: a moment and its measured steps"},
        {"A | | | | wait 1", "line 1: a moment and its measured steps"},
        {"A | @B; wait 1", "line 1: no earlier row is named B"},
        {"B | @B", "line 1: no earlier row is named B"},
        {"A\nA: more | @A", "line 2: a row named SCENE: what"},
    };
    // The expected text only has to occur somewhere in the error. A row naming itself, as in "B |
    // @B", fails like an unknown name, since only earlier rows can be referred to.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SceneTable table = parseSceneTable(c.text);
        EXPECT_FALSE(table.ok());
        EXPECT_NE(table.error.find(c.error), std::string::npos) << table.error;
    }
}

}  // namespace
