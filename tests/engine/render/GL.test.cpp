#include "engine/render/GL.h"

#include <gtest/gtest.h>

#include "engine/math/Color.h"

namespace {

// The presets spell their factors as numbers; game code spells them as GL names.
TEST(GLTest, TheBlendPresetsAreTheGLFactorsTheirNamesSay) {
    EXPECT_EQ(engine::BlendFunc::ALPHA_PREMULTIPLIED, (engine::BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(engine::BlendFunc::DISABLE, (engine::BlendFunc{GL_ONE, GL_ZERO}));
}

}  // namespace
