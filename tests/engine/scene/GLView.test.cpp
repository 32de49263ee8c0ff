/*
 * Checks how the view maps a fixed design area onto a frame of any shape, and that what is drawn
 * can be read back. The first tests need no drawing: they create views, set a design size and
 * compare scale, viewport and converted points. The later ones switch drawing on, put nodes into a
 * running scene, step frames and sample pixels or decode a saved picture. A short test of the
 * application instance sits between them.
 */
#include "engine/scene/GLView.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/RefPtr.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/MainTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/FrameClock.h"
#include "support/PictureFiles.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace {

using engine::GLView;
using engine::RefPtr;
using engine::Size;

class GLViewTest : public testsupport::EngineFixture {};

TEST_F(GLViewTest, ShowAllFitsTheDesignIntoTheFrameAndCentresIt) {
    // ShowAll takes the smaller of the two frame-to-design ratios for both axes and splits the
    // spare room evenly. For 1080 x 1920 the ratios are 1.6875 and 2, so the scale is 1.6875, the
    // height 960 x 1.6875 = 1620 and the lower bar (1920 - 1620) / 2 = 150. For 768 x 1024 they
    // are 1.2 and 1.0667, so the height decides and the bars stand left and right.
    struct Case {
        Size frame;
        float scale;
        engine::Rect viewport;
    } cases[] = {
        {{640, 960}, 1.0f, {0, 0, 640, 960}},
        {{1080, 1920}, 1.6875f, {0, 150, 1080, 1620}},
        {{720, 1280}, 1.125f, {0, 100, 720, 1080}},
        {{768, 1024}, 1024.0f / 960.0f, {(768 - 640 * 1024.0f / 960.0f) / 2, 0, 640 * 1024.0f / 960.0f, 1024}},
        {{1536, 2048}, 2048.0f / 960.0f, {(1536 - 640 * 2048.0f / 960.0f) / 2, 0, 640 * 2048.0f / 960.0f, 2048}},
        {{1080, 2340}, 1.6875f, {0, (2340 - 1620) / 2.0f, 1080, 1620}},
    };
    for (const Case& c : cases) {
        RefPtr<GLView> view(GLView::createWithFrameSize("game", c.frame));
        view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
        EXPECT_EQ(view->getDesignResolutionSize(), Size(640, 960));
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale) << c.frame.width;
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale) << c.frame.width;
        // The viewport is compared with a tolerance because sizes such as 640 x 1024 / 960 have no
        // exact float value.
        EXPECT_NEAR(view->getViewport().origin.x, c.viewport.origin.x, 1e-3) << c.frame.width;
        EXPECT_NEAR(view->getViewport().origin.y, c.viewport.origin.y, 1e-3) << c.frame.width;
        EXPECT_NEAR(view->getViewport().size.width, c.viewport.size.width, 1e-3) << c.frame.width;
        EXPECT_NEAR(view->getViewport().size.height, c.viewport.size.height, 1e-3) << c.frame.width;
    }
}

TEST_F(GLViewTest, TheWindowIsTheDesignSizeOnceSetAndTheFrameBefore) {
    RefPtr<GLView> view(GLView::create("My Game"));
    EXPECT_EQ(view->getTitle(), "My Game");
    EXPECT_EQ(view->getFrameSize(), GLView::kStandardFrameSize);
    // The window size is asked of the scene manager, so the view must be handed over before the
    // two answers can be compared: the frame size first, the design size once one is set.
    engine::SceneManager::getInstance()->setGLView(view.get());
    EXPECT_EQ(engine::SceneManager::getInstance()->getWindowSize(), GLView::kStandardFrameSize);

    view->setDesignResolutionSize(640, 1137.78f, engine::ResolutionPolicy::ShowAll);
    EXPECT_EQ(engine::SceneManager::getInstance()->getWindowSize(), Size(640, 1137.78f));
}

TEST_F(GLViewTest, ThePlatformConfiguresTheDefaultFrame) {
    // This is a static setting, so it has to come before create(), which takes the frame size from
    // it when the caller gives none.
    GLView::setDefaultFrameSize({768, 1024});
    RefPtr<GLView> view(GLView::create("My Game"));
    EXPECT_EQ(view->getFrameSize(), Size(768, 1024));
}

TEST_F(GLViewTest, FramePixelsConvertToWorldPointsThroughTheViewport) {
    RefPtr<GLView> view(GLView::createWithFrameSize("game", {720, 1280}));
    view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
    // Pixel rows count from the top; the design area starts 100 pixels up from the bottom.
    engine::Vec2 topLeftOfDesign = view->convertPixelToWorld({0, 100});
    // The scale is 1.125 and the bars are 100 pixels high. Row 1180 lies 1280 - 1180 = 100 pixels
    // above the bottom, exactly where the design area begins, so y is 0; row 100 gives (1280 - 100
    // - 100) / 1.125 = 960.
    engine::Vec2 bottomRight = view->convertPixelToWorld({720, 1180});
    EXPECT_NEAR(topLeftOfDesign.x, 0, 1e-3);
    EXPECT_NEAR(topLeftOfDesign.y, 960, 1e-3);
    EXPECT_NEAR(bottomRight.x, 640, 1e-3);
    EXPECT_NEAR(bottomRight.y, 0, 1e-3);
}

// The smallest concrete application: it overrides the callbacks so that an object can be made, and
// the test never calls them.
struct Game : engine::Application {
    bool onLaunchFinished() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

TEST(Application, TheGamesObjectIsTheInstance) {
    // Needs a process in which no other application object is alive, because the instance is
    // whichever object currently exists: set by construction and cleared again by destruction.
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    {
        Game game;
        EXPECT_EQ(engine::Application::getInstance(), &game);
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

// A 60 x 100 screen showing a 60 x 60 design: the scene fills the middle band only.
class GLViewFrameTest : public testsupport::EngineFixture {
protected:
    // The order counts: the base fixture sets up the engine first, the view with its design size
    // is installed before the scene is started, and drawing is on before the step that renders the
    // frame the tests read.
    void SetUp() override {
        EngineFixture::SetUp();
        view = GLView::createWithFrameSize("game", {60, 100});
        view->setDesignResolutionSize(60, 60, engine::ResolutionPolicy::ShowAll);
        manager->setGLView(view);
        manager->getRenderer()->setDrawingEnabled(true);
        engine::Scene* scene = runScene();
        scene->addChild(engine::ColorLayer::create(engine::Rgba(250, 200, 0, 255)));
        testsupport::step();
    }
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    // A plain pointer that holds no reference of its own; SetUp() hands the view to the scene
    // manager.
    GLView* view = nullptr;
};

TEST_F(GLViewFrameTest, TheMainTargetIsTheFrameWithTheSceneInTheDesignViewport) {
    engine::MainTarget* target = view->getMainTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getFrameSize(), Size(60, 100));
    // Asking again must return the same object, so callers may keep the pointer while the view
    // lives.
    EXPECT_EQ(view->getMainTarget(), target) << "one target for the view's life";

    auto shot = testsupport::adopt(view->newFrameImage());
    ASSERT_NE(shot.get(), nullptr);
    EXPECT_EQ(shot->getWidth(), 60);
    EXPECT_EQ(shot->getHeight(), 100);
    const engine::Rgba layer(250, 200, 0, 255), bar(0, 0, 0, 255);
    // The scale is 1 and the bars are (100 - 60) / 2 = 20 rows high, so the scene covers rows 20
    // to 79. Rows 21 and 78 are just inside that band, 10 and 90 in the black bars.
    EXPECT_EQ(testsupport::pixelAt(*shot, 30, 10), bar);
    EXPECT_EQ(testsupport::pixelAt(*shot, 30, 21), layer);
    EXPECT_EQ(testsupport::pixelAt(*shot, 30, 78), layer);
    EXPECT_EQ(testsupport::pixelAt(*shot, 30, 90), bar);
}

TEST_F(GLViewFrameTest, AScreenshotIsWrittenAsAPictureOthersCanRead) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(view->saveFrameToFile(folder.at("frame.png")));
    // Reads the file with a separate decoder, so a mistake shared by the engine's own writer and
    // reader could not go unnoticed.
    testsupport::DecodedFile decoded = testsupport::decodeIndependently(folder.at("frame.png"));
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.width, 60);
    EXPECT_EQ(decoded.height, 100);
    // Pixels are stored row by row: 50 full rows of 60 plus 30 columns, times the channels per
    // pixel, since the decoded file may or may not carry alpha.
    const unsigned char* middle = &decoded.pixels[(50 * 60 + 30) * decoded.channels];
    EXPECT_EQ(middle[0], 250);
    EXPECT_EQ(middle[1], 200);
    EXPECT_EQ(middle[2], 0);
    // The parent folder does not exist, and saving has to report that by its result.
    EXPECT_FALSE(view->saveFrameToFile(folder.at("no folder/frame.png")));
}

// A small scene of everything the engine draws, from the generated resources, left in the build
// folder as a picture to look at: a bitten pop under its outline, trees turned and mirrored,
// a wrapped label on a board, a progress bar and a burst of sparkles.
TEST_F(GLViewTest, AScreenshotOfATestSceneShowsEveryKindOfNode) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(ICETREATS_RESOURCE_DIR);
    // The short file names below are found through these folders, so they must be set before the
    // first sprite is created.
    files->setSearchPaths({"fonts", "particle", "resource/ui", "resource/ui/popup", "resource/icepop",
                           "resource/icepop/4/pour_juice", "resource/icepop/6/decorate_model",
                           "resource/icepop/6/ice"});
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    manager->getGLView()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
    manager->getRenderer()->setDrawingEnabled(true);
    engine::Scene* scene = runScene();
    scene->addChild(engine::ColorLayer::create(engine::Rgba(120, 190, 230, 255)));

    auto* pop = engine::ClippingNode::create(engine::Node::create());
    // Inverted, the clipping node shows its children where the stencil does not draw, so the
    // shapes added to the stencil become holes in the pop.
    pop->setInverted(true);
    pop->setAlphaThreshold(0.01f);
    pop->setPosition(320, 540);
    pop->setScale(0.8f);
    pop->addChild(engine::Sprite::create("ice1.png"));
    for (engine::Vec2 at : {engine::Vec2(140, 200), engine::Vec2(170, 130), engine::Vec2(-150, -230)}) {
        engine::Sprite* bite = engine::Sprite::create("eatshape_mask.png");
        // Stencil children live in the pop's own space and follow its position and scale: the bite
        // at (140, 200) lands at (320 + 112, 540 + 160) = (432, 700).
        bite->setPosition(at);
        pop->getStencil()->addChild(bite);
    }
    scene->addChild(pop, 1);
    auto* outline = engine::Sprite::create("decorate_model1_1.png");
    outline->setPosition(320, 540);
    outline->setScale(0.8f);
    scene->addChild(outline, 2);

    // A negative x scale mirrors a tree left to right, a negative y scale turns it upside down.
    const float treeScales[][2] = {{0.5f, 0.5f}, {-0.5f, 0.5f}, {0.4f, -0.4f}};
    for (int i = 0; i < 3; ++i) {
        auto* tree = engine::Sprite::create("tree_1.png");
        tree->setPosition(110 + 210 * i, 860);
        tree->setScale(treeScales[i][0], treeScales[i][1]);
        tree->setRotation(i == 0 ? -15.0f : 0.0f);
        tree->setOpacity(i == 2 ? 128 : 255);
        scene->addChild(tree, 3);
    }

    auto* board = engine::Sprite::create("dialog_bg.png");
    board->setPosition(320, 150);
    board->setScale(0.9f, 0.5f);
    scene->addChild(board, 4);
    auto* label = engine::Label::createWithTTF("", "427-CAI978.ttf", 36);
    ASSERT_NE(label, nullptr);
    label->setMaxLineWidth(464);
    label->setLineBreakWithoutSpace(true);
    label->setAlignment(engine::TextAlignment::Center);
    label->setTextColor(engine::Rgba(210, 248, 255, 255));
    label->setString("A long message wraps at 464 units, also inside words");
    label->setPosition(320, 150);
    scene->addChild(label, 5);

    auto* bar = engine::ProgressTimer::create(engine::Sprite::create("pour_juice_1.png"));
    // Midpoint x 0 anchors the fill at the left edge, and the change rate (1, 0) lets it grow
    // along x alone, leaving the full height visible.
    bar->setMidpoint(engine::Vec2(0, 0.5f));
    bar->setBarChangeRate(engine::Vec2(1, 0));
    bar->setPercentage(37);
    bar->setPosition(320, 290);
    scene->addChild(bar, 5);

    auto* sparkles = engine::ParticleSystem::create("finish.plist");
    ASSERT_NE(sparkles, nullptr);
    sparkles->setPosition(450, 680);
    sparkles->setAutoRemoveOnFinish(true);
    scene->addChild(sparkles, 6);
    // Frames have to run before the picture is taken, both to draw the nodes added above and to
    // give the particle system time to emit.
    testsupport::advance(0.25);

    std::filesystem::create_directories(ICETREATS_SHOT_DIR);
    ASSERT_TRUE(manager->getGLView()->saveFrameToFile(std::string(ICETREATS_SHOT_DIR) + "/engine-scene.png"));
    auto shot = testsupport::adopt(manager->getGLView()->newFrameImage());
    const engine::Rgba sky(120, 190, 230, 255);
    // Samples 8 pixels right of that bite's centre, where the sky layer must show through. Design
    // points serve directly as pixel positions here, which needs a frame mapped at scale 1 without
    // bars.
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 320 + 120, 540 + 160), sky) << "bitten out of the pop";
    EXPECT_NE(testsupport::pixelAtFromBottom(*shot, 320, 540), sky) << "the pop itself";
    EXPECT_NE(testsupport::pixelAtFromBottom(*shot, 190, 290), sky) << "the bar's first 37%";
    // The bar is centred on x 320, so at 37% its fill stops 13% of the bar's width to the left of
    // that; 300 lies past the end and 190 within it.
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 300, 290), sky) << "the bar's empty rest";
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 20, 20), sky);
}

}  // namespace
