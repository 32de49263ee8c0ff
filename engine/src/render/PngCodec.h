#pragma once

#include <cstddef>
#include <string>

#include "render/DecodedPicture.h"

namespace engine {

// PNG reading and writing through libpng. Grey, palette and 16-bit pictures are
// expanded to 8-bit RGB, or RGBA when the file has any alpha (an alpha channel or a
// transparency chunk). No gamma correction: the stored values are the colours.
class PngCodec {
public:
    static bool isPng(const unsigned char* data, std::size_t length);
    static bool decode(const unsigned char* data, std::size_t length, DecodedPicture& out);
    // Writes 3- or 4-channel pixels; false when the file cannot be written.
    static bool encode(const DecodedPicture& picture, const std::string& path);
};

}  // namespace engine
