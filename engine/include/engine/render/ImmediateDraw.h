#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/Vertex.h"

namespace engine {

class ProgramState;
class ShaderProgram;
class Texture2D;

// What one draw is issued with.
struct DrawParams {
    Mat4 projection;                             // world (or render-texture) space to clip space
    Texture2D* texture = nullptr;                // on unit 0; none draws colour only
    ShaderProgram* program = nullptr;            // none: the engine's textured or colour program
    const ProgramState* programState = nullptr;  // when set, its program and uniforms are used
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

// Draws issued at once, each with its uniforms and blend function as they are now: no
// queue, so a draw between a framebuffer's begin and end lands in it before the next
// line of game code runs. Draws into the main target are skipped while its drawing is
// switched off (GLContext).
class ImmediateDraw {
public:
    // Draws one quad, or `count` quads in as few calls as the index range allows.
    static void drawQuad(const Quad& quad, const DrawParams& params) { drawQuads(&quad, 1, params); }
    static void drawQuads(const Quad* quads, std::size_t count, const DrawParams& params);
    // Indexed triangles: every three indices into `vertices` make one.
    static void drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                              std::size_t indexCount, const DrawParams& params);

    // Until cleared, every draw goes through the engine's alpha-test program instead of its
    // own, keeping only fragments whose alpha (texture x colour) is above the threshold.
    // Clipping stencils use it while they mark.
    static void setAlphaTestOverride(float threshold);
    static void clearAlphaTestOverride();

    // Draw calls issued so far (skipped ones not counted); for benchmarks and tests.
    static std::size_t getDrawCallCount();
};

}  // namespace engine
