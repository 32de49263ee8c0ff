#pragma once

#include <cstddef>
#include <string>

#include "render/DecodedPicture.h"

namespace engine {

// JPEG reading and writing through libjpeg. Grey pictures are expanded to RGB; every
// decoded JPEG has 3 channels.
class JpegCodec {
public:
    static bool isJpeg(const unsigned char* data, std::size_t length);
    static bool decode(const unsigned char* data, std::size_t length, DecodedPicture& out);
    // Writes the first three channels of 3- or 4-channel pixels at the given quality (1..100).
    static bool encode(const DecodedPicture& picture, const std::string& path, int quality = 90);
};

}  // namespace engine
