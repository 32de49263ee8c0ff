/*
 * Holds a picture as tightly packed 8-bit RGB or RGBA rows and converts it from and to PNG and
 * JPEG. Loading tells the format by the PNG signature and hands everything else to the JPEG
 * decoder, while saving goes by the file extension. Decoded four-channel colour is premultiplied
 * by alpha; raw pixels are stored as given. The init methods change the picture only after their
 * checks pass, so a failed load keeps the earlier one.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "render/JpegCodec.h"
#include "render/PngCodec.h"
#include "render/Premultiply.h"

namespace engine {

namespace {

// The result keeps its dot: "a/B.PNG" gives ".png". A dot before the last slash belongs to a
// folder, so "v1.2/file" gives an empty string.
std::string lowercaseExtension(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

bool Image::initWithFile(const std::string& path) {
    std::string fullPath = FileUtils::getInstance()->fullPathFor(path);
    if (fullPath.empty()) {
        log("image file not found: \"%s\"", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getData(fullPath);
    if (!initWithImageData(bytes.data(), bytes.size())) {
        log("image file cannot be decoded: \"%s\"", fullPath.c_str());
        return false;
    }
    // Set last, because initWithImageData() clears the path.
    _filePath = fullPath;
    return true;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t length) {
    if (!data || length == 0) return false;
    DecodedPicture picture;
    bool decoded = PngCodec::isPng(data, length) ? PngCodec::decode(data, length, picture)
                                                 : JpegCodec::decode(data, length, picture);
    if (!decoded || picture.width <= 0 || picture.height <= 0) return false;
    if (picture.channels == 4) {
        // PNG stores colour independent of alpha, so the three colour bytes are scaled here and
        // alpha stays as it is.
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
            unsigned char alpha = picture.pixels[i + 3];
            for (std::size_t c = 0; c < 3; ++c) picture.pixels[i + c] = premultiply(picture.pixels[i + c], alpha);
        }
    }
    _data = std::move(picture.pixels);
    _width = picture.width;
    _height = picture.height;
    _bitsPerPixel = picture.channels * 8;
    _filePath.clear();
    return true;
}

bool Image::initWithRawData(const unsigned char* data, std::size_t length, int width, int height, int bitsPerPixel) {
    if (!data) return false;
    return initWithPixels(std::vector<unsigned char>(data, data + length), width, height, bitsPerPixel);
}

bool Image::initWithPixels(std::vector<unsigned char>&& pixels, int width, int height, int bitsPerPixel) {
    if (width <= 0 || height <= 0 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return false;
    // The size must match exactly, with no row padding: 10x4 pixels at 24 bits need 120 bytes. The
    // cast comes first so that the product is computed in size_t, not int.
    if (pixels.size() != static_cast<std::size_t>(width) * height * (bitsPerPixel / 8)) return false;
    _data = std::move(pixels);
    _width = width;
    _height = height;
    _bitsPerPixel = bitsPerPixel;
    _filePath.clear();
    return true;
}

bool Image::saveToFile(const std::string& path, bool toRGB) const {
    if (path.empty() || _data.empty()) return false;
    std::string extension = lowercaseExtension(path);
    bool jpeg = extension == ".jpg" || extension == ".jpeg";
    // Other extensions are refused before any pixels are copied.
    if (!jpeg && extension != ".png") return false;

    DecodedPicture picture;
    picture.width = _width;
    picture.height = _height;
    picture.channels = _bitsPerPixel / 8;
    // JPEG takes the pixels unchanged even with alpha, since its encoder skips the fourth byte
    // itself.
    if (jpeg || !toRGB || !hasAlpha()) {
        picture.pixels = _data;
    } else {
        // Dropping alpha from premultiplied colour leaves the picture as it shows over black.
        picture.channels = 3;
        picture.pixels.resize(static_cast<std::size_t>(_width) * _height * 3);
        for (std::size_t p = 0, n = picture.pixels.size() / 3; p < n; ++p) {
            for (std::size_t c = 0; c < 3; ++c) picture.pixels[p * 3 + c] = _data[p * 4 + c];
        }
    }
    if (jpeg) return JpegCodec::encode(picture, path);
    if (picture.channels == 4) {
        // Undoes the premultiplication for PNG. This works on the copy, so the picture in memory
        // stays premultiplied.
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
            unsigned char alpha = picture.pixels[i + 3];
            for (std::size_t c = 0; c < 3; ++c) picture.pixels[i + c] = unpremultiply(picture.pixels[i + c], alpha);
        }
    }
    return PngCodec::encode(picture, path);
}

}  // namespace engine
