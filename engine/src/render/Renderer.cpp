/*
 * Passes quads and triangles on to ImmediateDraw together with the projection in force, which is
 * the top of a stack or, when that is empty, the window's own. Nothing is queued here, so endFrame
 * has no work and render only flushes GL. The drawing switch is kept in GLContext, not in this
 * class.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/render/GLContext.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/MainTarget.h"
#include "render/Premultiply.h"

namespace engine {

namespace {

DrawParams paramsFor(const Mat4& projection, Texture2D* texture, const BlendFunc& blend,
                     const ProgramState* programState) {
    DrawParams params;
    params.projection = projection;
    params.texture = texture;
    params.programState = programState;
    params.blend = blend;
    return params;
}

}  // namespace

Renderer::Renderer(std::function<Mat4()> windowProjection) : _windowProjection(std::move(windowProjection)) {}

void Renderer::setDrawingEnabled(bool enabled) { GLContext::getInstance()->setMainTargetDrawingEnabled(enabled); }

bool Renderer::isDrawingEnabled() const { return GLContext::getInstance()->isMainTargetDrawingEnabled(); }

bool Renderer::isDrawingActive() const { return !GLContext::getInstance()->isDrawingSkipped(); }

void Renderer::pushProjection(const Mat4& projection) { _projections.push_back(projection); }

void Renderer::popProjection() {
    // A pop too many is ignored and leaves the window projection in force.
    if (!_projections.empty()) _projections.pop_back();
}

Mat4 Renderer::getProjection() const {
    if (!_projections.empty()) return _projections.back();
    // The function is called each time and its result is not stored, so a change in the window's
    // projection shows in the next draw.
    return _windowProjection ? _windowProjection() : Mat4::IDENTITY;
}

void Renderer::beginFrame(MainTarget* target) {
    // With drawing disabled the target is neither bound nor cleared.
    if (!target || !isDrawingEnabled()) return;
    target->bind();
    target->clear(0, 0, 0, 1);
}

void Renderer::drawWindowOverlay(const Rgba& color) {
    // Under premultiplied blending a fully transparent colour would change no pixel, so the draw
    // is spared.
    if (color.a == 0) return;
    // Clip space covers exactly the window's viewport, whatever the design size.
    Quad quad = Quad::fromRect(Rect(-1, -1, 2, 2), premultipliedColor(color));
    // The identity matrix leaves the corners at -1 and 1, so a pushed projection has no effect on
    // the overlay.
    ImmediateDraw::drawQuad(quad, paramsFor(Mat4::IDENTITY, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, nullptr));
}

void Renderer::endFrame() {}

void Renderer::render() {
    GLContext* context = GLContext::getInstance();
    if (context->ensureCurrent()) glFlush();
}

void Renderer::drawQuads(const Quad* quads, std::size_t count, Texture2D* texture, const BlendFunc& blend,
                         const ProgramState* programState) {
    ImmediateDraw::drawQuads(quads, count, paramsFor(getProjection(), texture, blend, programState));
}

void Renderer::drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                             std::size_t indexCount, Texture2D* texture, const BlendFunc& blend,
                             const ProgramState* programState) {
    ImmediateDraw::drawTriangles(vertices, vertexCount, indices, indexCount,
                                 paramsFor(getProjection(), texture, blend, programState));
}

void Renderer::reset() {
    // Projections left by unbalanced pushes are dropped here.
    _projections.clear();
    setDrawingEnabled(true);
}

}  // namespace engine
