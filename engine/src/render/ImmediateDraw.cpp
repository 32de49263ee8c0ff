/*
 * Draws quads and indexed triangles straight from the caller's memory, without vertex or index
 * buffers. A draw first makes sure that the context is usable, then prepare() picks a program and
 * sets its uniforms, texture and blending, and bindVertices() points the attributes at the
 * vertices. The alpha-test override and the draw call counter are statics shared by all callers.
 * While the override is on, it takes the place of the program or program state given in the
 * parameters.
 */
#include "engine/render/ImmediateDraw.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "engine/render/GLContext.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ProgramState.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// 16-bit indices reach 65,536 vertices: 16,384 quads per draw call.
constexpr std::size_t kMaxQuadsPerCall = 65536 / 4;

struct OverrideState {
    bool alphaTest = false;
    float threshold = 0.0f;
};

OverrideState& overrides() {
    static OverrideState state;
    return state;
}

std::size_t& drawCalls() {
    static std::size_t count = 0;
    return count;
}

// Built once at the largest batch size; smaller batches use the front of the list. Quad 1 gives 4,
// 5, 6 and 5, 7, 6, two triangles sharing the edge 5-6. The last quad ends at 16,383 * 4 + 3 =
// 65,535, the highest value that 16 bits hold.
const std::vector<std::uint16_t>& quadIndices() {
    static const std::vector<std::uint16_t> indices = [] {
        std::vector<std::uint16_t> list(kMaxQuadsPerCall * 6);
        for (std::size_t q = 0; q < kMaxQuadsPerCall; ++q) {
            auto base = static_cast<std::uint16_t>(q * 4);
            std::uint16_t* at = &list[q * 6];
            at[0] = base;
            at[1] = static_cast<std::uint16_t>(base + 1);
            at[2] = static_cast<std::uint16_t>(base + 2);
            at[3] = static_cast<std::uint16_t>(base + 1);
            at[4] = static_cast<std::uint16_t>(base + 3);
            at[5] = static_cast<std::uint16_t>(base + 2);
        }
        return list;
    }();
    return indices;
}

// Untextured geometry still samples something under the alpha-test program: plain white.
GLuint whiteTexture() {
    // Made on first use, so the context must be current by then; prepare() gets here only after
    // mayDraw() has succeeded.
    static GLuint name = [] {
        GLuint texture = 0;
        const unsigned char white[4] = {255, 255, 255, 255};
        glGenTextures(1, &texture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default minifying filter expects mipmaps. With a single level the texture would be
        // incomplete and sample as black instead of white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        return texture;
    }();
    return name;
}

// Puts the program for this draw in use with its uniforms; null when there is none.
ShaderProgram* prepare(const DrawParams& params) {
    ProgramCache* cache = ProgramCache::getInstance();
    const ProgramState* state = params.programState;
    ShaderProgram* program = state ? state->getProgram() : params.program;
    bool alphaTest = overrides().alphaTest;
    if (alphaTest) {
        program = cache->getProgram(ProgramCache::kAlphaTestProgram);
        // The state belongs to the program that was just replaced, so its values must not be
        // applied to this one.
        state = nullptr;
    } else if (!program) {
        program = cache->getProgram(params.texture ? ProgramCache::kTexturedProgram : ProgramCache::kColorProgram);
    }
    if (!program) return nullptr;

    glUseProgram(program->getName());
    // A negative location means that the program has no such uniform.
    if (program->getProjectionLocation() >= 0) {
        glUniformMatrix4fv(program->getProjectionLocation(), 1, GL_FALSE, params.projection.m);
    }
    if (alphaTest) {
        if (const ShaderProgram::Uniform* u = program->findUniform(kAlphaThresholdUniform)) {
            glUniform1f(u->location, overrides().threshold);
        }
    }
    // The sampler is pointed at unit 0, where the texture is bound below.
    if (program->getTextureLocation() >= 0) glUniform1i(program->getTextureLocation(), 0);
    if (state) state->apply();
    // Selected after apply(), so the bind lands on unit 0 whichever unit was active before.
    glActiveTexture(GL_TEXTURE0);
    GLuint texture = params.texture ? params.texture->getName() : (alphaTest ? whiteTexture() : 0);
    glBindTexture(GL_TEXTURE_2D, texture);

    glEnable(GL_BLEND);
    glBlendFunc(params.blend.src, params.blend.dst);
    return program;
}

void bindVertices(const Vertex* vertices) {
    // With no buffer bound, GL takes the attribute and index pointers as addresses in client
    // memory rather than buffer offsets. The vertices must therefore stay in place until the draw
    // call.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(ShaderProgram::kPositionAttribute);
    glEnableVertexAttribArray(ShaderProgram::kTexCoordAttribute);
    glEnableVertexAttribArray(ShaderProgram::kColorAttribute);
    glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          &vertices->position);
    glVertexAttribPointer(ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          &vertices->texCoord);
    // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(ShaderProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          &vertices->color);
}

bool mayDraw() {
    GLContext* context = GLContext::getInstance();
    return !context->isDrawingSkipped() && context->ensureCurrent();
}

}  // namespace

void ImmediateDraw::drawQuads(const Quad* quads, std::size_t count, const DrawParams& params) {
    // The order matters: prepare() issues GL calls, so the context has to be current before it
    // runs.
    if (!quads || count == 0 || !mayDraw() || !prepare(params)) return;
    static_assert(sizeof(Quad) == 4 * sizeof(Vertex), "quads are read as a flat vertex array");
    const std::vector<std::uint16_t>& indices = quadIndices();
    // Splits the request to stay within 16-bit indices: 20,000 quads become batches of 16,384 and
    // 3,616.
    for (std::size_t first = 0; first < count; first += kMaxQuadsPerCall) {
        std::size_t batch = std::min(kMaxQuadsPerCall, count - first);
        // Moves the attribute pointers to the batch's first quad, because the shared index list
        // starts at vertex 0 for each batch.
        bindVertices(&quads[first].bottomLeft);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch * 6), GL_UNSIGNED_SHORT, indices.data());
        ++drawCalls();
    }
}

void ImmediateDraw::drawTriangles(const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                                  std::size_t indexCount, const DrawParams& params) {
    // The indices must stay below vertexCount, since GL reads the vertices directly through the
    // pointers.
    if (!vertices || vertexCount == 0 || !indices || indexCount < 3 || !mayDraw() || !prepare(params)) return;
    bindVertices(vertices);
    // Indices that do not fill a last triangle are dropped: 8 indices draw 6.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount - indexCount % 3), GL_UNSIGNED_SHORT, indices);
    ++drawCalls();
}

// Applies to all later draws until clearAlphaTestOverride() is called.
void ImmediateDraw::setAlphaTestOverride(float threshold) {
    overrides().alphaTest = true;
    overrides().threshold = threshold;
}

void ImmediateDraw::clearAlphaTestOverride() { overrides().alphaTest = false; }

// Counts GL calls, not requests: drawing 20,000 quads adds 2. The count only grows, so the calls
// in one frame are the difference between two readings.
std::size_t ImmediateDraw::getDrawCallCount() { return drawCalls(); }

}  // namespace engine
