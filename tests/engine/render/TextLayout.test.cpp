/*
 * Checks how text is broken into lines, measured, aligned and turned into an image. Font::load
 * finds a font file through FileUtils, TextLayout::layout places glyphs line by line from that
 * font and a set of options, and TextRasterizer paints the finished layout. The fixture points the
 * shared FileUtils at a temporary folder and resets it afterwards. Most width limits are measured
 * with the same font first, so the tests don't depend on hard-coded glyph sizes.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/FileUtils.h"
#include "engine/render/TextRasterizer.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

using engine::Font;
using engine::TextAlignment;
using engine::TextLayout;
using engine::TextLayoutOptions;

namespace {

// The font must be installed at this path: copy_file throws if it is not there, and the tests then
// fail in SetUp.
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The game's font name, served by a free font copied into a "fonts" folder.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.at("fonts"));
        std::filesystem::copy_file(kDejaVu, folder.at("fonts/427-CAI978.ttf"));
        // The search path "fonts" is relative, so it needs the resource root to lead to the copied
        // file.
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        engine::FileUtils::getInstance()->setSearchPaths({"fonts"});
        font = Font::load("427-CAI978.ttf");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null font.
        ASSERT_NE(font, nullptr);
    }
    // FileUtils is shared by the whole process; without the reset, later tests would search a
    // folder that is gone.
    void TearDown() override { engine::FileUtils::getInstance()->reset(); }

    // Sets no maximum width, so a text without newlines is measured as one unbroken line.
    float widthOf(const std::string& text, float size = 48) {
        TextLayoutOptions options;
        options.fontSize = size;
        return TextLayout::layout(font, text, options).getSize().width;
    }
    TextLayout wrap(const std::string& text, float maxWidth, bool withoutSpace) {
        TextLayoutOptions options;
        options.fontSize = 48;
        options.maxLineWidth = maxWidth;
        options.lineBreakWithoutSpace = withoutSpace;
        return TextLayout::layout(font, text, options);
    }

    testsupport::TempFolder folder;
    Font* font = nullptr;
};

TEST_F(TextLayoutTest, FontsAreFoundThroughTheSearchPathsOnce) {
    // Loading the same name again returns the very same Font object, not an equal copy.
    EXPECT_EQ(Font::load("427-CAI978.ttf"), font);
    EXPECT_EQ(font->getPath(), folder.at("fonts/427-CAI978.ttf"));
    testsupport::LogCapture log;
    EXPECT_EQ(Font::load("missing.ttf"), nullptr);
    EXPECT_TRUE(log.contains("missing.ttf"));
    // A file that exists but does not parse as a font gives null, just like a missing one.
    EXPECT_EQ(Font::load(folder.write("fonts/broken.ttf", "not a font")), nullptr);
}

TEST_F(TextLayoutTest, WithoutSpaceALineBreaksInsideAWordAtTheMaxWidth) {
    float fourLetters = widthOf("abcd");
    // The extra half unit lets "abcd" fit in spite of rounding but is too little for a fifth
    // letter. "efgh" fits as well, and the two letters left over make a short last line.
    TextLayout layout = wrap("abcdefghij", fourLetters + 0.5f, true);
    EXPECT_EQ(layout.getLineTexts(), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    for (const TextLayout::Line& line : layout.getLines()) EXPECT_LE(line.width, fourLetters + 0.5f);
}

TEST_F(TextLayoutTest, TheGamesMessagesWrapAt464InsideWordsAndAtEveryNewline) {
    TextLayout layout =
        wrap("A long message wraps at 464 units, also inside words\nDo you want to\n reset?", 464, true);
    std::vector<std::string> lines = layout.getLineTexts();
    // The two newlines account for the last two lines, so at least four lines means the first
    // sentence was wrapped. It also makes the index size() - 2 valid.
    ASSERT_GE(lines.size(), 4u);
    std::string joined;
    for (const std::string& line : lines) joined += line;
    // Joining the lines must give back the text without its newlines. Spaces survive at the breaks
    // in this mode, so the last line keeps its leading space.
    EXPECT_EQ(joined, "A long message wraps at 464 units, also inside wordsDo you want to reset?");
    EXPECT_EQ(lines[lines.size() - 2], "Do you want to");
    EXPECT_EQ(lines.back(), " reset?");
    for (const TextLayout::Line& line : layout.getLines()) EXPECT_LE(line.width, 464.0f);
    EXPECT_LE(layout.getSize().width, 464.0f);
    // Some break falls between two letters of one word.
    bool insideAWord = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        insideAWord = insideAWord || (std::isalpha(static_cast<unsigned char>(lines[i].back())) &&
                                      std::isalpha(static_cast<unsigned char>(lines[i + 1].front())));
    }
    EXPECT_TRUE(insideAWord);
}

TEST_F(TextLayoutTest, WithSpacesALineBreaksAtItsLastSpace) {
    // The limit falls inside "world", so the line goes back to the space before it. That space
    // belongs to neither line, unlike in the mode that breaks inside words.
    TextLayout layout = wrap("hello world again", widthOf("hello wor"), false);
    EXPECT_EQ(layout.getLineTexts(), (std::vector<std::string>{"hello", "world", "again"}));
    // With no space to go back to, the word is cut at the width, into three pieces as above.
    EXPECT_EQ(wrap("abcdefghij", widthOf("abcd") + 0.5f, false).getLineTexts().size(),
              3u);  // one long word still splits
}

TEST_F(TextLayoutTest, CentredLinesShareTheWidestLinesMiddle) {
    TextLayoutOptions options;
    options.fontSize = 48;
    options.alignment = TextAlignment::Center;
    TextLayout layout = TextLayout::layout(font, "wide line\nab", options);
    ASSERT_EQ(layout.getLines().size(), 2u);
    const TextLayout::Line& wide = layout.getLines()[0];
    const TextLayout::Line& narrow = layout.getLines()[1];
    EXPECT_FLOAT_EQ(layout.getSize().width, wide.width);
    EXPECT_FLOAT_EQ(wide.glyphs.front().penX, 0);
    // A shorter line starts at half of the room it leaves: with widths of 200 and 60 its pen would
    // begin at (200 - 60) / 2 = 70. The widest line defines the layout's width and so starts at 0.
    EXPECT_NEAR(narrow.glyphs.front().penX, (wide.width - narrow.width) / 2, 1e-3);
    EXPECT_FLOAT_EQ(layout.getSize().height, 2 * font->getLineHeight(48));
}

TEST_F(TextLayoutTest, EmptyTextAndUtf8) {
    EXPECT_EQ(TextLayout::layout(font, "", TextLayoutOptions()).getSize(), engine::Size::ZERO);
    // A null font gives an empty layout instead of failing.
    EXPECT_EQ(TextLayout::layout(nullptr, "x", TextLayoutOptions()).getLines().size(), 0u);
    // The last letter takes two bytes in UTF-8, so these five bytes must become four glyphs, while
    // the line text keeps its bytes unchanged.
    TextLayout accented = TextLayout::layout(font, "caf\xC3\xA9", TextLayoutOptions());
    ASSERT_EQ(accented.getLines().size(), 1u);
    EXPECT_EQ(accented.getLines()[0].glyphs.size(), 4u);
    EXPECT_EQ(accented.getLineTexts()[0], "caf\xC3\xA9");
}

TEST_F(TextLayoutTest, RasterizedTextCarriesThePremultipliedTextColour) {
    TextLayoutOptions options;
    options.fontSize = 48;
    TextLayout layout = TextLayout::layout(font, "Hi\nthere", options);
    const engine::Rgba colour(210, 248, 255, 255);
    auto image = testsupport::adopt(engine::TextRasterizer::rasterize(layout, colour));
    ASSERT_TRUE(image);
    // The image has whole pixels, so a fractional size is rounded up: 57.3 would become 58.
    // Rounding down could cut off the last column or row.
    EXPECT_EQ(image->getWidth(), static_cast<int>(std::ceil(layout.getSize().width)));
    EXPECT_EQ(image->getHeight(), static_cast<int>(std::ceil(layout.getSize().height)));
    EXPECT_EQ(image->getBitsPerPixel(), 32);
    int solid = 0, wrong = 0;
    // countPixels serves as a plain loop over the pixels here; the predicate returns false and the
    // count is ignored.
    testsupport::countPixels(*image, [&](const engine::Rgba& c) {
        if (c.a == 255) {
            ++solid;
            // Adds one for a fully covered pixel that is not exactly the text colour.
            wrong += c != colour;
        }
        wrong += c.r > c.a || c.g > c.a || c.b > c.a;  // premultiplied: no channel above alpha
        return false;
    });
    // Without this check a blank image would pass, as it has no wrong pixels either.
    EXPECT_GT(solid, 100);
    EXPECT_EQ(wrong, 0);
    // An empty layout has nothing to paint, so the result is null and not an image of zero size.
    EXPECT_EQ(engine::TextRasterizer::rasterize(TextLayout(), colour), nullptr);
}

}  // namespace
