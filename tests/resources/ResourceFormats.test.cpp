// Every file of the resource set is a well-formed file of its kind, of the size its manifest line
// gives, and the colours the game and its tests tell apart stay apart.

#include "ResourceSet.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

using Pixel = DecodedPicture::Pixel;

constexpr int kPngColourTypeRgba = 6;

// Gives an empty vector when the file cannot be opened, so a check for content also covers a
// missing file.
std::vector<unsigned char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The flavour palette as the game's tests read it back: hue 18 x (f - 1) degrees.
Pixel flavourColour(int f, double saturation, double value) {
    // The hue counted in sixths of the circle. Flavour 6 at saturation 0.4 and value 1.0: 90
    // degrees, h = 1.5, c = 0.4, x = 0.2, m = 0.6, second row {x, c, 0}, which gives 204, 255,
    // 153. Flavour 20 reaches h = 5.7, still inside the six rows.
    double h = 18.0 * (f - 1) / 60.0;
    double c = value * saturation, x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = value - c;
    double rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const double* s = rgb[static_cast<int>(h) % 6];
    auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    return {byte(s[0] + m), byte(s[1] + m), byte(s[2] + m), 255};
}

class ResourceFormatsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a set that did not load.
    void SetUp() override { ASSERT_EQ(set.loadError(), ""); }

    // Points into the manifest's own entries, in manifest order, without copying them.
    std::vector<const resources::ResourceEntry*> entriesOfKind(const std::string& kind) const {
        std::vector<const resources::ResourceEntry*> found;
        for (const resources::ResourceEntry& entry : set.manifest().entries()) {
            if (entry.kind == kind) found.push_back(&entry);
        }
        return found;
    }

    ResourceSet& set = ResourceSet::instance();
};

TEST_F(ResourceFormatsTest, KindsAreCountedAsTheGameLoadsThem) {
    std::map<std::string, int> counts;
    for (const resources::ResourceEntry& entry : set.manifest().entries()) ++counts[entry.kind];
    // Comparing whole maps also catches a kind nobody expected. Adding or removing a resource
    // means changing its number here.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"jpg", 6}, {"mp3", 36}, {"plist", 16}, {"png", 1173}, {"ttf", 1}}));
}

TEST_F(ResourceFormatsTest, PicturesHaveTheirSizeAndFormat) {
    // `kind` is a std::string and not a char pointer, so the == below compares the text.
    for (const std::string kind : {"png", "jpg"}) {
        for (const resources::ResourceEntry* entry : entriesOfKind(kind)) {
            DecodedPicture picture;
            std::string error;
            // Stops at the first picture that does not decode, as the checks after it would read
            // unfilled fields.
            ASSERT_TRUE(set.decode(*entry, picture, error)) << error;
            EXPECT_EQ(picture.width(), entry->width) << entry->name;
            EXPECT_EQ(picture.height(), entry->height) << entry->name;
            EXPECT_EQ(picture.bitDepth(), 8) << entry->name;
            if (kind == "png") {
                EXPECT_EQ(picture.colourType(), kPngColourTypeRgba) << entry->name << " must be RGBA";
                EXPECT_FALSE(picture.interlaced()) << entry->name;
            } else {
                EXPECT_EQ(picture.components(), 3) << entry->name;
                EXPECT_FALSE(picture.progressive()) << entry->name << " must be baseline";
            }
        }
    }
}

TEST_F(ResourceFormatsTest, AlphaIsHardExceptInTranslucentPictures) {
    for (const std::string kind : {"png", "jpg"}) {
        for (const resources::ResourceEntry* entry : entriesOfKind(kind)) {
            const ResourceSet::Summary& summary = set.summary(*entry);
            bool translucent = entry->look.rfind("translucent", 0) == 0;
            // Works in both directions: a translucent picture needs at least one partly
            // transparent pixel, and the others may have none.
            EXPECT_EQ(summary.otherAlphaPixels == 0, !translucent) << entry->name;
            EXPECT_GT(summary.opaquePixels + summary.otherAlphaPixels, 0) << entry->name << " shows nothing";
            // JPEG stores no alpha and is decoded as opaque, so a transparent pixel here would
            // point at the decoding.
            if (kind == "jpg") {
                EXPECT_EQ(summary.transparentPixels, 0) << entry->name;
            }
        }
    }
}

TEST_F(ResourceFormatsTest, RegionColoursAreOnlyInTheRegionMaps) {
    for (const resources::ResourceEntry* entry : entriesOfKind("png")) {
        // "mask4.png" has 9 characters. Asking for a longer name first keeps size() - 9 from
        // wrapping around, and leaves out a file called just that.
        bool regionMap = entry->name.size() > 9 && entry->name.compare(entry->name.size() - 9, 9, "mask4.png") == 0;
        EXPECT_EQ(set.summary(*entry).regionPixels > 0, regionMap) << entry->name;
    }
}

TEST_F(ResourceFormatsTest, ButtonMagentaIsOnlyOnTheEatingScreenButtons) {
    const std::set<std::string> buttons = {"btn_back.png", "btn_email.png", "btn_download.png", "btn_next.png",
                                           "btn_home.png", "btn_eat.png",   "btn_drink.png"};
    for (const std::string kind : {"png", "jpg"}) {
        for (const resources::ResourceEntry* entry : entriesOfKind(kind)) {
            const ResourceSet::Summary& summary = set.summary(*entry);
            // The listed buttons need magenta as their dominant colour only, while a single
            // magenta pixel is too many in any other picture.
            if (buttons.count(entry->name)) {
                EXPECT_EQ(summary.dominant, (Pixel{255, 0, 255, 255})) << entry->name;
            } else {
                EXPECT_EQ(summary.magentaPixels, 0) << entry->name << " holds button magenta";
            }
        }
    }
}

TEST_F(ResourceFormatsTest, OwnColoursAreDistinct) {
    // Pictures coloured after their name each have a colour no other picture has; flavour
    // pictures share their flavour's colour on purpose.
    std::map<std::uint32_t, std::string> owners;
    std::set<std::uint32_t> flavourColours;
    // Packs the colour as 0xRRGGBB, so magenta becomes 0xFF00FF; alpha is left out.
    auto key = [](const Pixel& p) { return std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b; };
    // The flavour colours are gathered in a pass of their own, because a flavour picture may stand
    // later in the manifest than the picture compared with it.
    for (const resources::ResourceEntry* entry : entriesOfKind("png")) {
        if (entry->colour.rfind("flavour:", 0) == 0) flavourColours.insert(key(set.summary(*entry).dominant));
    }
    for (const resources::ResourceEntry* entry : entriesOfKind("png")) {
        if (entry->colour != "hash") continue;
        std::uint32_t colour = key(set.summary(*entry).dominant);
        // emplace() keeps the first picture when the colour is taken, so the message can name both
        // pictures of a clash.
        auto [owner, isNew] = owners.emplace(colour, entry->name);
        EXPECT_TRUE(isNew) << entry->name << " has the colour of " << owner->second;
        EXPECT_FALSE(flavourColours.count(colour)) << entry->name << " has a flavour colour";
    }
}

TEST_F(ResourceFormatsTest, FlavourPicturesCarryTheirFlavourColour) {
    // File names are prefix + number + suffix. Flavour 3 gives fruit3.png, fruit3_1.png and
    // icon_fruit_3.png, the last in the pale variant (saturation 0.4, value 1.0). A family with
    // equal `first` and `last` is a single file.
    struct Family {
        const char* prefix;
        const char* suffix;
        int first, last;
        double saturation, value;
    } families[] = {
        {"fruit", ".png", 1, 20, 0.75, 0.9},          {"fruit", "_1.png", 1, 20, 0.75, 0.9},
        {"icon_fruit", ".png", 1, 20, 0.75, 0.9},     {"icon_fruit_", ".png", 1, 20, 0.4, 1.0},
        {"cup_juice", ".png", 1, 20, 0.75, 0.9},      {"pour_juice_", ".png", 1, 20, 0.75, 0.9},
        {"pour1_juice", ".png", 1, 20, 0.75, 0.9},    {"particle", ".png", 1, 20, 0.75, 0.9},
        {"ice", ".png", 1, 20, 0.75, 0.9},            {"juicer", "_before.png", 2, 2, 0.75, 0.9},
        {"juicer", "_after.png", 2, 2, 0.75, 0.6},    {"juice", "_3.png", 20, 20, 0.75, 0.9},
        {"cup_ice", ".png", 1, 20, 0.75, 0.9},        {"slushy_particle", ".png", 1, 20, 0.75, 0.9},
        {"halo_particles", ".png", 1, 20, 0.4, 1.0},  {"taste_choose", ".png", 1, 20, 0.75, 0.9},
        {"taste_", ".png", 1, 20, 0.75, 0.9},         {"taste1_", ".png", 1, 20, 0.75, 0.9},
    };
    for (const Family& family : families) {
        for (int f = family.first; f <= family.last; ++f) {
            std::string name = family.prefix + std::to_string(f) + family.suffix;
            EXPECT_EQ(set.summary(set.entry(name)).dominant, flavourColour(f, family.saturation, family.value)) << name;
        }
    }
}

TEST_F(ResourceFormatsTest, SoundsAreSilentMp3FramesThatLoop) {
    for (const resources::ResourceEntry* entry : entriesOfKind("mp3")) {
        std::vector<unsigned char> bytes = bytesOf(set.pathOf(*entry));
        // A frame has 144 * 128000 / 44100 = 417 whole bytes and 1152 samples, about 26 ms, so 19
        // frames last just under 0.5 s. The next check rules out a tag or a partial frame at the
        // end.
        ASSERT_GE(bytes.size(), 19u * 417u) << entry->name << " is shorter than half a second";
        ASSERT_EQ(bytes.size() % 417, 0u) << entry->name;
        for (std::size_t frame = 0; frame < bytes.size(); frame += 417) {
            // MPEG-1 Layer III, no CRC, 128 kbit/s, 44.1 kHz, no padding, mono; all side info zero.
            ASSERT_EQ(bytes[frame], 0xFF) << entry->name << " frame at " << frame;
            ASSERT_EQ(bytes[frame + 1], 0xFB) << entry->name;
            // In bits 1001 00 0 0: bit rate index 9 for 128 kbit/s, rate index 0 for 44.1 kHz, no
            // padding. The 0xC0 after it starts with 11, single channel.
            ASSERT_EQ(bytes[frame + 2], 0x90) << entry->name;
            ASSERT_EQ(bytes[frame + 3], 0xC0) << entry->name;
            for (std::size_t i = frame + 4; i < frame + 417; ++i) ASSERT_EQ(bytes[i], 0) << entry->name;
        }
    }
}

TEST_F(ResourceFormatsTest, ParticleListsEndByThemselvesUnlessTheyStream) {
    const std::set<std::string> streams = {"juice.plist",         "drink.plist",           "pourJuiceLeft.plist",
                                           "pourJuiceRight.plist", "slushy_particle.plist", "LavaFlow2.plist"};
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The textures are looked up through the engine's own file search, so the shared instance is
    // pointed at the set and reset after the loop.
    files->setResourceRoot(set.root());
    files->setSearchPaths({"particle"});
    for (const resources::ResourceEntry* entry : entriesOfKind("plist")) {
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.LoadFile(set.pathOf(*entry).c_str()), tinyxml2::XML_SUCCESS) << entry->name;
        const tinyxml2::XMLElement* dict = document.FirstChildElement("plist")->FirstChildElement("dict");
        ASSERT_NE(dict, nullptr) << entry->name;
        std::map<std::string, std::string> values;
        // A plist dict lists keys and values as alternating siblings: the value is the element
        // right after its key, and the loop jumps from key to key.
        for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key;
             key = key->NextSiblingElement("key")) {
            const tinyxml2::XMLElement* value = key->NextSiblingElement();
            ASSERT_NE(value, nullptr) << entry->name << " " << key->GetText();
            // GetText() is null for an element without text, such as <true/>, and a std::string
            // cannot be made from null.
            values[key->GetText()] = value->GetText() ? value->GetText() : "";
        }
        // A missing key reads as "", on which std::stod throws, and the test fails.
        double duration = std::stod(values["duration"]);
        // The longest a particle can live: a lifespan of 0.6 with a variance of 0.3 gives 0.9,
        // within the limit of 1.0.
        double longestLife = std::stod(values["particleLifespan"]) + std::stod(values["particleLifespanVariance"]);
        if (streams.count(entry->name)) {
            // A duration of -1 marks an emitter that runs until it is stopped.
            EXPECT_EQ(duration, -1) << entry->name;
        } else {
            EXPECT_GE(duration, 0.2) << entry->name;
            EXPECT_LE(duration, 0.5) << entry->name;
            // With at most 0.5 s of emission and 1.0 s of life, the last particle is gone by 1.5
            // s.
            EXPECT_LE(longestLife, 1.0) << entry->name;
        }
        EXPECT_GT(std::stoi(values["maxParticles"]), 0) << entry->name;
        EXPECT_NE(files->fullPathFor(values["textureFileName"]), "") << entry->name << ": texture does not resolve";
    }
    files->reset();
}

TEST_F(ResourceFormatsTest, DialogFontIsATrueTypeFontWithItsLicence) {
    const resources::ResourceEntry& font = set.entry("427-CAI978.ttf");
    std::vector<unsigned char> bytes = bytesOf(set.pathOf(font));
    // Has to be fatal, since the next line reads four bytes from the start without asking again.
    ASSERT_GT(bytes.size(), 1000u);
    // 00 01 00 00 is the version tag that opens a font with TrueType outlines.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4), (std::vector<unsigned char>{0, 1, 0, 0}));
    EXPECT_FALSE(bytesOf(set.root() + "/fonts/427-CAI978-LICENSE.txt").empty());
}

}  // namespace
