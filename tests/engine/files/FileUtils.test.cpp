/*
 * Builds a small folder tree in the system's temporary directory and has the shared FileUtils
 * instance resolve names against it. SetUp recreates the tree and makes it the resource root,
 * after which a test sets its own search paths or writable path. The instance outlives a single
 * test, so TearDown resets it to keep one test's settings out of the next.
 */
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes that run side by side out of each
        // other's trees.
        root = fs::temp_directory_path() / ("files-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        touch("sounds/next page.mp3");
        touch("resource/icecream/cream.png");
        touch("resource/ui/btn.png");
        touch("resource/ui/public/btn.png");
        touch("resource/home/home_btn_privacy.png");
        files->setResourceRoot(root.string());
    }
    void TearDown() override {
        files->reset();
        fs::remove_all(root);
    }
    void touch(const std::string& relative) {
        // An ofstream creates no folders: without the parents the open would fail silently and the
        // file would be absent.
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << "x";
    }
    std::string at(const std::string& relative) const { return (root / relative).string(); }

    fs::path root;
    engine::FileUtils* files = engine::FileUtils::getInstance();
};

TEST_F(FileUtilsTest, LookupFollowsTheListThenTheRoot) {
    // Both "resource/ui/public" and "resource/ui" hold a btn.png, so their order here decides the
    // match. The last entry names no folder and must not disturb the lookup.
    files->setSearchPaths({"sounds", "resource/icecream/", "resource/ui/public", "resource/ui", "no/such/folder"});
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"next page.mp3", at("sounds/next page.mp3")},          // spaces in the name
        {"cream.png", at("resource/icecream/cream.png")},       // entry with a trailing slash
        {"btn.png", at("resource/ui/public/btn.png")},          // the earlier entry wins
        {"resource/home/home_btn_privacy.png", at("resource/home/home_btn_privacy.png")},  // root fallback
        {"Btn.png", ""},                                        // case matters
        {"missing.png", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(files->fullPathFor(c.name), c.expected) << c.name;
}

TEST_F(FileUtilsTest, SetSearchPathsReplacesTheList) {
    files->setSearchPaths({"resource/ui"});
    files->setSearchPaths({"sounds"});
    EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{"sounds"});
    // btn.png lies in resource/ui, so a hit here would mean that the first list had survived the
    // second call.
    EXPECT_EQ(files->fullPathFor("btn.png"), "");
}

TEST_F(FileUtilsTest, AbsolutePathsPassThroughAndDirectoriesAreTold) {
    EXPECT_EQ(files->fullPathFor(at("resource/ui/btn.png")), at("resource/ui/btn.png"));
    EXPECT_TRUE(files->directoryExists(at("resource/ui")));
    EXPECT_FALSE(files->directoryExists(at("resource/ui/btn.png")));
    EXPECT_FALSE(files->directoryExists(at("resource/nothing")));
}

TEST_F(FileUtilsTest, WritablePathEndsInSlash) {
    files->setWritablePath(root.string());
    EXPECT_EQ(files->getWritablePath(), root.string() + "/");
}

}  // namespace
