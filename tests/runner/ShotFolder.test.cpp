/*
 * Stages small text files as shots and commits them, checking that they all reach out/ or that an
 * older shot stays as it was. The order of calls is open, write to the staging path, add, then
 * commit.
 */
#include "ShotFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A shot folder over out/ in a fresh folder, with shots staged as small text files.
class ShotFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(shots.open(error)) << error;
    }

    void stage(const std::string& name, const std::string& contents) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before add() is called.
        std::ofstream(shots.stagingPathFor(name), std::ios::binary) << contents;
        shots.add(name);
    }

    // Members are built in this order: out needs folder, and shots needs out.
    testsupport::TempFolder folder;
    std::string out = folder.at("out");
    ShotFolder shots{out};
};

TEST_F(ShotFolderTest, MovesEveryShotInReplacingOlderOnes) {
    folder.write("out/first.png", "older");
    stage("first", "new first");
    stage("second", "new second");
    std::string error;
    EXPECT_EQ(shots.commit(error), (std::vector<std::string>{out + "/first.png", out + "/second.png"}));
    EXPECT_EQ(error, "");
    EXPECT_EQ(folder.read("out/first.png"), "new first");
    EXPECT_EQ(folder.read("out/second.png"), "new second");
}

TEST_F(ShotFolderTest, AShotThatCannotGoInLeavesEveryOlderShotAsItWas) {
    folder.write("out/first.png", "older");
    // A folder blocks the second shot, so moving them in one by one would already have replaced
    // first.png.
    fs::create_directories(out + "/second.png");
    stage("first", "new first");
    stage("second", "new second");
    std::string error;
    EXPECT_TRUE(shots.commit(error).empty());
    EXPECT_NE(error.find(out + "/second.png: a folder of that name is there"), std::string::npos) << error;
    EXPECT_EQ(folder.read("out/first.png"), "older");
}

}  // namespace
