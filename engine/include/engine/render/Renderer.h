#pragma once

#include "engine/math/Color.h"

namespace engine {

// What the frame loop and the node traversal draw through. Drawing is immediate: every draw
// call is issued when its node is visited, so `render()` only has to flush.
// With drawing switched off, frames still visit the tree (layout and bookkeeping happen) but
// no node's `draw` is called; passes into render textures switch it on for their own duration.
class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Whether visits call the nodes' `draw`. The default is on.
    void setDrawingEnabled(bool enabled) { _drawingEnabled = enabled; }
    bool isDrawingEnabled() const { return _drawingEnabled; }

    // Starts a frame on the main target.
    void beginFrame();
    // Covers the whole window with a colour (the fade between scenes draws black through it).
    void drawWindowOverlay(const Rgba& color);
    // Ends the frame on the main target.
    void endFrame();
    // Makes everything drawn so far reach its target at once.
    void render();

private:
    bool _drawingEnabled = true;
};

}  // namespace engine
