#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace testsupport {

// How a fixture PNG stores its pixels.
enum class PngKind { Grey, GreyAlpha, Palette, PaletteWithTransparency, Rgb, Rgba };

// Writes a PNG of straight-alpha pixels (rows top first) in the given storage; kinds
// without alpha ignore it, palette kinds use one entry per distinct colour.
void writePng(const std::string& path, int width, int height, PngKind kind, const std::vector<engine::Rgba>& pixels);
// Writes a JPEG of the pixels' colours (alpha ignored) at high quality.
void writeJpeg(const std::string& path, int width, int height, const std::vector<engine::Rgba>& pixels);

// A picture as an independent decoder (netpbm's pngtopam and jpegtopnm) reads it back.
struct DecodedFile {
    int width = 0;
    int height = 0;
    int channels = 0;                   // 3, or 4 when the file has alpha
    std::vector<unsigned char> pixels;  // rows top first, straight alpha
    std::string error;                  // empty when decoding worked
};
DecodedFile decodeIndependently(const std::string& path);

}  // namespace testsupport
