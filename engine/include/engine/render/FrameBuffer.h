#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Image;

// An offscreen target: a colour texture of whole pixels with an optional packed depth-24 /
// stencil-8 buffer. A new one is transparent (0, 0, 0, 0). Draws between begin() and end()
// land in it; begin does not clear. Row 0 of the texture is the bottom of what was drawn,
// so a sprite showing the texture upright flips it; newImage() returns it upright.
class FrameBuffer : public Ref {
public:
    // The packed depth-stencil format (GL_DEPTH24_STENCIL8_OES).
    static constexpr unsigned kDepth24Stencil8 = 0x88F0;

    // A w x h target; depthStencilFormat is 0 (none) or kDepth24Stencil8. Autoreleased;
    // null for a size below 1, an unknown format or without a GL context.
    static FrameBuffer* create(int pixelsWide, int pixelsHigh, PixelFormat format = PixelFormat::RGBA8888,
                               unsigned depthStencilFormat = 0);

    // The set-up step of create, for an object made with new; false as create gives null.
    bool init(int pixelsWide, int pixelsHigh, PixelFormat format, unsigned depthStencilFormat);
    ~FrameBuffer() override;

    // The colour texture, counted on its own: it outlives this object while held.
    Texture2D* getTexture() const { return _texture.get(); }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    bool hasDepthStencil() const { return _depthStencil != 0; }
    // The GL framebuffer name, for binding it as a target outside begin and end.
    unsigned getFramebufferName() const { return _framebuffer; }

    // The projection a pass normally draws with: orthographic over the texture's own
    // pixels, origin at the lower left, so a point at L lands on pixel L.
    Mat4 getOwnProjection() const;
    // Instead of covering its own pixels, the viewport of later passes places the whole
    // screen so that `origin` (in points) falls on the texture's lower-left corner:
    // viewport = ((fullRect.x - origin.x)·kx, (fullRect.y - origin.y)·ky, fullViewport.w,
    // fullViewport.h) with kx = fullViewport.w / fullRect.w, ky likewise. Drawn with the
    // screen's projection, the texture then receives the area that starts at `origin`.
    void setVirtualViewport(const Vec2& origin, const Rect& fullRect, const Rect& fullViewport);
    // Back to the texture's own viewport (the default).
    void clearVirtualViewport() { _hasVirtualViewport = false; }
    bool hasVirtualViewport() const { return _hasVirtualViewport; }
    // The viewport begin() sets, in pixels: the virtual one, or (0, 0, w, h).
    Rect getViewport() const;

    // Saves the bound framebuffer and viewport, binds this target, sets its viewport and
    // starts without scissor limits (ScissorClip). Passes do not nest.
    void begin();
    // Restores what begin saved.
    void end();
    bool isDrawing() const { return _drawing; }

    // Clears colour to (r, g, b, a) and depth and stencil too; inside or outside begin/end.
    void clear(float r, float g, float b, float a);
    // A new RGBA image (32 bits per pixel, premultiplied, first row = top) of the content;
    // 24 bits for an RGB888 target. The caller owns it (release or autorelease).
    Image* newImage() const;

private:
    // Binds this target for a moment outside a pass and returns the previous binding.
    int bindBriefly() const;

    RefPtr<Texture2D> _texture;
    unsigned _framebuffer = 0;
    unsigned _depthStencil = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    bool _hasVirtualViewport = false;
    Rect _virtualViewport;
    bool _drawing = false;
    int _savedFramebuffer = 0;
    int _savedViewport[4] = {0, 0, 0, 0};
};

}  // namespace engine
