#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/render/PixelFormat.h"

namespace engine {

class Image;

// A GL texture holding a whole picture at its own size (no padding to powers of two),
// with CLAMP_TO_EDGE and no mipmaps. Texture coordinates span 0..1 of the content and the
// first stored row (the top of a picture) sits at t = 0. Pictures with alpha are stored
// premultiplied (they come so from Image). Counted on its own: a sprite that holds it
// keeps it alive after the render texture or cache that made it has gone.
class Texture2D : public Ref {
public:
    enum class Filter { Linear, Nearest };

    // A texture of the image's pixels, RGBA8888 for 32-bit images and RGB888 for 24-bit
    // ones; autoreleased. Null for a null or empty image or without a GL context.
    static Texture2D* createWithImage(const Image* image);
    // Storage of the given size whose contents are undefined until drawn into; autoreleased.
    static Texture2D* createEmpty(int pixelsWide, int pixelsHigh, PixelFormat format);

    // The set-up steps of the two factories, for an object made with new; each works once.
    bool initWithImage(const Image* image);
    bool initEmpty(int pixelsWide, int pixelsHigh, PixelFormat format);
    ~Texture2D() override;

    // The GL texture name; 0 before a successful init.
    unsigned getName() const { return _name; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    // The size in points, one point per pixel.
    Size getContentSize() const { return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)); }
    PixelFormat getPixelFormat() const { return _format; }
    bool hasAlpha() const { return _format == PixelFormat::RGBA8888; }

    // Linear by default; nearest keeps pixels crisp when the texture is scaled.
    void setFilter(Filter filter);
    Filter getFilter() const { return _filter; }

private:
    bool upload(int pixelsWide, int pixelsHigh, PixelFormat format, const unsigned char* pixels);

    unsigned _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    PixelFormat _format = PixelFormat::RGBA8888;
    Filter _filter = Filter::Linear;
};

}  // namespace engine
