/*
 * Checks how ScribbleUtil::getColor turns a point, with y counted from the bottom, into a pixel of
 * a picture whose rows count from the top. Small pictures, made in memory or written as PNG, are
 * read at chosen points and compared with the expected colour. The cases cover points past the
 * edges, other pixel formats, and images with no pixels at all.
 */
#include "Model/v2.0/ScribbleUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Model/v2.0/ScribbleFixture.h"
#include "support/PictureFiles.h"

namespace {

using engine::Rgba;
using engine::Vec2;

// Pixel (x, row from the top) of the 4 x 3 test pictures.
Rgba pixelOf(int x, int rowFromTop) {
    // Red gives the column and green the row, so each pixel differs from the others and a wrong
    // colour tells which one was read: (20, 11) is column 2, row 1.
    return Rgba(static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * rowFromTop + 1), 7, 255);
}

class ScribbleUtilTest : public testsupport::ScribbleFixture {};

TEST_F(ScribbleUtilTest, ReadsThePixelUnderAPointCountedFromTheBottomAndTheEdgeBeyond) {
    auto image = testsupport::makeImage(4, 3, pixelOf);
    struct Row {
        std::string what;
        Vec2 point;
        Rgba color;
    };
    // The expected rows fit 3 - y, cut to a whole number and held within 0 to 2: y 1.5 gives row
    // 1, y 1 gives row 2, and y 0 gives 3, held at 2.
    const std::vector<Row> rows = {
        {"y 0 is the bottom row", {0, 0}, pixelOf(0, 2)},
        {"y = height is the top row", {0, 3}, pixelOf(0, 0)},
        {"inside, cut to whole pixels", {1.9f, 1.5f}, pixelOf(1, 1)},
        {"just below the top", {2, 2.5f}, pixelOf(2, 0)},
        {"beyond the top left", {-5, 10}, pixelOf(0, 0)},
        {"beyond the bottom right", {100, -100}, pixelOf(3, 2)},
        {"x = width is the last column", {4, 1}, pixelOf(3, 2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ScribbleUtil::getColor(image.get(), row.point), row.color);
    }
}

TEST_F(ScribbleUtilTest, APictureWithoutAlphaReadsOpaque) {
    std::vector<unsigned char> rgb;
    for (int i = 0; i < 4 * 3; ++i) rgb.insert(rgb.end(), {9, 8, 7});
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgb.data(), rgb.size(), 4, 3, 24));
    for (const Vec2& point : {Vec2(0, 0), Vec2(3, 3), Vec2(1, 2)}) {
        EXPECT_EQ(ScribbleUtil::getColor(&image, point), Rgba(9, 8, 7, 255));
    }
}

TEST_F(ScribbleUtilTest, AGreyPictureWithAlphaReadsAsTheColourItDecodesTo) {
    // Grey and alpha in the file, premultiplied RGBA once decoded: (200, 200, 200) at half alpha.
    const std::string path = pictures.at("grey.png");
    testsupport::writePng(path, 2, 2, testsupport::PngKind::GreyAlpha, std::vector<Rgba>(4, Rgba(200, 200, 200, 128)));
    engine::Image image;
    ASSERT_TRUE(image.initWithFile(path));
    // Premultiplying gives 200 * 128 / 255, about 100.4, so the check allows for rounding.
    EXPECT_TRUE(testsupport::near(ScribbleUtil::getColor(&image, {1, 1}), Rgba(100, 100, 100, 128)));
}

TEST_F(ScribbleUtilTest, APictureWithNoPixelsReadsTransparentBlackEverywhere) {
    // A region map that is missing leaves its image undecoded: a touch anywhere is off the pop.
    engine::Image missing;
    EXPECT_FALSE(missing.initWithFile("no such map.png"));
    engine::Image empty;
    for (const Vec2& point : {Vec2(0, 0), Vec2(-1, -1), Vec2(10, 10)}) {
        EXPECT_EQ(ScribbleUtil::getColor(&missing, point), Rgba(0, 0, 0, 0));
        EXPECT_EQ(ScribbleUtil::getColor(&empty, point), Rgba(0, 0, 0, 0));
        EXPECT_EQ(ScribbleUtil::getColor(nullptr, point), Rgba(0, 0, 0, 0));
    }
}

}  // namespace
