#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/Vertex.h"

namespace engine {

class MainTarget;
class ProgramState;
class Texture2D;

// What the frame loop and the node traversal draw through. Drawing is immediate: every draw
// call is issued when its node is visited, with its uniforms as they are at that moment, so
// `render()` only has to flush. Draws use the current projection: the top of the projection
// stack, or the window's projection when nothing is pushed.
//
// The drawing switch is the main target's (GLContext): with it off, frames still visit the tree
// (layout and bookkeeping happen) but nothing is drawn into the main target; passes into render
// textures still draw.
class Renderer {
public:
    // `windowProjection` gives the projection over the window in points, asked for whenever
    // nothing is pushed (the window may change size between frames).
    explicit Renderer(std::function<Mat4()> windowProjection);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Switches drawing into the main target on or off. The default is on.
    void setDrawingEnabled(bool enabled);
    bool isDrawingEnabled() const;
    // True when a draw issued now lands somewhere: the main target's drawing is on, or a
    // render-texture pass is open. Visits call the nodes' `draw` only then.
    bool isDrawingActive() const;

    // The projection later draws use, until popped.
    void pushProjection(const Mat4& projection);
    // Back to the projection before the last push; an unmatched pop does nothing.
    void popProjection();
    // The top of the stack, or the window's projection when it is empty.
    Mat4 getProjection() const;
    std::size_t getProjectionDepth() const { return _projections.size(); }

    // Starts a frame: binds the main target with its viewport and clears it to opaque black.
    // Without a target (no GL view yet) draws go to whatever target is bound.
    void beginFrame(MainTarget* target);
    // Covers the whole window with a colour (straight alpha); the fade between scenes draws
    // black through it.
    void drawWindowOverlay(const Rgba& color);
    // Ends the frame; the main target stays bound, so drawing between frames lands in it.
    void endFrame();
    // Makes everything drawn so far reach its target at once.
    void render();

    // Quads in the current space (world or render-texture), each corner already transformed,
    // with the current projection. No texture draws colour only; a program state, when given,
    // replaces the engine's program and brings its uniforms.
    void drawQuads(const Quad* quads, std::size_t count, Texture2D* texture, const BlendFunc& blend,
                   const ProgramState* programState = nullptr);
    // Indexed triangles, every three indices making one, drawn like drawQuads.
    void drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                       std::size_t indexCount, Texture2D* texture, const BlendFunc& blend,
                       const ProgramState* programState = nullptr);

    // Empties the projection stack and switches drawing on again; for engine resets.
    void reset();

private:
    std::function<Mat4()> _windowProjection;
    std::vector<Mat4> _projections;
};

}  // namespace engine
