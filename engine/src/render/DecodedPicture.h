#pragma once

#include <vector>

namespace engine {

// Pixels as a codec reads or writes them: 8 bits per channel, rows top first,
// 3 channels (RGB) or 4 (RGBA with straight, not premultiplied, alpha).
struct DecodedPicture {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<unsigned char> pixels;
};

}  // namespace engine
