#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A decoded picture in memory: 8 bits per channel, rows stored top first.
// Pictures with alpha hold 4 bytes per pixel (32 bits) with the colour premultiplied
// by alpha, exactly the bytes a texture made from them receives; pictures without
// alpha hold 3 (24 bits). A new image starts with one reference, owned by its maker.
class Image : public Ref {
public:
    Image() = default;

    // Decodes a PNG or JPEG file, looked up through the search paths. Grey and palette
    // pictures are expanded to RGB; alpha (a channel or a transparency chunk) gives 32
    // bits, otherwise 24. False, with a log line, when the file is missing or cannot be decoded.
    bool initWithFile(const std::string& path);
    // The same from the encoded bytes of a PNG or JPEG file.
    bool initWithImageData(const unsigned char* data, std::size_t length);
    // Copies pixels as they are: rows top first, 24 bits per pixel (RGB) or 32
    // (premultiplied RGBA). False when the length does not match the size.
    bool initWithRawData(const unsigned char* data, std::size_t length, int width, int height, int bitsPerPixel);
    // The same, taking the pixels over instead of copying them.
    bool initWithPixels(std::vector<unsigned char>&& pixels, int width, int height, int bitsPerPixel);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // 24 or 32; 0 before a successful init.
    int getBitsPerPixel() const { return _bitsPerPixel; }
    bool hasAlpha() const { return _bitsPerPixel == 32; }
    const unsigned char* getData() const { return _data.data(); }
    std::size_t getDataLength() const { return _data.size(); }
    // The full path the image was decoded from; empty for other images.
    const std::string& getFilePath() const { return _filePath; }

    // Writes the picture, its type following the extension: ".jpg" or ".jpeg" gives
    // JPEG, ".png" gives PNG (any case). With toRGB (the default) alpha is dropped;
    // otherwise a PNG keeps it, stored straight as PNG wants it. False for any other
    // extension, an empty path, a missing or read-only folder.
    bool saveToFile(const std::string& path, bool toRGB = true) const;

private:
    std::vector<unsigned char> _data;
    int _width = 0;
    int _height = 0;
    int _bitsPerPixel = 0;
    std::string _filePath;
};

}  // namespace engine
