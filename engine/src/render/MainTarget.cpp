/*
 * Keeps an off-screen framebuffer with depth and stencil as the main drawing surface, together
 * with the viewport that goes with it. init() has to succeed first, since bind(), clear() and
 * newImage() work on the framebuffer it makes. A new viewport is only stored, and reaches GL at
 * the next bind().
 */
#include "engine/render/MainTarget.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <new>

#include "engine/render/GLContext.h"
#include "engine/render/Image.h"

namespace engine {

MainTarget* MainTarget::create(int pixelsWide, int pixelsHigh) {
    return createAutoreleased(new (std::nothrow) MainTarget(),
                              [=](MainTarget* t) { return t->init(pixelsWide, pixelsHigh); });
}

bool MainTarget::init(int pixelsWide, int pixelsHigh) {
    auto* target = new FrameBuffer();
    bool made = target->init(pixelsWide, pixelsHigh, PixelFormat::RGBA8888, FrameBuffer::kDepth24Stencil8);
    if (made) _target.reset(target);
    // Gives up the reference that came with new on both paths; after success the framebuffer lives
    // on through _target.
    target->release();
    if (!made) return false;
    _viewport = Rect(0, 0, static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    bind();
    return true;
}

void MainTarget::setViewport(const Rect& pixels) { _viewport = pixels; }

void MainTarget::bind() {
    if (!GLContext::getInstance()->ensureCurrent()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _target->getFramebufferName());
    // Rounds to the nearest pixel where a plain cast would cut off: a width of 99.6 becomes 100,
    // not 99.
    glViewport(static_cast<GLint>(std::lround(_viewport.origin.x)), static_cast<GLint>(std::lround(_viewport.origin.y)),
               static_cast<GLsizei>(std::lround(_viewport.size.width)),
               static_cast<GLsizei>(std::lround(_viewport.size.height)));
}

void MainTarget::clear(float r, float g, float b, float a) {
    if (GLContext::getInstance()->isDrawingSkipped()) return;
    _target->clear(r, g, b, a);
}

Image* MainTarget::newImage() const { return _target->newImage(); }

}  // namespace engine
