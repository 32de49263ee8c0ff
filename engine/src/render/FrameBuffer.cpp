#include "engine/render/FrameBuffer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Image.h"
#include "engine/render/ScissorClip.h"

namespace engine {

FrameBuffer* FrameBuffer::create(int pixelsWide, int pixelsHigh, PixelFormat format, unsigned depthStencilFormat) {
    return createAutoreleased(new (std::nothrow) FrameBuffer(), [=](FrameBuffer* f) {
        return f->init(pixelsWide, pixelsHigh, format, depthStencilFormat);
    });
}

bool FrameBuffer::init(int pixelsWide, int pixelsHigh, PixelFormat format, unsigned depthStencilFormat) {
    if (_framebuffer != 0) return false;
    if (depthStencilFormat != 0 && depthStencilFormat != kDepth24Stencil8) {
        log("render target: unknown depth-stencil format 0x%04X", depthStencilFormat);
        return false;
    }
    auto* texture = new Texture2D();
    bool made = texture->initEmpty(pixelsWide, pixelsHigh, format);
    _texture.reset(made ? texture : nullptr);
    texture->release();
    if (!made) return false;

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->getName(), 0);
    _framebuffer = framebuffer;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    if (depthStencilFormat != 0) {
        GLuint renderbuffer = 0;
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, pixelsWide, pixelsHigh);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
        _depthStencil = renderbuffer;
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    bool complete = status == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // A new target starts transparent, with an empty stencil.
        GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        glClearColor(0, 0, 0, 0);
        glClearDepthf(1);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    } else {
        log("render target %d x %d is incomplete: 0x%04X", pixelsWide, pixelsHigh, status);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return complete;
}

FrameBuffer::~FrameBuffer() {
    if (_drawing) end();
    if (!GLContext::getInstance()->ensureCurrent()) return;
    if (_depthStencil != 0) {
        GLuint renderbuffer = _depthStencil;
        glDeleteRenderbuffers(1, &renderbuffer);
    }
    if (_framebuffer != 0) {
        GLuint framebuffer = _framebuffer;
        glDeleteFramebuffers(1, &framebuffer);
    }
}

Mat4 FrameBuffer::getOwnProjection() const {
    return Mat4::orthographic(0, static_cast<float>(_pixelsWide), 0, static_cast<float>(_pixelsHigh));
}

void FrameBuffer::setVirtualViewport(const Vec2& origin, const Rect& fullRect, const Rect& fullViewport) {
    if (fullRect.size.width == 0 || fullRect.size.height == 0) return;
    float kx = fullViewport.size.width / fullRect.size.width;
    float ky = fullViewport.size.height / fullRect.size.height;
    _virtualViewport = Rect((fullRect.origin.x - origin.x) * kx, (fullRect.origin.y - origin.y) * ky,
                            fullViewport.size.width, fullViewport.size.height);
    _hasVirtualViewport = true;
}

Rect FrameBuffer::getViewport() const {
    if (_hasVirtualViewport) return _virtualViewport;
    return Rect(0, 0, static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh));
}

void FrameBuffer::begin() {
    ENGINE_ASSERT(!_drawing, "render target passes do not nest");
    if (_drawing || _framebuffer == 0 || !GLContext::getInstance()->ensureCurrent()) return;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_savedFramebuffer);
    glGetIntegerv(GL_VIEWPORT, _savedViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    ScissorClip::enterTarget();
    Rect viewport = getViewport();
    glViewport(static_cast<GLint>(std::lround(viewport.origin.x)), static_cast<GLint>(std::lround(viewport.origin.y)),
               static_cast<GLsizei>(std::lround(viewport.size.width)),
               static_cast<GLsizei>(std::lround(viewport.size.height)));
    _drawing = true;
    GLContext::getInstance()->beginOffscreenPass();
}

void FrameBuffer::end() {
    if (!_drawing) return;
    _drawing = false;
    GLContext::getInstance()->endOffscreenPass();
    if (!GLContext::getInstance()->ensureCurrent()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_savedFramebuffer));
    glViewport(_savedViewport[0], _savedViewport[1], _savedViewport[2], _savedViewport[3]);
    ScissorClip::leaveTarget();
}

int FrameBuffer::bindBriefly() const {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return previous;
}

void FrameBuffer::clear(float r, float g, float b, float a) {
    if (_framebuffer == 0 || !GLContext::getInstance()->ensureCurrent()) return;
    int previous = _drawing ? -1 : bindBriefly();
    // A clear covers the whole target whatever the scissor and masks say.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(r, g, b, a);
    glClearDepthf(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | (hasDepthStencil() ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    if (scissor) glEnable(GL_SCISSOR_TEST);
    if (previous >= 0) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

Image* FrameBuffer::newImage() const {
    if (_framebuffer == 0 || !GLContext::getInstance()->ensureCurrent()) return nullptr;
    int previous = _drawing ? -1 : bindBriefly();
    std::size_t stride = static_cast<std::size_t>(_pixelsWide) * 4;
    std::vector<unsigned char> pixels(stride * _pixelsHigh);
    glReadPixels(0, 0, _pixelsWide, _pixelsHigh, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (previous >= 0) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));

    // GL hands the bottom row first; pictures keep the top row first.
    std::vector<unsigned char> row(stride);
    for (int top = 0, bottom = _pixelsHigh - 1; top < bottom; ++top, --bottom) {
        unsigned char* a = pixels.data() + stride * top;
        unsigned char* b = pixels.data() + stride * bottom;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    int bitsPerPixel = 32;
    if (_texture->getPixelFormat() == PixelFormat::RGB888) {
        // An opaque target gives 3 bytes per pixel, packed in place.
        for (std::size_t p = 0, n = pixels.size() / 4; p < n; ++p) std::memmove(&pixels[p * 3], &pixels[p * 4], 3);
        pixels.resize(pixels.size() / 4 * 3);
        bitsPerPixel = 24;
    }
    auto* image = new Image();
    image->initWithPixels(std::move(pixels), _pixelsWide, _pixelsHigh, bitsPerPixel);
    return image;
}

}  // namespace engine
