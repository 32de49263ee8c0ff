#pragma once

namespace engine {

// Texture and render-target storage: always 8 bits per channel, so colours survive
// a round trip through the GPU to within 1/255.
enum class PixelFormat {
    RGBA8888,  // premultiplied colour with alpha
    RGB888,    // opaque pictures
};

}  // namespace engine
