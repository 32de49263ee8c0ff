#pragma once

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/GLContext.h"

namespace testsupport {

// Base fixture of tests that draw: the context must be there, every test leaves no GL
// error behind, and what a test autoreleased is freed when it ends.
class GLTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::GLContext::getInstance()->isValid()) << "no OpenGL ES 2.0 context";
        ASSERT_TRUE(engine::GLContext::getInstance()->ensureCurrent());
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    void TearDown() override {
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the test left a GL error";
        engine::AutoreleasePool::getInstance().drain();
    }
};

}  // namespace testsupport
