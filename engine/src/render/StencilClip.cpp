/*
 * Clips drawing to a shape through the stencil buffer. The order is beginMark, draw the shape,
 * beginContent, draw the content, end.
 */
#include "engine/render/StencilClip.h"

#include <GLES2/gl2.h>

#include "engine/render/GLContext.h"
#include "engine/render/ImmediateDraw.h"

namespace engine {

namespace {

constexpr GLint kMarked = 1;

}  // namespace

void StencilClip::beginMark(float alphaThreshold) {
    GLContext* context = GLContext::getInstance();
    if (!context->ensureCurrent()) return;
    glEnable(GL_STENCIL_TEST);
    // glClear obeys the stencil mask, so the mask is opened before the clear.
    glStencilMask(0xFF);
    if (!context->isDrawingSkipped()) {
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, kMarked, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // From 1 upwards no alpha test is set, and the shape's whole geometry marks.
    if (alphaThreshold < 1.0f) ImmediateDraw::setAlphaTestOverride(alphaThreshold);
}

void StencilClip::beginContent(bool inverted) {
    if (!GLContext::getInstance()->ensureCurrent()) return;
    ImmediateDraw::clearAlphaTestOverride();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content must not alter the marks it is tested against.
    glStencilMask(0);
    glStencilFunc(inverted ? GL_NOTEQUAL : GL_EQUAL, kMarked, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void StencilClip::end() {
    if (!GLContext::getInstance()->ensureCurrent()) return;
    ImmediateDraw::clearAlphaTestOverride();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace engine
