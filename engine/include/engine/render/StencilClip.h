#pragma once

namespace engine {

// Clipping through the current target's stencil buffer, one region at a time (regions
// side by side, not nested): mark the region, draw the content, end. The target needs a
// stencil buffer (the main target has one; a framebuffer needs its depth-stencil).
class StencilClip {
public:
    // Clears the stencil and starts marking: until beginContent, draws change only the
    // stencil, never the colour. With a threshold below 1, only fragments whose alpha is
    // above it mark (holes in a picture stay unmarked); at 1 or more every fragment of the
    // geometry marks, so a picture marks its whole rectangle.
    static void beginMark(float alphaThreshold);
    // Ends marking; from now on draws show only where marked, or only where not marked
    // when inverted.
    static void beginContent(bool inverted);
    // Back to unclipped drawing.
    static void end();
};

}  // namespace engine
