#include "Layer/IcePopBgLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/actions/PlayAnimation.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/GameSceneFixture.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;

// The layer with its tree and tree animation in view.
class ProbeBgLayer : public IcePopBgLayer {
public:
    static ProbeBgLayer* create() {
        return engine::createAutoreleased(new (std::nothrow) ProbeBgLayer(),
                                          [](ProbeBgLayer* layer) { return layer->init(); });
    }
    using IcePopBgLayer::_treeAnimate;
    using IcePopBgLayer::_treeSprite;
};

class IcePopBgLayerTest : public testsupport::GameSceneFixture {
protected:
    // A layer added to a running scene, so that it runs from now on.
    ProbeBgLayer* runLayer() {
        engine::Scene* scene = engine::SceneManager::getInstance()->getRunningScene();
        if (!scene) scene = runScene();
        ProbeBgLayer* layer = ProbeBgLayer::create();
        scene->addChild(layer, 1);
        return layer;
    }

    static engine::Texture2D* texture(const std::string& file) {
        return engine::TextureCache::getInstance()->load(file);
    }
    static engine::Texture2D* textureOf(const Node* node) {
        auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite ? sprite->getTexture() : nullptr;
    }
    // What the layer shows, as picture files, in drawing order.
    static std::vector<std::string> picturesOf(const Node* layer) {
        const std::vector<std::string> known = {"bg.jpg",   "flash1.png",   "flash2.png",   "cloud.png",
                                                "tree_1.png", "wallpaper1.png", "wallpaper2.png", "wallpaper3.png",
                                                "wallpaper4.png"};
        std::vector<std::string> pictures;
        for (const Node* child : layer->getChildren()) {
            std::string name = "?";
            for (const std::string& file : known)
                if (textureOf(child) == texture(file)) name = file;
            pictures.push_back(name);
        }
        return pictures;
    }
};

// Where the default scene's pieces sit on one screen: the flashes by the design area, the cloud
// (240 x 110) and the tree (300 x 260) by the screen's top.
struct ScreenCase {
    engine::Size frame;
    engine::Size visible;
    Vec2 flashes[3];
    Vec2 cloud;
    Vec2 tree;
};

TEST_F(IcePopBgLayerTest, TheDefaultSceneIsLaidOutByTheDesignAreaAndTheScreensTop) {
    const ScreenCase screens[] = {
        {{640, 960}, {640, 960}, {{235, 815}, {385, 810}, {307, 830}}, {-240, 905}, {320, 830}},
        {{640, 1138}, {640, 1138}, {{235, 904}, {385, 899}, {307, 919}}, {-240, 1083}, {320, 1008}},
        {{768, 1024}, {720, 960}, {{275, 815}, {425, 810}, {347, 830}}, {-240, 905}, {360, 830}},
    };
    for (const ScreenCase& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.frame.width << " x " << screen.frame.height);
        TearDown();
        SetUp();
        useScreen(screen.frame);
        ProbeBgLayer* layer = runLayer();
        EXPECT_EQ(layer->getContentSize(), screen.visible);

        ASSERT_EQ(picturesOf(layer), (std::vector<std::string>{"bg.jpg", "flash1.png", "flash2.png", "flash2.png",
                                                               "cloud.png", "tree_1.png"}));
        const std::vector<Node*>& children = layer->getChildren();
        EXPECT_EQ(children[0]->getPosition(), Vec2(screen.visible.width / 2, screen.visible.height / 2));
        EXPECT_EQ(children[0]->getLocalZOrder(), 1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(children[1 + i]->getPosition(), screen.flashes[i]) << "flash " << i;
        EXPECT_EQ(children[4]->getPosition(), screen.cloud);
        EXPECT_EQ(children[5]->getPosition(), screen.tree);
        EXPECT_EQ(children[5], layer->_treeSprite);
        for (std::size_t i = 1; i < children.size(); ++i) EXPECT_EQ(children[i]->getLocalZOrder(), 2);
    }
}

// A round of 2.4 s: for 1.7 s a flash shrinks to 0.7 while it turns 45 degrees in the first 0.7 s
// and dims to 70 in the first 0.5 s; then in 0.7 s it shrinks to 0.5, turns back and brightens.
TEST_F(IcePopBgLayerTest, TheFlashesPulseTogetherInRoundsOfTwoPointFourSeconds) {
    ProbeBgLayer* layer = runLayer();
    const struct {
        double seconds;
        float scale, degrees, opacity;
    } checkpoints[] = {
        {0.35, 1.0f - 0.3f * 0.35f / 1.7f, 45 * 0.35f / 0.7f, 255 - 185 * 0.35f / 0.5f},
        {1.2, 1.0f - 0.3f * 1.2f / 1.7f, 45, 70},
        {2.05, 0.6f, 22.5f, 162.5f},
        {2.6, 0.5f + 0.2f * 0.2f / 1.7f, 45 * 0.2f / 0.7f, 255 - 185 * 0.2f / 0.5f},
        {4.0, 0.5f + 0.2f * 1.6f / 1.7f, 45, 70},
    };
    double now = 0.0;
    for (const auto& at : checkpoints) {
        SCOPED_TRACE(testing::Message() << at.seconds << " s");
        testsupport::advance(at.seconds - now);
        now = at.seconds;
        // Give or take the frame the pulse waits before it starts.
        for (int i = 1; i <= 3; ++i) {
            const Node* flash = layer->getChildren()[i];
            EXPECT_NEAR(flash->getScale(), at.scale, 0.01f) << "flash " << i;
            EXPECT_NEAR(flash->getRotation(), at.degrees, 1.5f) << "flash " << i;
            EXPECT_NEAR(flash->getOpacity(), at.opacity, 8.0f) << "flash " << i;
        }
    }
}

TEST_F(IcePopBgLayerTest, TheCloudCrossesInFifteenSecondsAndStartsAgainFromTheLeft) {
    ProbeBgLayer* layer = runLayer();
    Node* cloud = layer->getChildren()[4];
    testsupport::advance(7.5);
    EXPECT_NEAR(cloud->getPositionX(), (-240.0f + 640.0f + 120.0f) / 2, 2.0f);
    EXPECT_FLOAT_EQ(cloud->getPositionY(), 960.0f - 55.0f);
    testsupport::advance(7.5 + 0.05);
    EXPECT_NEAR(cloud->getPositionX(), -240.0f, 4.0f);
}

// The seconds, from now, at which the tree starts a run of its animation, watched frame by frame.
std::vector<double> treeRunStarts(ProbeBgLayer* layer, double seconds) {
    std::vector<double> starts;
    bool wasRunning = false;
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int frame = 1; frame <= frames; ++frame) {
        testsupport::step();
        const bool running = layer->_treeSprite->getNumberOfRunningActions() > 0;
        if (running && !wasRunning) starts.push_back(frame / 60.0);
        wasRunning = running;
    }
    return starts;
}

TEST_F(IcePopBgLayerTest, TheTreeAnimatesEveryFiveSecondsFirstFiveSecondsAfterTheLayerStartsRunning) {
    // Made well before it runs: the rhythm counts from the moment it is added to the running scene.
    runScene();
    engine::RefPtr<ProbeBgLayer> layer(ProbeBgLayer::create());
    testsupport::advance(2.0);
    engine::SceneManager::getInstance()->getRunningScene()->addChild(layer.get());
    EXPECT_EQ(layer->_treeAnimate, nullptr) << "built on the first run";

    const std::vector<double> starts = treeRunStarts(layer.get(), 16.0);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0], 5.0, 1.5 / 60);
    EXPECT_NEAR(starts[1], 10.0, 1.5 / 60);
    EXPECT_NEAR(starts[2], 15.0, 1.5 / 60);
}

TEST_F(IcePopBgLayerTest, TheTreesFramesAreLoadedWithTheDefaultSceneAndOutliveTheCleanUpBetweenScenes) {
    runLayer();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Closing the scene before lets go of every picture nothing holds; frames 2 to 4 are not shown yet.
    cache->removeUnusedTextures();
    for (const char* frame : {"tree_2.png", "tree_3.png", "tree_4.png"}) EXPECT_NE(cache->find(frame), nullptr) << frame;
}

TEST_F(IcePopBgLayerTest, ARunOfTheTreeShowsItsFourFramesForPointThreeSecondsEach) {
    ProbeBgLayer* layer = runLayer();
    testsupport::advance(5.0);
    const char* frames[] = {"tree_1.png", "tree_2.png", "tree_3.png", "tree_4.png"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(frames[k]);
        testsupport::advance(0.15);
        EXPECT_EQ(textureOf(layer->_treeSprite), texture(frames[k]));
        testsupport::advance(0.15);
    }
    testsupport::advance(0.1);
    EXPECT_EQ(layer->_treeSprite->getNumberOfRunningActions(), 0u) << "over after 1.2 s";
    // A direct call during a run starts it again from the first frame, with the one kept animation.
    engine::PlayAnimation* kept = layer->_treeAnimate.get();
    layer->runTreeAnimate();
    testsupport::advance(0.45);
    layer->runTreeAnimate();
    testsupport::step();
    EXPECT_EQ(textureOf(layer->_treeSprite), texture("tree_1.png"));
    EXPECT_EQ(layer->_treeAnimate.get(), kept);
    EXPECT_EQ(layer->_treeSprite->getNumberOfRunningActions(), 1u);
}

TEST_F(IcePopBgLayerTest, TheFirstCustomPictureReplacesTheDefaultSceneAtOnce) {
    ProbeBgLayer* layer = runLayer();
    layer->setCustomBg("wallpaper1.png");

    ASSERT_EQ(picturesOf(layer), std::vector<std::string>{"wallpaper1.png"});
    Node* picture = layer->getChildren().front();
    EXPECT_EQ(picture->getTag(), IcePopBgLayer::kCustomBgTag);
    EXPECT_EQ(picture->getLocalZOrder(), 2);
    EXPECT_EQ(picture->getPosition(), Vec2(320, 480));
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u) << "no fade";
    EXPECT_FALSE(layer->isScheduled("treeAnimateUpdate"));

    // The tree, the cloud and the flashes never come back.
    testsupport::advance(20.0);
    EXPECT_EQ(picturesOf(layer), std::vector<std::string>{"wallpaper1.png"});
}

TEST_F(IcePopBgLayerTest, LaterCustomPicturesCrossFadeOverPointThreeSeconds) {
    ProbeBgLayer* layer = runLayer();
    layer->setCustomBg("wallpaper1.png");
    testsupport::step();
    layer->setCustomBg("wallpaper2.png");

    ASSERT_EQ(picturesOf(layer), (std::vector<std::string>{"wallpaper1.png", "wallpaper2.png"}));
    Node* outgoing = layer->getChildren()[0];
    Node* incoming = layer->getChildren()[1];
    EXPECT_EQ(incoming->getTag(), IcePopBgLayer::kCustomBgTag);
    EXPECT_EQ(incoming->getLocalZOrder(), 2);
    EXPECT_EQ(incoming->getPosition(), Vec2(320, 480));
    EXPECT_EQ(incoming->getOpacity(), 0);
    EXPECT_EQ(layer->getChildByTag(IcePopBgLayer::kCustomBgTag), incoming);

    testsupport::advance(0.15);
    // Half-way, give or take the frame the fades wait before they start.
    EXPECT_NEAR(incoming->getOpacity(), 128, 20);
    EXPECT_NEAR(incoming->getOpacity() + outgoing->getOpacity(), 255, 2);
    testsupport::advance(0.15 + 1.0 / 60);
    EXPECT_EQ(picturesOf(layer), std::vector<std::string>{"wallpaper2.png"});
    EXPECT_EQ(incoming->getOpacity(), 255);
}

// Quick taps on wallpapers: each call fades out only the picture that came in last, so every
// outgoing picture is removed and the last one alone stays.
TEST_F(IcePopBgLayerTest, QuickCustomPicturesLeaveOnlyTheLastOne) {
    const double gapsSeconds[] = {0.0, 0.1, 0.25};
    for (double gap : gapsSeconds) {
        SCOPED_TRACE(testing::Message() << "next call after " << gap << " s");
        TearDown();
        SetUp();
        ProbeBgLayer* layer = runLayer();
        layer->setCustomBg("wallpaper1.png");
        testsupport::step();
        for (const char* next : {"wallpaper2.png", "wallpaper3.png", "wallpaper4.png"}) {
            layer->setCustomBg(next);
            testsupport::advance(gap);
        }
        testsupport::advance(0.5);
        ASSERT_EQ(picturesOf(layer), std::vector<std::string>{"wallpaper4.png"});
        EXPECT_EQ(layer->getChildren().front()->getOpacity(), 255);
        EXPECT_EQ(layer->getChildren().front()->getTag(), IcePopBgLayer::kCustomBgTag);

        // A later cross-fade shows nothing left over from the quick ones.
        layer->setCustomBg("wallpaper1.png");
        testsupport::advance(0.15);
        EXPECT_EQ(picturesOf(layer), (std::vector<std::string>{"wallpaper4.png", "wallpaper1.png"}));
    }
}

TEST_F(IcePopBgLayerTest, TheTreeIsForgottenWhenTheDefaultSceneGoes) {
    ProbeBgLayer* layer = runLayer();
    testsupport::advance(5.1);  // the tree is playing its animation
    ASSERT_NE(layer->_treeSprite, nullptr);
    layer->setCustomBg("wallpaper1.png");
    EXPECT_EQ(layer->_treeSprite, nullptr);
    testsupport::step();  // the old tree is gone for good
    layer->runTreeAnimate();
    layer->treeAnimateUpdate(5.0f);
    testsupport::step();
    EXPECT_EQ(picturesOf(layer), std::vector<std::string>{"wallpaper1.png"});
}

TEST_F(IcePopBgLayerTest, TheTreeIsForgottenHoweverItLeavesTheLayer) {
    ProbeBgLayer* layer = runLayer();
    layer->removeChild(layer->_treeSprite);
    EXPECT_EQ(layer->_treeSprite, nullptr);
    testsupport::step();
    layer->runTreeAnimate();

    // Building the default scene again removes the old tree and keeps the new one.
    layer->setupDefaultBg();
    ASSERT_NE(layer->_treeSprite, nullptr);
    EXPECT_EQ(layer->_treeSprite->getParent(), layer);
    EXPECT_EQ(layer->getChildrenCount(), 6u);
    layer->removeAllChildren();
    EXPECT_EQ(layer->_treeSprite, nullptr);
    testsupport::step();
    layer->runTreeAnimate();
}

// Both looks drawn on a tall screen and left in shots/ to look at: the animated scene with the
// tree mid-run, a wallpaper alone, and a cross-fade half-way to the next wallpaper.
TEST_F(IcePopBgLayerTest, ShotsOfTheDefaultSceneAndOfACustomPicture) {
    useScreen({640, 1138});
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    manager->getRenderer()->setDrawingEnabled(true);
    ProbeBgLayer* layer = runLayer();
    std::filesystem::create_directories(ICETREATS_SHOT_DIR);
    const std::string folder = std::string(ICETREATS_SHOT_DIR) + "/";

    testsupport::advance(5.4);
    ASSERT_TRUE(manager->getGLView()->saveFrameToFile(folder + "background-default.png"));

    layer->setCustomBg("wallpaper3.png");
    testsupport::step();
    ASSERT_TRUE(manager->getGLView()->saveFrameToFile(folder + "background-custom.png"));
    auto shot = testsupport::adopt(manager->getGLView()->newFrameImage());
    ASSERT_NE(shot, nullptr);
    engine::Image wallpaper;
    ASSERT_TRUE(wallpaper.initWithFile(engine::FileUtils::getInstance()->fullPathFor("wallpaper3.png")));
    // The 720 x 1400 wallpaper is centred, so screen pixel (x, y) shows its pixel (x + 40, y + 131);
    // where the tree, the cloud and a flash were, only the wallpaper shows.
    const int points[][2] = {{320, 569}, {320, 60}, {10, 40}, {235, 234}, {630, 1100}, {320, 1130}};
    for (const auto& point : points) {
        EXPECT_TRUE(testsupport::near(testsupport::pixelAt(*shot, point[0], point[1]),
                                      testsupport::pixelAt(wallpaper, point[0] + 40, point[1] + 131), 2))
            << "at " << point[0] << ", " << point[1];
    }

    layer->setCustomBg("wallpaper5.png");
    testsupport::advance(0.15);
    ASSERT_TRUE(manager->getGLView()->saveFrameToFile(folder + "background-cross-fade.png"));
}

}  // namespace
