#include "engine/render/ScissorClip.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <vector>

#include "engine/render/GLContext.h"

namespace engine {

namespace {

// One list of rectangles per target, the innermost pass last.
std::vector<std::vector<Rect>>& levels() {
    static std::vector<std::vector<Rect>> perTarget(1);
    return perTarget;
}

std::vector<Rect>& stack() { return levels().back(); }

void apply() {
    if (!GLContext::getInstance()->ensureCurrent()) return;
    if (stack().empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = stack().back();
    // Whole pixels covering the rectangle's edges as drawn.
    auto x0 = static_cast<GLint>(std::floor(r.getMinX())), y0 = static_cast<GLint>(std::floor(r.getMinY()));
    auto x1 = static_cast<GLint>(std::ceil(r.getMaxX())), y1 = static_cast<GLint>(std::ceil(r.getMaxY()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

void ScissorClip::push(const Rect& pixels) {
    stack().push_back(stack().empty() ? pixels : stack().back().intersection(pixels));
    apply();
}

void ScissorClip::pop() {
    if (!stack().empty()) stack().pop_back();
    apply();
}

bool ScissorClip::isActive() { return !stack().empty(); }

Rect ScissorClip::current() { return stack().empty() ? Rect::ZERO : stack().back(); }

void ScissorClip::enterTarget() {
    levels().emplace_back();
    apply();
}

void ScissorClip::leaveTarget() {
    if (levels().size() > 1) levels().pop_back();
    apply();
}

}  // namespace engine
