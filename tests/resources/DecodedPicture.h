#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture of the resource set, decoded independently of the generator (libpng, libjpeg), with
// what its file header says about it.
class DecodedPicture {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    };

    // Decodes a PNG as stored; false with `error` filled when it cannot be read.
    bool loadPng(const std::string& path, std::string& error);
    // Decodes a JPEG to opaque RGBA; false with `error` filled when it cannot be read.
    bool loadJpeg(const std::string& path, std::string& error);

    int width() const { return _width; }
    int height() const { return _height; }
    // PNG: bit depth, colour type and interlacing as stored. JPEG: components and progressiveness.
    int bitDepth() const { return _bitDepth; }
    int colourType() const { return _colourType; }
    bool interlaced() const { return _interlaced; }
    int components() const { return _components; }
    bool progressive() const { return _progressive; }

    // The pixel at column x, row y (top first).
    Pixel at(int x, int y) const;

private:
    int _width = 0;
    int _height = 0;
    int _bitDepth = 0;
    int _colourType = -1;
    bool _interlaced = false;
    int _components = 0;
    bool _progressive = false;
    std::vector<std::uint8_t> _rgba;
};
