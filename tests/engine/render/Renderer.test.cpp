/*
 * Checks the engine's renderer through real pixels and draw counts: which projection is in force,
 * when drawing is switched off, when uniforms take effect and how a fade looks halfway. The shared
 * SceneManager hands out the renderer, and a test either steps whole frames through the manager's
 * running scene or visits nodes by hand between a FrameBuffer's begin and end. Results drawn by
 * hand are read back with newImage after end. Projections are pushed and popped on a stack, so
 * each push needs its pop before the next test relies on the window's projection.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/render/FrameBuffer.h"
#include "engine/render/GLContext.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/ProgramState.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "support/DrawingFixture.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"

using engine::Mat4;
using engine::RefPtr;
using engine::Rgba;
using testsupport::pixelAtFromBottom;

namespace {

class RendererTest : public testsupport::DrawingFixture {
protected:
    // Members are initialised in the order they are declared, so manager has to stay above
    // renderer, whose initialiser calls through it.
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    engine::Renderer* renderer = manager->getRenderer();
};

TEST_F(RendererTest, DrawsWithThePushedProjectionOrElseTheWindows) {
    // With nothing pushed, the renderer answers with the manager's projection; the last line
    // checks the same fallback once the stack is empty again.
    EXPECT_EQ(renderer->getProjection(), manager->getProjection());
    const Mat4 own = Mat4::orthographic(0, 10, 0, 20);
    renderer->pushProjection(own);
    EXPECT_EQ(renderer->getProjection(), own);
    EXPECT_EQ(renderer->getProjectionDepth(), 1u);
    renderer->popProjection();
    renderer->popProjection();  // one too many does nothing
    EXPECT_EQ(renderer->getProjectionDepth(), 0u);
    EXPECT_EQ(renderer->getProjection(), manager->getProjection());
}

TEST_F(RendererTest, TheDrawingSwitchIsTheMainTargetsAndRenderTexturePassesStillDraw) {
    // A running scene is needed so that step() has a tree to visit; the layer added below gives
    // that tree something that would raise the draw count.
    runScene();
    renderer->setDrawingEnabled(false);
    EXPECT_FALSE(engine::GLContext::getInstance()->isMainTargetDrawingEnabled());
    EXPECT_FALSE(renderer->isDrawingActive());
    const std::size_t calls = engine::ImmediateDraw::getDrawCallCount();
    manager->getRunningScene()->addChild(engine::ColorLayer::create(Rgba(255, 255, 255, 255)));
    testsupport::step();
    EXPECT_EQ(engine::ImmediateDraw::getDrawCallCount(), calls) << "the frame visited but drew nothing";

    // With the switch still off, drawing becomes active between begin and end and inactive again
    // after it, so the switch is neither changed nor forgotten by the pass. The green pixel proves
    // that the draw really reached the target.
    RefPtr<engine::FrameBuffer> target(engine::FrameBuffer::create(4, 4));
    target->begin();
    EXPECT_TRUE(renderer->isDrawingActive());
    engine::ColorLayer::create(Rgba(0, 255, 0, 255))->visit();
    target->end();
    EXPECT_FALSE(renderer->isDrawingActive());
    auto image = testsupport::adopt(target->newImage());
    EXPECT_EQ(pixelAtFromBottom(*image, 1, 1), Rgba(0, 255, 0, 255));
}

// A painter changes a uniform between two dabs; each dab must show the value it was drawn with,
// which only immediate drawing gives.
TEST_F(RendererTest, EachDrawUsesItsUniformsAsTheyAreWhenItIsIssued) {
    const char* fragment =
        "#ifdef GL_ES\nprecision highp float;\n#endif\n"
        "varying vec4 v_fragmentColor;\nuniform vec4 u_paint;\n"
        "void main() { gl_FragColor = u_paint; }\n";
    RefPtr<engine::ShaderProgram> program(
        engine::ShaderProgram::createWithSources(engine::kStandardVertexShader, fragment));
    // An ASSERT, since going on with a null program would make the uniform checks below
    // meaningless.
    ASSERT_NE(program.get(), nullptr);
    addPicture("dab.png", 4, 4, [](int, int) { return Rgba(255, 255, 255, 255); });
    RefPtr<engine::Sprite> dab(engine::Sprite::create("dab.png"));
    dab->setProgram(program.get());

    RefPtr<engine::FrameBuffer> canvas(engine::FrameBuffer::create(20, 4));
    canvas->begin();
    // The sprite is visited outside a scene, so the canvas's own projection has to be pushed for
    // its positions to mean canvas pixels. It is popped before end to leave the stack as it was
    // found.
    renderer->pushProjection(canvas->getOwnProjection());
    dab->setPosition(2, 2);
    // Both dabs share one sprite and one program state. If draws were queued and read the uniform
    // later, the red dab at x = 2 would come out blue like the one at x = 12.
    dab->getProgramState()->setUniformVec4("u_paint", engine::Vec4(1, 0, 0, 1));
    dab->visit();
    dab->setPosition(12, 2);
    dab->getProgramState()->setUniformVec4("u_paint", engine::Vec4(0, 0, 1, 1));
    dab->visit();
    renderer->popProjection();
    canvas->end();
    // Called after the canvas has ended: the dabs must already be in it, each in its own colour,
    // and this call must not alter them.
    renderer->render();

    auto image = testsupport::adopt(canvas->newImage());
    EXPECT_EQ(pixelAtFromBottom(*image, 2, 2), Rgba(255, 0, 0, 255));
    EXPECT_EQ(pixelAtFromBottom(*image, 12, 2), Rgba(0, 0, 255, 255));
}

TEST_F(RendererTest, AFadeDarkensTheOutgoingSceneAndBrightensTheIncomingOne) {
    engine::Scene* first = runScene();
    first->addChild(engine::ColorLayer::create(Rgba(255, 255, 255, 255)));
    engine::Scene* second = engine::Scene::create();
    second->addChild(engine::ColorLayer::create(Rgba(0, 0, 255, 255)));
    // A one-second fade spends its first half taking the old scene to black and its second half
    // bringing the new one up from black, so the layers never mix.
    manager->replaceScene(second, engine::Transition::fade(1.0f));
    testsupport::step();  // the fade starts

    // One frame is held back from each quarter second and left for frame(). At 0.25 s the white
    // layer is half dark, 255 / 2 or about 128; at 0.5 s the screen is black; at 0.75 s blue has
    // reached about 128. The tolerance of 3 absorbs rounding.
    testsupport::advance(0.25 - testsupport::kFrameSeconds);
    Rgba quarter = pixelAtFromBottom(*frame(), 40, 40);
    EXPECT_TRUE(testsupport::near(quarter, Rgba(128, 128, 128, 255), 3)) << testing::PrintToString(quarter);
    testsupport::advance(0.25 - testsupport::kFrameSeconds);
    EXPECT_TRUE(testsupport::near(pixelAtFromBottom(*frame(), 40, 40), Rgba(0, 0, 0, 255), 3));
    testsupport::advance(0.25 - testsupport::kFrameSeconds);
    Rgba threeQuarters = pixelAtFromBottom(*frame(), 40, 40);
    EXPECT_TRUE(testsupport::near(threeQuarters, Rgba(0, 0, 128, 255), 3)) << testing::PrintToString(threeQuarters);
    // This runs past the end of the fade, so the comparison is exact: no trace of darkening may
    // remain.
    testsupport::advance(0.5);
    EXPECT_EQ(pixelAtFromBottom(*frame(), 40, 40), Rgba(0, 0, 255, 255));
}

}  // namespace
