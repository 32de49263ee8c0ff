/*
 * Checks text layout and drawing with a real font. The fixture copies an installed font under the
 * name the tests ask for; most tests then compare the label's content size with its laid-out
 * lines, and the last draws a label into a texture and examines the pixels. Expectations are
 * relations such as wider, half as high or centred, so they do not hang on exact glyph
 * measurements.
 */
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "support/DrawingFixture.h"
#include "support/Pixels.h"

using engine::Label;
using engine::RefPtr;
using engine::Rgba;
using engine::Size;
using engine::TextAlignment;

namespace {

// The font must be installed at this path: without it copy_file() throws and SetUp() fails.
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The game's font name, served by a free font copied into the picture folder's "fonts".
class LabelTest : public testsupport::DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        std::filesystem::create_directories(pictures.at("fonts"));
        // copy_file() also throws when the target exists, so each test needs a picture folder that
        // does not hold this font yet.
        std::filesystem::copy_file(kDejaVu, pictures.at("fonts/427-CAI978.ttf"));
    }
};

TEST_F(LabelTest, AMissingFontGivesNullAndALogLine) {
    EXPECT_EQ(Label::createWithTTF("hello", "no such font.ttf", 48), nullptr);
    EXPECT_TRUE(log.contains("no such font.ttf"));
}

TEST_F(LabelTest, ItsSizeIsThatOfTheLaidOutText) {
    Label* label = Label::createWithTTF("", "427-CAI978.ttf", 48);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // An empty string is valid and gives a label of zero size, which is not the same as a failed
    // creation.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));

    label->setString("Do you want to\n reset?");
    const Size twoLines = label->getContentSize();
    EXPECT_EQ(twoLines, label->getLayout().getSize());
    // The space after the line break is kept, so the second line starts with it.
    EXPECT_EQ(label->getLayout().getLineTexts(), (std::vector<std::string>{"Do you want to", " reset?"}));
    label->setString("Do you want to reset?");
    EXPECT_GT(label->getContentSize().width, twoLines.width);
    // One line should be half as high as two; the tolerance allows for rounding in the line
    // height.
    EXPECT_NEAR(label->getContentSize().height, twoLines.height / 2, 0.5);
}

TEST_F(LabelTest, WrapsAtTheMaxLineWidthInsideWords) {
    Label* label = Label::createWithTTF("", "427-CAI978.ttf", 48);
    label->setMaxLineWidth(464);
    label->setLineBreakWithoutSpace(true);
    label->setAlignment(TextAlignment::Center);
    const std::string text = "A long message wraps at 464 units, also inside words";
    label->setString(text);

    std::vector<std::string> lines = label->getLayout().getLineTexts();
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) joined += line;
    EXPECT_EQ(joined, text) << "every character kept, none dropped at the breaks";
    bool brokeInsideAWord = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // A break is inside a word when neither side of it has a space, as in "wra" followed by
        // "ps". back() and front() need lines that are not empty.
        brokeInsideAWord |= lines[i].back() != ' ' && lines[i + 1].front() != ' ';
    }
    EXPECT_TRUE(brokeInsideAWord);
    for (const auto& line : label->getLayout().getLines()) EXPECT_LE(line.width, 464);
    EXPECT_LE(label->getContentSize().width, 464);
}

TEST_F(LabelTest, DrawsItsLinesCentredInTheTextColour) {
    Label* label = Label::createWithTTF("IIIIII\nI", "427-CAI978.ttf", 20);
    // The alignment arrives after the text and must still reach the layout that is drawn.
    label->setAlignment(TextAlignment::Center);
    label->setTextColor(Rgba(210, 248, 255, 255));
    // Puts the label's lower left corner on the texture's origin. With the default centre anchor,
    // only the upper right quarter of the text would fall inside the texture.
    label->setAnchorPoint(engine::Vec2(0, 0));
    const Size size = label->getContentSize();
    // The cast cuts off the fraction, so one more pixel is added to hold the whole text: 83.4
    // becomes 84.
    RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(static_cast<int>(size.width) + 1,
                                                                        static_cast<int>(size.height) + 1));
    texture->begin();
    label->visit();
    texture->end();
    auto image = testsupport::adopt(texture->newImage());

    // The glyphs' solid middles are exactly the text colour.
    EXPECT_GT(testsupport::countPixels(*image, [](const Rgba& c) { return c == Rgba(210, 248, 255, 255); }), 20);
    // The short second line sits in the middle: the columns with ink in the bottom half are
    // about as far from the left edge as from the right.
    int first = image->getWidth(), last = -1;
    // Starts two rows below the middle to keep clear of ink from the long first line.
    for (int y = image->getHeight() / 2 + 2; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            if (testsupport::pixelAt(*image, x, y).a > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // With no ink found, first stays at the width and last at -1, so this fails before the margins
    // are compared.
    ASSERT_GE(last, first);
    // Compares left and right margins: in an image 101 wide with ink from 46 to 54, both are 46.
    EXPECT_NEAR(first, image->getWidth() - 1 - last, 3);
}

}  // namespace
