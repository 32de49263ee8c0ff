#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"

namespace engine {

// Limits drawing to rectangles of the current target, in its pixels with the origin at
// its lower-left corner. Rectangles nest: each push is cut to the one before it. Each
// framebuffer pass starts unlimited and gives the outer target its limits back at its end.
class ScissorClip {
public:
    // Starts or narrows the limit to `pixels` intersected with the current one.
    static void push(const Rect& pixels);
    // The same for the pixels of the bound target's viewport that a node's box (0, 0, size)
    // covers when drawn under `worldTransform` and `projection` (the axis-aligned rectangle
    // around its corners).
    static void pushBox(const Size& box, const AffineTransform& worldTransform, const Mat4& projection);
    // Back to the previous limit, or to none after the last pop.
    static void pop();
    // True while any limit is pushed for the current target.
    static bool isActive();
    // The current limit; Rect::ZERO when none is active.
    static Rect current();

private:
    friend class FrameBuffer;
    // A framebuffer pass begins: no limit inside it until it pushes its own.
    static void enterTarget();
    // The pass ends: the outer target's limits apply again.
    static void leaveTarget();
};

}  // namespace engine
