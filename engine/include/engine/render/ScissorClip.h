#pragma once

#include "engine/math/Rect.h"

namespace engine {

// Limits drawing to rectangles of the current target, in its pixels with the origin at
// its lower-left corner. Rectangles nest: each push is cut to the one before it. Each
// framebuffer pass starts unlimited and gives the outer target its limits back at its end.
class ScissorClip {
public:
    // Starts or narrows the limit to `pixels` intersected with the current one.
    static void push(const Rect& pixels);
    // Back to the previous limit, or to none after the last pop.
    static void pop();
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
