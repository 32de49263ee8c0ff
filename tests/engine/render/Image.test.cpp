/*
 * Takes Image through its ways in and out: decoding PNG and JPEG files, accepting raw bytes and
 * saving. Pictures are written to a temporary folder, loaded by path and compared pixel by pixel,
 * top row first and premultiplied where there is alpha. Saved files are read by a separate
 * decoder, so that a mistake shared by the engine's reader and writer can't cancel itself out.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/FileUtils.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

using engine::Image;
using engine::Rgba;
using testsupport::pixelAt;
using testsupport::PngKind;

namespace {

// 2 x 2: opaque red, half-transparent green, fully transparent blue, opaque grey.
const std::vector<Rgba> kPixels = {Rgba(255, 0, 0, 255), Rgba(0, 200, 0, 128), Rgba(0, 0, 255, 0),
                                   Rgba(90, 90, 90, 255)};

class ImageTest : public ::testing::Test {
protected:
    // One test changes the resource root and search paths of the shared FileUtils, and later loads
    // must not see them.
    void TearDown() override { engine::FileUtils::getInstance()->reset(); }

    // Turns a failed load into a null pointer, so a test can assert on the result alone; the
    // half-made Image is released with the local pointer.
    engine::RefPtr<Image> load(const std::string& path) {
        auto image = testsupport::adopt(new Image());
        return image->initWithFile(path) ? image : engine::RefPtr<Image>();
    }

    testsupport::TempFolder folder;
};

TEST_F(ImageTest, DecodesEveryPngKindToRgbOrPremultipliedRgba) {
    const Rgba grey(90, 90, 90, 255);
    // With alpha, green is premultiplied to 200 * 128 / 255 = 100 and the fully transparent blue
    // becomes 0. Kinds without transparency keep 200 and 255 and read as opaque. The grey kinds
    // expect the red channel of kPixels: 255, 0, 0 and 90.
    struct Case {
        PngKind kind;
        int bitsPerPixel;
        Rgba topLeft, topRight, bottomLeft;
    } cases[] = {
        {PngKind::Rgb, 24, Rgba(255, 0, 0, 255), Rgba(0, 200, 0, 255), Rgba(0, 0, 255, 255)},
        {PngKind::Rgba, 32, Rgba(255, 0, 0, 255), Rgba(0, 100, 0, 128), Rgba(0, 0, 0, 0)},
        {PngKind::Palette, 24, Rgba(255, 0, 0, 255), Rgba(0, 200, 0, 255), Rgba(0, 0, 255, 255)},
        {PngKind::PaletteWithTransparency, 32, Rgba(255, 0, 0, 255), Rgba(0, 100, 0, 128), Rgba(0, 0, 0, 0)},
        {PngKind::Grey, 24, Rgba(255, 255, 255, 255), Rgba(0, 0, 0, 255), Rgba(0, 0, 0, 255)},
        {PngKind::GreyAlpha, 32, Rgba(255, 255, 255, 255), Rgba(0, 0, 0, 128), Rgba(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        std::string path = folder.at("picture" + std::to_string(static_cast<int>(c.kind)) + ".png");
        testsupport::writePng(path, 2, 2, c.kind, kPixels);
        auto image = load(path);
        ASSERT_TRUE(image) << path;
        SCOPED_TRACE(path);
        EXPECT_EQ(image->getWidth(), 2);
        EXPECT_EQ(image->getHeight(), 2);
        EXPECT_EQ(image->getBitsPerPixel(), c.bitsPerPixel);
        // Four pixels take 12 bytes at 24 bits and 16 at 32. Rows are therefore unpadded: a 6-byte
        // RGB row rounded up to 8 would make 16.
        EXPECT_EQ(image->getDataLength(), 4u * c.bitsPerPixel / 8);
        EXPECT_EQ(pixelAt(*image, 0, 0), c.topLeft);
        EXPECT_EQ(pixelAt(*image, 1, 0), c.topRight);
        EXPECT_EQ(pixelAt(*image, 0, 1), c.bottomLeft);
        EXPECT_EQ(pixelAt(*image, 1, 1), grey);
    }
}

TEST_F(ImageTest, DecodesJpegAt24BitsTopRowFirst) {
    std::vector<Rgba> pixels(16 * 16, Rgba(20, 40, 220, 255));
    // The index runs through the row-major array, so the first 16 * 8 = 128 entries are rows 0 to
    // 7.
    for (int x = 0; x < 16 * 8; ++x) pixels[x] = Rgba(230, 230, 30, 255);  // the upper half
    std::string path = folder.at("picture.jpg");
    testsupport::writeJpeg(path, 16, 16, pixels);
    auto image = load(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getBitsPerPixel(), 24);
    EXPECT_FALSE(image->hasAlpha());
    // JPEG is lossy, hence the tolerance; rows 2 and 13 also keep clear of the colour edge between
    // rows 7 and 8, where the error is largest.
    EXPECT_TRUE(testsupport::near(pixelAt(*image, 8, 2), Rgba(230, 230, 30, 255), 4));
    EXPECT_TRUE(testsupport::near(pixelAt(*image, 8, 13), Rgba(20, 40, 220, 255), 4));
}

TEST_F(ImageTest, FindsFilesThroughTheSearchPaths) {
    std::filesystem::create_directories(folder.at("pictures"));
    testsupport::writePng(folder.at("pictures/dot.png"), 2, 2, PngKind::Rgb, kPixels);
    engine::FileUtils::getInstance()->setResourceRoot(folder.path());
    engine::FileUtils::getInstance()->setSearchPaths({"pictures"});
    auto image = load("dot.png");
    ASSERT_TRUE(image);
    // The image reports the resolved path, not the name it was asked for.
    EXPECT_EQ(image->getFilePath(), folder.at("pictures/dot.png"));
}

TEST_F(ImageTest, MissingOrUndecodableFilesGiveFalseAndOneLogLine) {
    // Covers a file that isn't there, one that is no picture, a JPEG that ends after four bytes,
    // and an empty name.
    const std::string files[] = {folder.at("missing.png"), folder.write("text.png", "not a picture at all"),
                                 folder.write("cut.jpg", std::string("\xFF\xD8\xFF\xE0", 4)), ""};
    for (const std::string& file : files) {
        // Made anew for each file, so the count of one record belongs to that file alone.
        testsupport::LogCapture log;
        EXPECT_FALSE(load(file)) << file;
        EXPECT_EQ(log.records().size(), 1u) << file;
    }
}

TEST_F(ImageTest, RawDataMustMatchItsSize) {
    const unsigned char pixels[12] = {};
    Image image;
    // 2 x 2 pixels need 16 bytes at 32 bits, 8 at 16 and 12 at 24, so 12 bytes fit the last call
    // alone. The refusals before it must leave the object able to accept good data.
    EXPECT_FALSE(image.initWithRawData(pixels, 12, 2, 2, 32));
    EXPECT_FALSE(image.initWithRawData(pixels, 12, 2, 2, 16));
    EXPECT_TRUE(image.initWithRawData(pixels, 12, 2, 2, 24));
    EXPECT_EQ(image.getBitsPerPixel(), 24);
}

TEST_F(ImageTest, SavedPngAndJpegReadBackThroughAnIndependentDecoder) {
    auto image = testsupport::makeImage(8, 4, [](int x, int y) {
        if (y < 2) return Rgba(250, 10, 10, 255);                     // upper rows red
        return x < 4 ? Rgba(10, 10, 250, 255) : Rgba(0, 64, 0, 128);  // blue, then half-transparent green
    });
    // PNG is lossless and has to match exactly, while JPEG gets a tolerance of 24. "shot.JPEG"
    // shows that the extension is matched without regard to case. Saving with alpha undoes the
    // premultiplication: 64 * 255 / 128 rounds to 128.
    struct Case {
        const char* name;
        bool toRGB;
        int channels;
        int tolerance;
    } cases[] = {{"shot.png", true, 3, 0},
                 {"shot.jpg", true, 3, 24},
                 {"shot.JPEG", true, 3, 24},
                 {"keep-alpha.png", false, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = folder.at(c.name);
        ASSERT_TRUE(image->saveToFile(path, c.toRGB));
        testsupport::DecodedFile decoded = testsupport::decodeIndependently(path);
        // Stops here on a decoding error, because the lambda below indexes the pixel buffer
        // without a check.
        ASSERT_EQ(decoded.error, "");
        EXPECT_EQ(decoded.width, 8);
        EXPECT_EQ(decoded.height, 4);
        EXPECT_EQ(decoded.channels, c.channels);
        auto at = [&](int x, int y) {
            // Rows are 8 pixels wide without padding: (6, 3) is pixel 30, at byte 90 with three
            // channels and 120 with four.
            const unsigned char* p = &decoded.pixels[(y * 8 + x) * decoded.channels];
            return Rgba(p[0], p[1], p[2], decoded.channels == 4 ? p[3] : 255);
        };
        EXPECT_TRUE(testsupport::near(at(1, 0), Rgba(250, 10, 10, 255), c.tolerance));
        EXPECT_TRUE(testsupport::near(at(1, 3), Rgba(10, 10, 250, 255), c.tolerance));
        // Without alpha the premultiplied green shows as over black; with it, straight.
        Rgba green = c.toRGB ? Rgba(0, 64, 0, 255) : Rgba(0, 128, 0, 128);
        EXPECT_TRUE(testsupport::near(at(6, 3), green, c.tolerance)) << ::testing::PrintToString(at(6, 3));
    }
}

TEST_F(ImageTest, SaveToFileRefusesWhatItCannotWrite) {
    auto image = testsupport::makeImage(2, 2, [](int, int) { return Rgba(1, 2, 3, 255); });
    // Missing folders are not created on the way; the save fails instead.
    EXPECT_FALSE(image->saveToFile(folder.at("no/such/folder/shot.png")));
    EXPECT_FALSE(image->saveToFile(folder.at("no/such/folder/shot.jpg")));
    EXPECT_FALSE(image->saveToFile(""));
    // The format comes from the extension, so an unsupported or absent one is refused. In
    // "shot.png.d/" the ".png" isn't at the end and must not count.
    EXPECT_FALSE(image->saveToFile(folder.at("shot.bmp")));
    EXPECT_FALSE(image->saveToFile(folder.at("shot")));
    EXPECT_FALSE(image->saveToFile(folder.at("shot.png.d/")));
    EXPECT_FALSE(image->saveToFile(folder.path()));  // a folder, not a file
    // A refused format must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.at("shot.bmp")));
}

}  // namespace
