/*
 * Keeps nested clip rectangles in pixels and sets GL's scissor test to the innermost one. A push
 * stores the intersection with the rectangle before it, so nesting can only shrink the visible
 * area. Rectangles are grouped by render target and only the last group counts; each change ends
 * in apply, which brings GL in line.
 */
#include "engine/render/ScissorClip.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/GLContext.h"

namespace engine {

namespace {

// One list of rectangles per target, the innermost pass last.
std::vector<std::vector<Rect>>& levels() {
    // Starts with one list and leaveTarget keeps the last one, so back() in stack() has an element
    // to return.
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
    // Edges at 10.2 and 20.5 become 10 and 21, a width of 11 pixels.
    auto x1 = static_cast<GLint>(std::ceil(r.getMaxX())), y1 = static_cast<GLint>(std::ceil(r.getMaxY()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

void ScissorClip::push(const Rect& pixels) {
    stack().push_back(stack().empty() ? pixels : stack().back().intersection(pixels));
    apply();
}

// A rotated box is clipped to the upright rectangle around its four corners, not to its own
// outline.
void ScissorClip::pushBox(const Size& box, const AffineTransform& worldTransform, const Mat4& projection) {
    GLint bound[4] = {0, 0, 0, 0};
    if (GLContext::getInstance()->ensureCurrent()) glGetIntegerv(GL_VIEWPORT, bound);
    const Rect viewport(static_cast<float>(bound[0]), static_cast<float>(bound[1]), static_cast<float>(bound[2]),
                        static_cast<float>(bound[3]));
    const Vec2 corners[] = {{0, 0}, {box.width, 0}, {0, box.height}, {box.width, box.height}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Clip space -1..1 spans the viewport.
        const Vec2 clip = projection.transformPoint(worldTransform.apply(corners[i]));
        // With a viewport 800 wide starting at 0, clip x 0.5 gives 1.5 / 2 * 800 = 600.
        const float x = viewport.getMinX() + (clip.x + 1.0f) / 2.0f * viewport.size.width;
        const float y = viewport.getMinY() + (clip.y + 1.0f) / 2.0f * viewport.size.height;
        minX = i == 0 ? x : std::min(minX, x);
        maxX = i == 0 ? x : std::max(maxX, x);
        minY = i == 0 ? y : std::min(minY, y);
        maxY = i == 0 ? y : std::max(maxY, y);
    }
    push(Rect(minX, minY, maxX - minX, maxY - minY));
}

void ScissorClip::pop() {
    if (!stack().empty()) stack().pop_back();
    apply();
}

bool ScissorClip::isActive() { return !stack().empty(); }

Rect ScissorClip::current() { return stack().empty() ? Rect::ZERO : stack().back(); }

void ScissorClip::enterTarget() {
    // The new target starts unclipped; the outer rectangles wait for leaveTarget.
    levels().emplace_back();
    apply();
}

void ScissorClip::leaveTarget() {
    if (levels().size() > 1) levels().pop_back();
    apply();
}

}  // namespace engine
