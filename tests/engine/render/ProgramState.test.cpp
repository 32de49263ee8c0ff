/*
 * Checks that a ProgramState stores uniform values and textures by name and applies them when
 * something is drawn with it. A test builds a state from one of the two fragment shaders, sets
 * uniforms and calls draw(), which renders a small quad and returns one pixel; that colour shows
 * which values reached the shader. The state can be changed between draws, and the next draw must
 * pick up the new values.
 */
#include "engine/render/ProgramState.h"

#include <gtest/gtest.h>

#include "engine/render/FrameBuffer.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/ShaderSources.h"
#include "support/GLTest.h"
#include "support/Pixels.h"

using engine::ProgramState;
using engine::Rect;
using engine::Rgba;
using engine::Texture2D;
using engine::Vec4;

namespace {

// Samples its own texture uniforms, never unit 0's u_texture.
const char* const kOverlayFragment = R"(#ifdef GL_ES
precision highp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_overlay;
uniform sampler2D s_texture_second;
uniform vec4 v_tint;
uniform int v_mode;
uniform float f_scale;
void main() {
    vec4 color = texture2D(s_texture_overlay, v_texCoord);
    if (v_mode == 1) color = v_tint;
    if (v_mode == 2) color = texture2D(s_texture_second, v_texCoord);
    gl_FragColor = color * f_scale * v_fragmentColor;
}
)";

// Paints only where a pattern texel matches the chosen colour within 1/255, as the sauce painter does.
const char* const kColourMatchFragment = R"(#ifdef GL_ES
precision highp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_pattern;
uniform vec4 v_pattern_color;
void main() {
    vec4 pattern = texture2D(s_texture_pattern, v_texCoord);
    if (abs(pattern.r - v_pattern_color.r) > 1.0 / 255.0 || abs(pattern.g - v_pattern_color.g) > 1.0 / 255.0 ||
        abs(pattern.b - v_pattern_color.b) > 1.0 / 255.0) discard;
    gl_FragColor = v_fragmentColor;
}
)";

class ProgramStateTest : public testsupport::GLTest {
protected:
    // With a single colour throughout, a sample gives the same value whatever the filter or
    // texture coordinate.
    engine::RefPtr<Texture2D> flat(const Rgba& color) {
        auto image = testsupport::makeImage(4, 4, [color](int, int) { return color; });
        return engine::RefPtr<Texture2D>(Texture2D::createWithImage(image.get()));
    }
    // The state becomes the program's lasting owner; the creation reference goes when the
    // autorelease pool is drained.
    engine::RefPtr<ProgramState> stateFor(const char* fragment) {
        engine::ShaderProgram* program =
            engine::ShaderProgram::createWithSources(engine::kStandardVertexShader, fragment);
        return engine::RefPtr<ProgramState>(ProgramState::create(program));
    }
    // Draws a 4 x 4 quad with the state (and a red texture on unit 0) and returns its middle pixel.
    Rgba draw(const ProgramState* state) {
        engine::RefPtr<engine::FrameBuffer> target(engine::FrameBuffer::create(4, 4));
        auto red = flat(Rgba(255, 0, 0, 255));
        engine::DrawParams params;
        params.projection = target->getOwnProjection();
        // The red texture is a decoy on unit 0: a sampler left pointing at that unit would turn
        // the result red.
        params.texture = red.get();
        params.programState = state;
        // Source factor 1 and destination factor 0 copy the shader's output as it is, so exact
        // colours can be compared.
        params.blend = {1, 0};
        target->begin();
        engine::ImmediateDraw::drawQuad(engine::Quad::fromRect(Rect(0, 0, 4, 4)), params);
        target->end();
        return testsupport::pixelAt(*testsupport::adopt(target->newImage()), 2, 2);
    }
};

TEST_F(ProgramStateTest, TextureUniformsGetUnitsFromOneAndNeverTheDrawnTexturesUnit) {
    auto state = stateFor(kOverlayFragment);
    ASSERT_TRUE(state);
    auto green = flat(Rgba(0, 255, 0, 255));
    auto blue = flat(Rgba(0, 0, 255, 255));
    // Units are handed out in the order names are first set, giving 1 and then 2. Unit 0 stays
    // reserved for the texture in DrawParams.
    state->setUniformTexture("s_texture_overlay", green.get());
    state->setUniformTexture("s_texture_second", blue.get());
    // A GL uniform that has not been set is 0, and a scale of 0 would turn the pixel black. v_mode
    // is left at 0 here, which selects the overlay texture.
    state->setUniformFloat("f_scale", 1.0f);
    EXPECT_EQ(state->getTextureUnit("s_texture_overlay"), 1);
    EXPECT_EQ(state->getTextureUnit("s_texture_second"), 2);
    EXPECT_EQ(draw(state.get()), Rgba(0, 255, 0, 255));  // not the red texture on unit 0

    state->setUniformTexture("s_texture_overlay", blue.get());  // the name keeps its unit
    EXPECT_EQ(state->getTextureUnit("s_texture_overlay"), 1);
    state->setUniformInt("v_mode", 2);
    EXPECT_EQ(draw(state.get()), Rgba(0, 0, 255, 255));
}

TEST_F(ProgramStateTest, NamesTheProgramLacksAreSilentlyIgnored) {
    auto state = stateFor(kOverlayFragment);
    auto green = flat(Rgba(0, 255, 0, 255));
    state->setUniformTexture("s_texture_overlay", green.get());
    state->setUniformFloat("f_scale", 1.0f);
    // The names from here to s_texture_target do not occur in the shader. Setting them must
    // neither fail nor disturb the overlay, which still draws green.
    state->setUniformFloat("f_alpha_value_target", 0.5f);
    state->setUniformInt("v_solid_brush", 1);
    state->setUniformVec2("v_texSize_target", engine::Vec2(3, 4));
    state->setUniformVec4("v_color_target", Vec4(1, 1, 1, 1));
    state->setUniformTexture("s_texture_target", green.get());
    // 0 can stand for "no unit" because assigned units start at 1.
    EXPECT_EQ(state->getTextureUnit("s_texture_target"), 0);
    EXPECT_EQ(draw(state.get()), Rgba(0, 255, 0, 255));
}

TEST_F(ProgramStateTest, ValuesAreUploadedAtDrawTimeInTheDeclaredType) {
    auto state = stateFor(kOverlayFragment);
    state->setUniformVec4("v_tint", Vec4(0, 0, 1, 1));
    state->setUniformInt("v_mode", 1);
    // GL rejects an integer upload to a float uniform and leaves the old value, so without a
    // conversion f_scale would remain 0 and the result would be black.
    state->setUniformInt("f_scale", 1);  // an int on a float uniform still arrives
    EXPECT_EQ(draw(state.get()), Rgba(0, 0, 255, 255));
    // Changing the tint after a draw shows that values are sent again for the next draw.
    state->setUniformVec4("v_tint", Vec4(1, 1, 0, 1));
    state->setUniformFloat("v_mode", 1.0f);  // and a float on an int uniform
    EXPECT_EQ(draw(state.get()), Rgba(255, 255, 0, 255));
}

TEST_F(ProgramStateTest, ATexelReachesTheShaderWithinOneStepOfItsByte) {
    auto state = stateFor(kColourMatchFragment);
    // A byte texel reaches the shader as its value divided by 255, so the chosen colour is written
    // the same way.
    state->setUniformVec4("v_pattern_color", Vec4(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1));
    auto matching = flat(Rgba(10, 20, 30, 255));
    // Green 21 against 20 differs by 1/255, right at the limit. The shader discards only above it,
    // so this still paints, but a small loss of precision on the way would tip it over. Three
    // steps, 3/255, are clearly outside.
    auto oneStepOff = flat(Rgba(10, 21, 30, 255));
    auto threeStepsOff = flat(Rgba(10, 23, 30, 255));
    state->setUniformTexture("s_texture_pattern", matching.get());
    EXPECT_EQ(draw(state.get()), Rgba(255, 255, 255, 255));
    state->setUniformTexture("s_texture_pattern", oneStepOff.get());
    EXPECT_EQ(draw(state.get()), Rgba(255, 255, 255, 255));
    state->setUniformTexture("s_texture_pattern", threeStepsOff.get());
    // The discarded fragment writes nothing, which leaves the target's transparent black.
    EXPECT_EQ(draw(state.get()), Rgba(0, 0, 0, 0));
}

TEST_F(ProgramStateTest, HoldsItsProgramAndTextures) {
    auto state = stateFor(kOverlayFragment);
    // Without draining, the creation references would still be counted and the numbers below would
    // be one too high.
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(state->getProgram()->getReferenceCount(), 1u);
    auto green = flat(Rgba(0, 255, 0, 255));
    engine::AutoreleasePool::getInstance().drain();
    state->setUniformTexture("s_texture_overlay", green.get());
    // One reference belongs to green and one to the state, so a texture stays alive while a state
    // uses it.
    EXPECT_EQ(green->getReferenceCount(), 2u);
    EXPECT_EQ(ProgramState::create(nullptr), nullptr);
}

}  // namespace
