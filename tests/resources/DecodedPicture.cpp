/*
 * Decodes PNG and JPEG files into the same layout, 8-bit RGBA with the top row first and no
 * padding, so at() reads both alike. Each loader also records format details from the file itself,
 * which the converted pixels no longer show. Sizes and pixels count only after a loader has
 * returned true.
 */
#include "DecodedPicture.h"

#include <png.h>

#include <cstdio>
#include <jpeglib.h>
#include <memory>

namespace {

using FilePointer = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

}  // namespace

bool DecodedPicture::loadPng(const std::string& path, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path + ": " + image.message;
        return false;
    }
    // The simplified reader converts, so the stored format is read from the header first.
    FilePointer file(std::fopen(path.c_str(), "rb"), &std::fclose);
    // The 8-byte signature and the IHDR chunk of 25 bytes (length 4, type 4, data 13, CRC 4). The
    // data starts at 16 with width and height, which puts bit depth at 24, colour type at 25 and
    // interlacing at 28.
    unsigned char header[33] = {};
    if (!file || std::fread(header, 1, sizeof header, file.get()) != sizeof header) {
        png_image_free(&image);
        error = path + ": header cannot be read";
        return false;
    }
    _bitDepth = header[24];
    _colourType = header[25];
    _interlaced = header[28] != 0;
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    image.format = PNG_FORMAT_RGBA;
    _rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, _rgba.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool DecodedPicture::loadJpeg(const std::string& path, std::string& error) {
    FilePointer file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file.get());
    jpeg_read_header(&jpeg, TRUE);
    _width = static_cast<int>(jpeg.image_width);
    _height = static_cast<int>(jpeg.image_height);
    _components = jpeg.num_components;
    _progressive = jpeg.progressive_mode != 0;
    _bitDepth = jpeg.data_precision;
    jpeg.out_color_space = JCS_RGB;
    jpeg_start_decompress(&jpeg);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(_width) * 3);
    // The copy below writes three channels only, so the fourth keeps 255 and the picture is
    // opaque.
    _rgba.assign(static_cast<std::size_t>(_width) * _height * 4, 255);
    for (int y = 0; y < _height; ++y) {
        JSAMPROW rowPointer = row.data();
        jpeg_read_scanlines(&jpeg, &rowPointer, 1);
        for (int x = 0; x < _width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                // With a width of 10, pixel (3, 2) goes from row[9] to _rgba[(2 * 10 + 3) * 4] =
                // _rgba[92].
                _rgba[(static_cast<std::size_t>(y) * _width + x) * 4 + channel] = row[x * 3 + channel];
            }
        }
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return true;
}

DecodedPicture::Pixel DecodedPicture::at(int x, int y) const {
    // Expects x below width() and y below height(), neither negative.
    const std::uint8_t* p = &_rgba[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}
