/*
 * Writes a canvas to disk as PNG through libpng or as JPEG through libjpeg. Both writers open the
 * target first and give up with a message if that fails, then set up the library, hand over the
 * rows top first and release the library's state. The file closes itself when the function
 * returns.
 */
#include "ImageFiles.h"

#include <png.h>

#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <vector>

namespace resources {

namespace {

constexpr int kPngCompressionLevel = 1;
constexpr int kJpegQuality = 95;

using FilePointer = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// "wb" empties a file that already exists.
FilePointer openForWriting(const std::string& path) { return FilePointer(std::fopen(path.c_str(), "wb"), &std::fclose); }

}  // namespace

bool writePng(const Canvas& canvas, const std::string& path, std::string& error) {
    FilePointer file = openForWriting(path);
    if (!file) {
        error = path + ": cannot be created";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Also reached when png is null, which libpng accepts here.
        png_destroy_write_struct(&png, nullptr);
        error = path + ": libpng could not start";
        return false;
    }
    // Must be built before setjmp: a jump back from libpng must not skip the destructor of
    // anything created after it.
    std::vector<png_bytep> rows(canvas.height());
    const std::vector<std::uint8_t>& rgba = canvas.rgba();
    for (int y = 0; y < canvas.height(); ++y) {
        // The rows point into the canvas itself, without a copy. The cast only suits libpng's
        // signature, as writing does not change the pixels.
        rows[y] = const_cast<png_bytep>(&rgba[static_cast<std::size_t>(y) * canvas.width() * 4]);
    }
    // With no handlers given at creation, a libpng error jumps back here, so the calls that can
    // fail must come after this line.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = path + ": libpng failed while writing";
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, canvas.width(), canvas.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kPngCompressionLevel);
    // Stores each byte as its difference from the same channel one pixel to the left, so a flat
    // run becomes zeros, which compress well even at a low level.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool writeJpeg(const Canvas& canvas, const std::string& path, std::string& error) {
    FilePointer file = openForWriting(path);
    if (!file) {
        error = path + ": cannot be created";
        return false;
    }
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file.get());
    jpeg.image_width = static_cast<JDIMENSION>(canvas.width());
    jpeg.image_height = static_cast<JDIMENSION>(canvas.height());
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and resets the quality, so that is set afterwards.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(canvas.width()) * 3);
    const std::vector<std::uint8_t>& rgba = canvas.rgba();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                // Packs four bytes into three. With a width of 10, pixel x = 2, y = 1 is read from
                // bytes 48 to 50 and lands in row[6] to row[8].
                row[x * 3 + channel] = rgba[(static_cast<std::size_t>(y) * canvas.width() + x) * 4 + channel];
            }
        }
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&jpeg, &rowPointer, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return true;
}

}  // namespace resources
