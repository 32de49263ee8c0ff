// The check of a resource root before the game starts: the generated set passes, and a file that
// is missing or that the game could not load is reported with its path and what is wrong.

#include "resources/ResourceCheck.h"

#include "ResourceSet.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

// Kinds without a size, such as sounds, have "-" in the width and height columns.
std::string sizeColumn(int pixels) { return pixels > 0 ? std::to_string(pixels) : "-"; }

// The manifest line of an entry, as manifest.tsv holds it.
std::string manifestLine(const resources::ResourceEntry& e) {
    // Nine tab-separated columns; their order has to stay the one that ResourceManifest::load()
    // reads.
    return e.name + "\t" + e.folder + "\t" + e.kind + "\t" + sizeColumn(e.width) + "\t" + sizeColumn(e.height) +
           "\t" + e.look + "\t" + e.colour + "\t" + e.pixels + "\t" + e.use + "\n";
}

void cutTo(const fs::path& path, std::uintmax_t bytes) { fs::resize_file(path, bytes); }

// `bytes` may not exceed the file's size: the subtraction is unsigned and would wrap to a huge
// length.
void cutBy(const fs::path& path, std::uintmax_t bytes) { fs::resize_file(path, fs::file_size(path) - bytes); }

// Binary mode keeps the \r\n in the PNG signature of one case below byte for byte.
void replaceWith(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// A small resource root: one file of each kind copied from the generated set, with a manifest
// of just those files.
class ResourceCheckTest : public ::testing::Test {
protected:
    // Takes the first manifest entry of each kind and stops there, then loads the new manifest
    // from a written file, so it passes through the real parser.
    void SetUp() override {
        ASSERT_EQ(set.loadError(), "");
        std::string lines;
        for (const char* kind : {"png", "jpg", "mp3", "plist", "ttf"}) {
            for (const resources::ResourceEntry& entry : set.manifest().entries()) {
                if (entry.kind != kind) continue;
                fs::create_directories(fs::path(root) / entry.folder);
                fs::copy_file(set.pathOf(entry), fs::path(root) / entry.relativePath());
                lines += manifestLine(entry);
                paths[kind] = fs::path(root) / entry.relativePath();
                relativePaths[kind] = entry.relativePath();
                break;
            }
        }
        std::string error;
        ASSERT_TRUE(manifest.load(folder.write("manifest.tsv", lines), error)) << error;
    }

    ResourceSet& set = ResourceSet::instance();
    testsupport::TempFolder folder;
    // Initialised from `folder`, so it has to be declared after it.
    std::string root = folder.at("root");
    resources::ResourceManifest manifest;
    std::map<std::string, fs::path> paths;
    std::map<std::string, std::string> relativePaths;
};

TEST_F(ResourceCheckTest, TheGeneratedSetIsFitToPlay) {
    for (const resources::ResourceProblem& problem : resources::checkResourceRoot(set.manifest(), set.root())) {
        ADD_FAILURE() << problem.toString();
    }
    // The small root passes untouched, so a problem found in the next test comes from the damage
    // done there.
    EXPECT_TRUE(resources::checkResourceRoot(manifest, root).empty());
}

TEST_F(ResourceCheckTest, NamesEachFileThatIsMissingOrCannotBeLoaded) {
    struct Case {
        const char* kind;
        std::function<void(const fs::path&)> spoil;
        const char* what;
    };
    // `what` is only the start of the expected message, which lets the font case end at "its "
    // whatever follows. The 12 bytes cut from a PNG are exactly its end chunk: length 4, type 4,
    // CRC 4. The 8 bytes kept of a font are less than its 12-byte header.
    const Case cases[] = {
        {"png", [](const fs::path& p) { fs::remove(p); }, "missing"},
        {"png",
         [](const fs::path& p) {
             // The file has to go first, as a directory cannot be created under a name in use.
             fs::remove(p);
             fs::create_directory(p);
         },
         "not a file"},
        {"png", [](const fs::path& p) { cutTo(p, 0); }, "empty"},
        {"png", [](const fs::path& p) { cutTo(p, fs::file_size(p) / 2); }, "cut short"},
        {"png", [](const fs::path& p) { cutBy(p, 12); }, "cut short: it stops before its end chunk"},
        {"png", [](const fs::path& p) { replaceWith(p, "a picture"); }, "not a PNG: its signature is missing"},
        {"jpg", [](const fs::path& p) { cutBy(p, 100); }, "cut short: it does not end with its end marker"},
        {"jpg", [](const fs::path& p) { replaceWith(p, "\x89PNG\r\n\x1a\n"); }, "not a JPEG"},
        {"mp3", [](const fs::path& p) { replaceWith(p, "silence"); }, "not an MP3"},
        {"plist", [](const fs::path& p) { cutBy(p, 20); }, "cut short: it does not end with </plist>"},
        {"ttf", [](const fs::path& p) { cutBy(p, 1000); }, "cut short: its "},
        {"ttf", [](const fs::path& p) { cutTo(p, 8); }, "cut short: its table directory is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.what);
        const fs::path& path = paths.at(c.kind);
        const fs::path original = folder.at("original");
        // Every row saves to the same name, so the copy of the row before is overwritten.
        fs::copy_file(path, original, fs::copy_options::overwrite_existing);
        c.spoil(path);

        const std::vector<resources::ResourceProblem> problems = resources::checkResourceRoot(manifest, root);
        // Exactly one: the other four files must not be reported along with the damaged one.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].relativePath, relativePaths.at(c.kind));
        // rfind with position 0 tests whether the message starts with the text.
        EXPECT_EQ(problems[0].what.rfind(c.what, 0), 0u) << problems[0].what;

        // Copes with a file, a directory or nothing at the path. It must run before the copy,
        // which refuses an existing target.
        fs::remove_all(path);
        fs::copy_file(original, path);
    }
}

}  // namespace
