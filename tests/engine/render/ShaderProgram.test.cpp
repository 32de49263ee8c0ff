/*
 * Builds GL programs from source text and checks the two ways that can end: a program whose
 * uniforms can be looked up by name, or null with a log line. Each failing test sets up its
 * LogCapture before the call, so the message is caught. The sources pair the engine's standard
 * vertex shader with small fragment shaders written here.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/render/ShaderSources.h"
#include "support/GLTest.h"
#include "support/LogCapture.h"

using engine::ShaderProgram;

namespace {

using ShaderProgramTest = testsupport::GLTest;

// v_tint is a uniform in spite of its prefix. f_unused is declared but never read, and there is no
// sampler, which is why the texture location is expected to be -1.
const char* const kTintFragment = R"(#ifdef GL_ES
precision highp float;
#endif
varying vec4 v_fragmentColor;
uniform vec4 v_tint;
uniform float f_unused;
void main() {
    gl_FragColor = v_tint * v_fragmentColor;
}
)";

TEST_F(ShaderProgramTest, LinksAgainstTheStandardVertexShaderAndListsItsUniforms) {
    ShaderProgram* program = ShaderProgram::createWithSources(engine::kStandardVertexShader, kTintFragment);
    ASSERT_NE(program, nullptr);
    EXPECT_NE(program->getName(), 0u);
    // An ASSERT because the next line dereferences the result.
    ASSERT_NE(program->findUniform("v_tint"), nullptr);
    EXPECT_EQ(program->findUniform("v_tint")->type, static_cast<unsigned>(GL_FLOAT_VEC4));
    EXPECT_GE(program->getProjectionLocation(), 0);
    EXPECT_EQ(program->getTextureLocation(), -1);
    EXPECT_EQ(program->findUniform("f_unused"), nullptr);  // the compiler drops what is never read
    // A prefix of a real name must not match.
    EXPECT_EQ(program->findUniform("v_tin"), nullptr);
}

TEST_F(ShaderProgramTest, AFailedCompileGivesNullAndLeavesThePendingGlErrorForTheCaller) {
    testsupport::LogCapture log;
    glEnable(0x1234);  // an invalid enum: GL_INVALID_ENUM is now pending
    // glGetError hands back the recorded error and clears it. If createWithSources called it while
    // failing, the check below would find no error instead of the one raised above.
    EXPECT_EQ(ShaderProgram::createWithSources(engine::kStandardVertexShader, "void main() { oops }"), nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_ENUM));
    EXPECT_TRUE(log.contains("fragment shader does not compile"));
}

TEST_F(ShaderProgramTest, AFailedLinkGivesNull) {
    testsupport::LogCapture log;
    // This shader compiles by itself. The failure appears at link time, because the vertex shader
    // does not supply the varying it reads.
    const char* readsAMissingVarying = R"(#ifdef GL_ES
precision highp float;
#endif
varying vec3 v_neverWritten;
void main() { gl_FragColor = vec4(v_neverWritten, 1.0); }
)";
    EXPECT_EQ(ShaderProgram::createWithSources(engine::kStandardVertexShader, readsAMissingVarying), nullptr);
    EXPECT_TRUE(log.contains("does not link"));
}

}  // namespace
