// The pictures whose pixels or sizes the game relies on: the pop's masks and region map, the iced
// juice and sauces, the brush and the bite, the stencils, the windows of front pictures and the
// sizes that layout and touch depend on.

#include "ResourceSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace {

using Pixel = DecodedPicture::Pixel;
using Expectation = std::function<Pixel(int x, int y)>;

// The pop of every mould in its 420 x 520 frame; band 1 is the bottom one, rows top first.
constexpr int kPopLeft = 70, kPopRight = 349, kPopTop = 30, kPopBottom = 489;

// Both bounds are inclusive, which makes the pop 280 wide (70 to 349) and 460 high (30 to 489).
bool insidePop(int x, int y) { return x >= kPopLeft && x <= kPopRight && y >= kPopTop && y <= kPopBottom; }
// The 460 rows split into four bands of 115, counted upwards: row 489 gives 0 / 115 + 1 = 1, row
// 375 still gives 1, row 374 gives 2 and row 30 gives 459 / 115 + 1 = 4. Ask only about rows
// inside the pop: row 0 would give 5, past the end of the region table.
int bandOf(int y) { return (kPopBottom - y) / 115 + 1; }

class ResourcePixelsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(set.loadError(), ""); }

    // A failed decode marks the test as failed but does not stop it; the caller goes on with
    // whatever the picture holds.
    DecodedPicture load(const std::string& name) {
        DecodedPicture picture;
        std::string error;
        EXPECT_TRUE(set.decode(set.entry(name), picture, error)) << error;
        return picture;
    }

    // Compares every pixel (or only its alpha) with the expectation; reports the first mismatch.
    void expectPixels(const std::string& name, int width, int height, const Expectation& expected, bool alphaOnly) {
        // The size is asserted before the loop, so at() is never asked for a pixel beyond the
        // picture. A fatal assertion leaves only this helper, not the test that called it, so a
        // loop over several pictures still checks the rest after one mismatch.
        DecodedPicture picture = load(name);
        ASSERT_EQ(picture.width(), width) << name;
        ASSERT_EQ(picture.height(), height) << name;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Pixel got = picture.at(x, y), want = expected(x, y);
                // Masks are compared by alpha alone, which leaves their colour free. Region maps
                // and sauces are compared on all four channels.
                bool same = alphaOnly ? got.a == want.a : got == want;
                ASSERT_TRUE(same) << name << " at column " << x << ", row " << y << ": got (" << int(got.r) << ","
                                  << int(got.g) << "," << int(got.b) << "," << int(got.a) << ")";
            }
        }
    }

    // True when every pixel whose centre lies clearly inside the ellipse filling the picture is
    // opaque and every pixel clearly outside it is fully transparent.
    void expectHardDisc(const std::string& name) {
        DecodedPicture picture = load(name);
        double rx = picture.width() / 2.0, ry = picture.height() / 2.0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Taking the pixel centre and dividing by the radii maps the ellipse to a unit
                // circle, so d is 1 on the rim. In a picture 16 wide, rx is 8 and column 0 gives
                // dx = (0.5 - 8) / 8 = -0.9375, mirrored by +0.9375 at column 15.
                double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
                double d = std::sqrt(dx * dx + dy * dy);
                std::uint8_t alpha = picture.at(x, y).a;
                // Holds for every pixel, including those near the rim that the two checks below
                // leave open: such a pixel may be on or off, but never in between.
                ASSERT_TRUE(alpha == 0 || alpha == 255) << name;
                // The margins leave a narrow strip around the rim undecided, because rasterisers
                // differ there. With rx = 8, pixels with d below 0.8125 must be opaque and those
                // with d above 1.0625 must be clear.
                if (d < 1 - 1.5 / rx) {
                    ASSERT_EQ(alpha, 255) << name << " at " << x << "," << y;
                }
                if (d > 1 + 0.5 / rx) {
                    ASSERT_EQ(alpha, 0) << name << " at " << x << "," << y;
                }
            }
        }
    }

    // Sizes read through this are the manifest's numbers; nothing is decoded for them.
    const resources::ResourceEntry& entry(const std::string& name) { return set.entry(name); }

    // The set outlives each test, so a summary computed in one test is reused by the next.
    ResourceSet& set = ResourceSet::instance();
};

TEST_F(ResourcePixelsTest, RegionMapsHaveFourFlatBandsInsideThePop) {
    // Index 0 is a filler so that the band number can be used directly as the index: 1 red, 2
    // green, 3 blue, 4 yellow, from the bottom up.
    const Pixel regions[] = {{}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int m = 1; m <= 6; ++m) {
        expectPixels(
            "decorate_model" + std::to_string(m) + "_mask4.png", 420, 520,
            [&](int x, int y) { return insidePop(x, y) ? regions[bandOf(y)] : Pixel{0, 0, 0, 0}; }, false);
    }
}

// The masks are cumulative: layer 2 covers bands 1 and 2, which are rows 489 up to 260. No mask
// here reaches band 4, and the file ending in _mask4 is the region map instead.
TEST_F(ResourcePixelsTest, LayerMasksCoverTheirBandsFromTheBottom) {
    for (int m = 1; m <= 6; ++m) {
        for (int layer = 1; layer <= 3; ++layer) {
            expectPixels(
                "decorate_model" + std::to_string(m) + "_mask" + std::to_string(layer) + ".png", 420, 520,
                [layer](int x, int y) {
                    return Pixel{0, 0, 0, static_cast<std::uint8_t>(insidePop(x, y) && bandOf(y) <= layer ? 255 : 0)};
                },
                true);
        }
    }
}

TEST_F(ResourcePixelsTest, PopOutlineIsAThinRingAroundThePop) {
    for (int m = 1; m <= 6; ++m) {
        expectPixels(
            "decorate_model" + std::to_string(m) + "_1.png", 420, 520,
            [](int x, int y) {
                // The outer box lies 4 pixels beyond the pop on each side (70 - 4 = 66, 349 + 4 =
                // 353, 30 - 4 = 26, 489 + 4 = 493), so the ring is 4 pixels thick and the pop
                // itself stays clear.
                bool ring = x >= 66 && x <= 353 && y >= 26 && y <= 493 && !insidePop(x, y);
                return Pixel{0, 0, 0, static_cast<std::uint8_t>(ring ? 255 : 0)};
            },
            true);
    }
}

TEST_F(ResourcePixelsTest, IcedJuiceAndSaucesAreOpaqueOverThePopFrame) {
    std::set<std::uint32_t> sauceColours;
    for (int i = 1; i <= 20; ++i) {
        expectPixels("ice" + std::to_string(i) + ".png", 420, 520, [](int, int) { return Pixel{0, 0, 0, 255}; }, true);
        std::string sauce = "Sauces" + std::to_string(i) + ".png";
        // The top left pixel serves as the reference, so the test fixes no particular colour, only
        // that the whole picture repeats this one.
        Pixel flat = load(sauce).at(0, 0);
        expectPixels(sauce, 420, 520, [flat](int, int) { return flat; }, false);
        // Alpha is left out of the key, so sauces that differed only in alpha would count as one
        // colour.
        sauceColours.insert(std::uint32_t(flat.r) << 16 | std::uint32_t(flat.g) << 8 | flat.b);
    }
    EXPECT_EQ(sauceColours.size(), 20u) << "two sauces share a colour";
}

TEST_F(ResourcePixelsTest, BrushAndBiteAreHardDiscs) {
    // At the minimum of 16 the dabs fall 4 pixels apart.
    EXPECT_GE(entry("solid_brush.png").width, 16) << "strokes dab every quarter of the brush width";
    for (const char* name : {"solid_brush.png", "eatshape_mask.png"}) {
        // A square picture turns the ellipse of expectHardDisc into a circle, so its margins,
        // which are measured along x, hold equally along y.
        EXPECT_EQ(entry(name).width, entry(name).height) << name;
        expectHardDisc(name);
    }
}

TEST_F(ResourcePixelsTest, StencilsAreHardAndShowTheirMiddle) {
    for (std::string name : {"cup_mask.png", "slush_mask.png", "select_lid1.png", "cup1_mask.png",
                             "slushy_cup_mask.png", "model1_mask.png", "model2_mask.png", "model3_mask.png",
                             "model4_mask.png", "model5_mask.png", "model6_mask.png"}) {
        // otherAlphaPixels counts alpha 1 to 254, so zero means that every pixel is fully on or
        // fully off. The check of the middle pixel then rules out a stencil that is entirely empty
        // or inverted.
        const ResourceSet::Summary& summary = set.summary(entry(name));
        EXPECT_EQ(summary.otherAlphaPixels, 0) << name << " has soft edges";
        DecodedPicture picture = load(name);
        EXPECT_EQ(picture.at(picture.width() / 2, picture.height() / 2).a, 255) << name;
    }
    EXPECT_EQ(load("select_lid1.png").at(300, 399).a, 0) << "the wheel's lower part stays hidden";
}

// Heights here are measured upwards from a common middle, and a centred picture reaches half its
// height above and below it. Each pair of checks places the content just out of the stencil at the
// start and inside it at the end, so changing a picture's height can break either one.
TEST_F(ResourcePixelsTest, StencilGeometryHidesAndRevealsTheJuice) {
    // Blender: the jug stencil stands 172 above the juice, which shows once it has moved up 100.
    double jugBottom = 172 - entry("mask2.png").height / 2.0;
    // The first picture edge to meet the stencil is the juice's top. For example, a stencil 200
    // high would have its bottom at 172 - 100 = 72; juice 140 high tops out at 70 and stays
    // hidden, then reaches 170 after the move of 100 and shows.
    for (int f : {2, 20}) {
        double juiceTop = entry("juicer" + std::to_string(f) + "_before.png").height / 2.0;
        EXPECT_LE(juiceTop, jugBottom) << "juice of fruit " << f << " shows before the blender runs";
        EXPECT_GT(juiceTop + 100, jugBottom) << "juice of fruit " << f << " never shows";
    }
    // Juice cup: the juice starts 160 below the middle and rises 110.
    double cupBottom = -entry("cup_mask.png").height / 2.0;
    // The same reasoning with a centred stencil: the juice's middle goes from -160 to -160 + 110 =
    // -50, and its top must cross the stencil's bottom on the way.
    double cupJuiceHalf = entry("cup_juice1.png").height / 2.0;
    EXPECT_LE(-160 + cupJuiceHalf, cupBottom);
    EXPECT_GT(-50 + cupJuiceHalf, cupBottom);
    // Slushy: the slush rises from 380 below to the middle and then covers the whole stencil.
    const resources::ResourceEntry& slushMask = entry("slushy_cup_mask.png");
    // This limit follows from the checks in the loop. Hidden at the start means that slush height
    // plus stencil height is at most 760, and the slush must be at least as high as the stencil,
    // which leaves the stencil no more than 380.
    EXPECT_LE(slushMask.height, 380);
    for (int f : {1, 20}) {
        const resources::ResourceEntry& slush = entry("cup_ice" + std::to_string(f) + ".png");
        EXPECT_LE(-380 + slush.height / 2.0, -slushMask.height / 2.0) << "slush shows before it is poured";
        EXPECT_GE(slush.height, slushMask.height);
        EXPECT_GE(slush.width, slushMask.width);
    }
    // Sandwich: the skin wiper covers the whole skin at the end of the peel.
    EXPECT_GE(entry("icecream_mask.png").width, entry("icing1_1.png").width);
    EXPECT_GE(entry("icecream_mask.png").height, entry("icing1_1.png").height);
    // Slush machine: the rocking tank picture (3 degrees each way) covers the tank stencil.
    double angle = 3.0 * M_PI / 180.0;
    double halfW = entry("slush_mask.png").width / 2.0, halfH = entry("slush_mask.png").height / 2.0;
    // These are the half extents of the box around the stencil as seen from the tilted picture. At
    // 3 degrees a stencil of 100 by 100 half size needs about 99.9 + 5.2 = 105.1 each way, so a
    // picture merely as large as the stencil would bare its corners.
    EXPECT_LE(halfW * std::cos(angle) + halfH * std::sin(angle), entry("taste1_1.png").width / 2.0);
    EXPECT_LE(halfW * std::sin(angle) + halfH * std::cos(angle), entry("taste1_1.png").height / 2.0);
}

TEST_F(ResourcePixelsTest, FrontPicturesHaveWindowsWhereContentShows) {
    struct Window {
        const char* name;
        int x, y;  // a pixel that must be transparent, rows top first
    } windows[] = {
        {"cup_2.png", 90, 115},          {"cup1.png", 85, 110},           {"cup_down1_1.png", 150, 165},
        {"cup_down20_1.png", 150, 20},   {"cup_on1_1.png", 160, 40},      {"model1_1.png", 130, 200},
        {"model6_1.png", 130, 60},       {"juicer_before1.png", 155, 218}, {"juicer_before2.png", 155, 218},
        {"juicer1_1.png", 210, 220},     {"ice_2.png", 273, 280},         {"ice_3.png", 273, 280},
        {"frame_slushy.png", 300, 310},  {"frame.png", 50, 50},           {"ice1_on.png", 80, 80},
        {"bowl2_2.png", 120, 30},        {"selected.png", 50, 50},        {"instrument_1.png", 5, 5},
        {"instrument_2.png", 40, 40},    {"decorate_model1_1.png", 210, 260},
    };
    for (const Window& window : windows) {
        DecodedPicture picture = load(window.name);
        EXPECT_EQ(picture.at(window.x, window.y).a, 0) << window.name << " is not open at " << window.x << ","
                                                       << window.y;
        // Without this a fully transparent picture would pass as one large window.
        EXPECT_GT(set.summary(entry(window.name)).opaquePixels, 0) << window.name;
    }
}

TEST_F(ResourcePixelsTest, CapturedPartsHaveColoursOfTheirOwn) {
    // The slushy captures keep the slush and the stickers apart from the cup, lid and straw.
    std::set<std::uint32_t> colours;
    // Counted along with the loop so that the expected number follows the list of families: 7
    // families of 20 pictures make 140 colours.
    int count = 0;
    for (const char* family : {"cup_ice%d.png", "cup_down%d.png", "cup_down%d_1.png", "cup_on%d.png",
                               "cup_on%d_1.png", "straw%d.png", "Stickers%d.png"}) {
        for (int i = 1; i <= 20; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, family, i);
            // The dominant pixel leaves out fully transparent ones, so the empty surroundings of a
            // straw or sticker do not decide its colour.
            Pixel p = set.summary(entry(name)).dominant;
            colours.insert(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
            ++count;
        }
    }
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(count));
}

TEST_F(ResourcePixelsTest, SizesThatLayoutAndTouchDependOn) {
    // Both helpers take a C string, so the names built in the loop below are passed through
    // c_str(). That is fine inside one expression, because the temporary string lives until the
    // expression ends.
    auto w = [this](const char* name) { return entry(name).width; };
    auto h = [this](const char* name) { return entry(name).height; };
    EXPECT_LE(w("flavor_frame.png"), 121);
    EXPECT_EQ(h("flavor_frame.png"), 135);
    EXPECT_GE(w("decoration_bg0.png"), 598);
    EXPECT_GE(h("decoration_bg0.png"), 147);
    EXPECT_LE(h("decoration_bg.png"), 107);
    EXPECT_LE(h("btn_rateus.png"), 80);
    // The tolerance is inclusive, so widths from 540 to 600 pass.
    EXPECT_NEAR(w("dialog_bg.png"), 570, 30);
    EXPECT_GE(h("dialog_bg.png"), 380);
    EXPECT_LT(w("btn_yes.png"), 255);
    // Together the three pictures must be wider than 660, an average above 220 each.
    EXPECT_GT(w("choose1.png") + w("choose2.png") + w("choose3.png") + 60, 720);
    EXPECT_NEAR(w("progressbar1.png"), 410, 30);
    EXPECT_EQ(w("768x1136.jpg"), 768);
    EXPECT_EQ(h("768x1136.jpg"), 1136);
    EXPECT_EQ(w("taste_1.png"), w("btn_flavor.png"));
    EXPECT_EQ(h("taste_1.png"), h("btn_flavor.png"));
    EXPECT_GE(w("table.png"), 720);
    EXPECT_GE(w("floor.png"), 720);
    EXPECT_GE(w("desk.png"), 720);
    EXPECT_GE(h("ice_door1.png"), 240);
    EXPECT_GE(w("ice_door1.png"), 210);
    // Most families here have a minimum or a common size, so each of the 20 numbers is checked,
    // not just a sample.
    for (int i = 1; i <= 20; ++i) {
        std::string n = std::to_string(i);
        EXPECT_EQ(w(("taste_choose" + n + ".png").c_str()), w("taste_choose1.png")) << "one common width";
        EXPECT_EQ(h(("ice_cream_package" + n + ".png").c_str()), 216);
        EXPECT_GE(w(("ice_cream_package" + n + ".png").c_str()), 299);
        EXPECT_GE(h(("pour_juice_" + n + ".png").c_str()), 60);
        EXPECT_EQ(w(("cup_on" + n + "_1.png").c_str()), w(("cup_on" + n + ".png").c_str()));
        EXPECT_EQ(w(("wallpaper" + n + ".png").c_str()), 720);
        EXPECT_GE(h(("wallpaper" + n + ".png").c_str()), 1387);
    }
    for (const char* backdrop : {"bg.jpg", "icepop_bg.jpg", "home_bg.jpg", "bg_slushy.jpg", "Slushy_bg.jpg",
                                 "ice_cream_bg.png"}) {
        EXPECT_GE(w(backdrop), 720) << backdrop;
        EXPECT_GE(h(backdrop), 1387) << backdrop;
    }
    // Only equality within a pair is required; the size itself may change as long as both pictures
    // change together.
    struct SameSize {
        const char* a;
        const char* b;
    } pairs[] = {{"model_frame1.png", "model_frame2.png"}, {"home_tree1.png", "home_tree1_1.png"},
                 {"home_tree2.png", "home_tree2_1.png"},   {"tree_1.png", "tree_4.png"},
                 {"rope1.png", "rope6.png"},               {"touch1.png", "touch2.png"}};
    for (const SameSize& pair : pairs) {
        EXPECT_EQ(w(pair.a), w(pair.b)) << pair.a << " and " << pair.b;
        EXPECT_EQ(h(pair.a), h(pair.b)) << pair.a << " and " << pair.b;
    }
}

}  // namespace
