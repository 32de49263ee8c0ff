// Every name the game loads resolves through its 73 search paths (then the resource root) to the
// one folder the manifest gives it.

#include "App/SearchPaths.h"
#include "ResourceSet.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// This name carries its own folder, so it is found by joining it to the resource root and not to a
// search path.
const char* const kPrivacyButton = "resource/home/home_btn_privacy.png";

// FileUtils is one shared instance, so the fixture installs the root and the 73 paths before each
// test and resets them afterwards. Without the reset, the test that empties the search paths would
// leak that state into whatever runs next.
class ResourceLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so a manifest that cannot be
        // read shows up once per test and not as a flood of missing names.
        ASSERT_EQ(set.loadError(), "");
        files->setResourceRoot(set.root());
        files->setSearchPaths(resourceSearchPaths());
    }
    void TearDown() override { files->reset(); }

    // Works on the text alone and never touches the disk, so "a//b.png" and "a/./b.png" both
    // become "a/b.png". Both sides of a comparison go through it because a search path may end in
    // a slash.
    static std::string normal(const std::string& path) { return fs::path(path).lexically_normal().string(); }

    ResourceSet& set = ResourceSet::instance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
};

TEST_F(ResourceLookupTest, SearchPathListHoldsEveryManifestFolderOnce) {
    std::vector<std::string> paths = resourceSearchPaths();
    // The count is fixed here on purpose: adding or dropping a search path has to be matched by a
    // change to this number.
    ASSERT_EQ(paths.size(), 73u);
    std::set<std::string> unique(paths.begin(), paths.end());
    EXPECT_EQ(unique.size(), paths.size()) << "an entry is listed twice";
    for (const std::string& path : paths) {
        EXPECT_FALSE(path.empty() || path.front() == '/') << path << " must be relative";
        // Exactly one path is spelled with a trailing slash. The spelling matters because the loop
        // below looks up each entry's folder as exact text.
        EXPECT_EQ(path.back() == '/', path == "resource/icecream/") << path;
    }
    for (const resources::ResourceEntry& entry : set.manifest().entries()) {
        EXPECT_TRUE(unique.count(entry.folder)) << entry.name << ": " << entry.folder << " is no search path";
    }
}

TEST_F(ResourceLookupTest, EveryNameResolvesToItsOwnFolder) {
    ASSERT_EQ(set.manifest().entries().size(), 1232u);
    for (const resources::ResourceEntry& entry : set.manifest().entries()) {
        EXPECT_EQ(normal(files->fullPathFor(entry.name)), normal(set.pathOf(entry))) << entry.name;
    }
}

// Lookup goes by bare file name, so two files of one name in different folders would make the
// result depend on the order of the search paths.
TEST_F(ResourceLookupTest, NoFileShadowsAnother) {
    std::map<std::string, std::vector<std::string>> foldersByName;
    std::set<std::string> listed;
    for (const resources::ResourceEntry& entry : set.manifest().entries()) listed.insert(normal(set.pathOf(entry)));
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(set.root())) {
        if (!file.is_regular_file()) continue;
        std::string relative = fs::relative(file.path(), set.root()).string();
        foldersByName[file.path().filename().string()].push_back(relative);
        // These two files may lie outside the manifest, but they are still counted in
        // foldersByName, so their names must be unique as well.
        bool extra = relative == "README.txt" || relative == "fonts/427-CAI978-LICENSE.txt";
        EXPECT_TRUE(extra || listed.count(normal(file.path().string()))) << relative << " is not in the manifest";
    }
    for (const auto& [name, places] : foldersByName) {
        EXPECT_EQ(places.size(), 1u) << name << " lies in " << places.size() << " folders, first " << places.front();
    }
}

TEST_F(ResourceLookupTest, PrivacyButtonResolvesOnlyThroughTheRoot) {
    for (const std::string& path : resourceSearchPaths()) {
        EXPECT_FALSE(fs::exists(fs::path(set.root()) / path / kPrivacyButton)) << path;
    }
    EXPECT_EQ(normal(files->fullPathFor(kPrivacyButton)), normal(set.root() + "/" + kPrivacyButton));
    // With no search paths left, only the root can supply the file, which shows that the root is
    // tried in its own right.
    files->setSearchPaths({});
    EXPECT_EQ(normal(files->fullPathFor(kPrivacyButton)), normal(set.root() + "/" + kPrivacyButton));
}

TEST_F(ResourceLookupTest, NamesEasyToConfuseStayApart) {
    // Each pair differs by a capital, a space, a hyphen or the place of "_icon"; both must exist,
    // each in its own folder.
    const std::pair<const char*, const char*> pairs[] = {
        {"Sauces1.png", "sauces_icon1.png"},
        {"Ice Pop Sticks1.png", "ice-pop-sticks_icon1.png"},
        {"wallpaper1.png", "wallpaper1_icon.png"},
        {"Stickers1.png", "Stickers1_icon.png"},
        {"straw1.png", "straw1_icon.png"},
        {"Toppings1.png", "Toppings_icon1.png"},
        {"sprinkle1.png", "sprinkle_icon1.png"},
        {"top1.png", "top_icon1.png"},
        {"topping1.png", "Toppings1.png"},
        {"bg_slushy.jpg", "Slushy_bg.jpg"},
        {"off.png", "off1.png"},
        {"on.png", "on1.png"},
        {"on_1.png", "on1.png"},
        {"bonzi.png", "bangzi2.png"},
        {"model_1.png", "model1_1.png"},
        {"taste_1.png", "taste1_1.png"},
        {"icon_fruit1.png", "icon_fruit_1.png"},
        {"ice.png", "ice1.png"},
        {"next page.mp3", "previous page.mp3"},
        {"16_banner-appear.mp3", "6_banner drop.mp3"},
    };
    for (const auto& [first, second] : pairs) {
        std::string a = files->fullPathFor(first), b = files->fullPathFor(second);
        EXPECT_FALSE(a.empty()) << first;
        EXPECT_FALSE(b.empty()) << second;
        EXPECT_NE(a, b) << first << " and " << second;
    }
    // Near misses of real names have to give an empty path. "sauces1.png" differs from
    // "Sauces1.png" only by its capital, so the lookup must respect case.
    for (const char* absent : {"sauces1.png", "Toppings20.png", "ice_cream2.png", "clip_6.png", "juice1_1.png",
                               "juicer3_before.png", "juice8_2.png"}) {
        EXPECT_EQ(files->fullPathFor(absent), "") << absent << " is never loaded and must not exist";
    }
}

}  // namespace
