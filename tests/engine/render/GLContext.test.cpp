/*
 * Checks that the shared GL context is valid, can be made current and offers the extensions named
 * below.
 */
#include "engine/render/GLContext.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>

#include "support/GLTest.h"

using engine::GLContext;

namespace {

using GLContextTest = testsupport::GLTest;

TEST_F(GLContextTest, GivesACurrentGles2ContextWithWhatTheGameNeeds) {
    GLContext* context = GLContext::getInstance();
    ASSERT_TRUE(context->isValid());
    EXPECT_TRUE(context->ensureCurrent());
    EXPECT_EQ(context, GLContext::getInstance());
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    // Compares the nine characters of "OpenGL ES", so the version number after them may vary.
    EXPECT_EQ(std::strncmp(version, "OpenGL ES", 9), 0) << version;
    EXPECT_TRUE(context->hasExtension("GL_OES_packed_depth_stencil"));
    EXPECT_TRUE(context->hasExtension("GL_OES_texture_npot"));
    // A plain substring search would find this inside GL_OES_packed_depth_stencil.
    EXPECT_FALSE(context->hasExtension("GL_OES_packed"));  // whole names only
}

}  // namespace
