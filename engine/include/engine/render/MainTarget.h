#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/render/FrameBuffer.h"

namespace engine {

class Image;

// The screen of a headless GL view: a frame-size target with RGBA8 colour and an 8-bit
// stencil (packed with depth 24), drawn into whenever no render-texture pass is open.
// Its drawing can be switched off for logic-only runs (GLContext).
class MainTarget : public Ref {
public:
    // A target of the frame size in pixels, bound at once; autoreleased. Null for a size
    // below 1 or without a GL context.
    static MainTarget* create(int pixelsWide, int pixelsHigh);

    // The set-up step of create, for an object made with new; false as create gives null.
    bool init(int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return _target->getPixelsWide(); }
    int getPixelsHigh() const { return _target->getPixelsHigh(); }
    Size getFrameSize() const { return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh())); }

    // Where the scene lands, in pixels; the default is the whole frame. Applied by bind().
    void setViewport(const Rect& pixels);
    const Rect& getViewport() const { return _viewport; }
    // Makes this the bound target with its viewport.
    void bind();

    // Clears the whole frame (colour, depth, stencil); skipped while drawing is switched off.
    void clear(float r, float g, float b, float a);
    // The frame as a new upright RGBA image (32 bits, premultiplied); the caller owns it.
    Image* newImage() const;
    // The colour texture the frame is drawn into.
    Texture2D* getTexture() const { return _target->getTexture(); }

private:
    RefPtr<FrameBuffer> _target;
    Rect _viewport;
};

}  // namespace engine
