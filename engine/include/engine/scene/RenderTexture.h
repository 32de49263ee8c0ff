#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PixelFormat.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class Sprite;

// A node that nodes are drawn into: a texture of whole pixels, shown by its sprite.
//
// A pass is begin(), any number of visit() calls on nodes, end(), then Renderer::render(); it
// may run at any moment (set-up, touch handlers, call steps), also outside the frame's drawing,
// and with the main target's drawing switched off. begin() does not clear: a new render texture
// is transparent (0, 0, 0, 0) and keeps what earlier passes drew until clear(). Inside a pass
// a node at L lands at texture point L (an orthographic projection over the texture's own size,
// origin at the lower left), unless the projection is kept (see setKeepProjection).
//
// The sprite is a child at (0, 0) with the centre anchor, so the content shows centred on the
// node's position. It is flipped vertically so that it shows upright, and drawn with the
// premultiplied blend. Placed in the tree, the render texture draws only its sprite, in its
// place among its siblings. The sprite (and its texture) may be detached and kept: it outlives
// the render texture.
class RenderTexture : public Node {
public:
    // The depth-stencil format that clipping inside the texture needs (GL_DEPTH24_STENCIL8_OES).
    static constexpr unsigned kDepth24Stencil8 = FrameBuffer::kDepth24Stencil8;

    // A w x h texture; depthStencilFormat is 0 (none) or kDepth24Stencil8 (0x88F0). Null for a
    // size below 1, an unknown format or without a GL context.
    static RenderTexture* create(int pixelsWide, int pixelsHigh, PixelFormat format = PixelFormat::RGBA8888,
                                 unsigned depthStencilFormat = 0);
    // Draws `node` once, through its own transform alone as visit() draws it on demand, into a new
    // RGBA texture with the depth-stencil buffer that clipping needs: the texture receives the
    // area of that size in points around `centre` (a point of the space the node is placed in,
    // on the screen or off it), one pixel per point, its sides truncated to whole pixels. The
    // drawing has been carried out when it returns, whether or not the main target draws. Null,
    // drawing nothing, for a side below one pixel, a null node or without a GL context.
    static RenderTexture* captureAround(Node* node, const Vec2& centre, const Size& areaPoints);

    RenderTexture();
    ~RenderTexture() override;

    // Set-up: the target, cleared, and the sprite showing it.
    virtual bool initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format, unsigned depthStencilFormat);

    // Starts a pass: saves the bound framebuffer, viewport and projection, and directs drawing
    // here. Passes do not nest.
    void begin();
    // Ends the pass and restores what begin saved.
    void end();
    // Clears the whole texture to (r, g, b, a), taken as premultiplied, with its depth and
    // stencil; inside or outside a pass.
    void clear(float r, float g, float b, float a);

    // Passes keep the scene manager's 2D projection (the window in points) instead of the
    // texture's own. Off by default. Combined with setVirtualViewport, the texture then receives
    // an area of the scene.
    void setKeepProjection(bool keep) { _keepProjection = keep; }
    bool isKeepProjection() const { return _keepProjection; }
    // The viewport of later passes: ((fullRect.x - origin.x) * kx, (fullRect.y - origin.y) * ky,
    // fullViewport.w, fullViewport.h), with kx = fullViewport.w / fullRect.w and ky likewise.
    // With fullRect = (0, 0, window in points), fullViewport = (0, 0, window in pixels) and the
    // kept projection, the w x h texture receives the w x h points whose lower-left corner is
    // `origin`, one pixel per point.
    void setVirtualViewport(const Vec2& origin, const Rect& fullRect, const Rect& fullViewport);

    // The sprite showing the texture; it stays valid as long as someone holds it.
    Sprite* getSprite() const { return _sprite.get(); }
    // The target the passes draw into, and its size in pixels.
    FrameBuffer* getFrameBuffer() const { return _target.get(); }
    int getPixelsWide() const { return _target ? _target->getPixelsWide() : 0; }
    int getPixelsHigh() const { return _target ? _target->getPixelsHigh() : 0; }

    // A new upright image of the content: RGBA, 32 bits per pixel, premultiplied, first row at
    // the top. The caller releases it (or autoreleases it).
    Image* newImage() const;

    // Draws only the sprite, and only while it is still this node's child.
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

private:
    RefPtr<FrameBuffer> _target;
    RefPtr<Sprite> _sprite;
    bool _keepProjection = false;
    bool _passOpen = false;
};

}  // namespace engine
