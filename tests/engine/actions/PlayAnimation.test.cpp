/*
 * Plays a strip of pictures on a sprite and checks which picture shows at chosen moments of a
 * stepped frame clock. The fixture writes four small PNG files into a temporary folder, makes that
 * folder the search path and puts a sprite with the first picture into the scene. Tests then run
 * an action, step the clock and ask shownFrame(), which turns the sprite's texture back into a
 * frame number. The texture cache is shared by the sprite, the animations and that lookup, so the
 * tests compare textures and not pixels.
 */
#include "engine/actions/PlayAnimation.h"

#include <gtest/gtest.h>

#include "ActionTest.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/FrameClock.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"

using engine::FrameAnimation;
using engine::PlayAnimation;
using engine::RefPtr;

namespace {

class PlayAnimationTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        for (int k = 1; k <= 4; ++k) {
            // The reds are 50, 100, 150 and 200, so the value still fits in a byte; from k = 6 on
            // (300) the cast would wrap.
            const engine::Rgba shade(static_cast<std::uint8_t>(k * 50), 0, 0, 255);
            testsupport::writePng(folder.at("tree_" + std::to_string(k) + ".png"), 2, 2, testsupport::PngKind::Rgb,
                                  std::vector<engine::Rgba>(4, shade));
        }
        // The search path has to be set before the sprite is created, because the sprite asks for
        // its picture by bare name.
        engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
        tree = engine::Sprite::create("tree_1.png");
        scene->addChild(tree);
    }
    // The frame the sprite shows now: 1 to 4, or 0 for another picture.
    int shownFrame() const {
        for (int k = 1; k <= 4; ++k) {
            // This compares with the cache's own texture for the name. load() may bring a picture
            // in, so a test about what the cache holds uses find() instead.
            if (tree->getTexture() == engine::TextureCache::getInstance()->load("tree_" + std::to_string(k) + ".png")) {
                return k;
            }
        }
        return 0;
    }
    testsupport::TempFolder folder;
    engine::Sprite* tree = nullptr;
    const std::vector<std::string> files{"tree_1.png", "tree_2.png", "tree_3.png", "tree_4.png"};
};

TEST_F(PlayAnimationTest, AnAnimationNeedsFramesThatExist) {
    EXPECT_EQ(FrameAnimation::createWithFiles({}, 0.3f), nullptr);
    EXPECT_EQ(FrameAnimation::createWithFiles({"tree_1.png", "rope9.png"}, 0.3f), nullptr);
    EXPECT_TRUE(log.contains("rope9.png"));
    EXPECT_EQ(FrameAnimation::createWithFiles(files, 0.0f), nullptr);
    FrameAnimation* animation = FrameAnimation::createWithFiles(files, 0.3f, 2);
    ASSERT_NE(animation, nullptr);
    // 4 frames x 0.3 s x 2 rounds = 2.4 s.
    EXPECT_FLOAT_EQ(animation->getDurationSeconds(), 2.4f);
    EXPECT_EQ(PlayAnimation::create(nullptr), nullptr);
    EXPECT_FLOAT_EQ(PlayAnimation::create(animation)->getDuration(), 2.4f);
}

TEST_F(PlayAnimationTest, EachFrameShowsForItsDelayAndTheLastOneStays) {
    // Starting from a picture other than frame 1 proves that the action itself sets frame 1.
    tree->setTexture("tree_3.png");
    tree->runAction(PlayAnimation::create(FrameAnimation::createWithFiles(files, 0.3f)));
    testsupport::step();  // the action starts: frame 1 at once
    EXPECT_EQ(shownFrame(), 1);
    // Frames of 1/60 s since the start: frame k shows from 18 k (k x 0.3 s) on.
    struct Probe {
        int frames;
        int shown;
    } probes[] = {{17, 1}, {18, 2}, {35, 2}, {36, 3}, {53, 3}, {54, 4}, {71, 4}, {72, 4}, {200, 4}};
    int now = 0;
    for (const Probe& p : probes) {
        // Only the difference to the last probe is stepped (17, then 1, then 17), so the probes
        // must stay in rising order.
        testsupport::step(p.frames - now);
        now = p.frames;
        EXPECT_EQ(shownFrame(), p.shown) << "after " << p.frames << " frames";
    }
    EXPECT_EQ(tree->getNumberOfRunningActions(), 0u);
}

TEST_F(PlayAnimationTest, AKeptActionRunsAgainAfterItHasFinished) {
    // The reference held here keeps the action usable after the sprite has finished with it.
    RefPtr<PlayAnimation> blink(
        PlayAnimation::create(FrameAnimation::createWithFiles({"tree_1.png", "tree_2.png"}, 0.3f)));
    tree->runAction(blink.get());
    // Two frames of 0.3 s end at 0.6 s, so 0.7 s is past the end.
    testsupport::advance(0.7);
    EXPECT_EQ(shownFrame(), 2);
    EXPECT_TRUE(blink->isDone());

    tree->runAction(blink.get());
    testsupport::step();
    EXPECT_EQ(shownFrame(), 1);
    testsupport::advance(0.35);
    EXPECT_EQ(shownFrame(), 2);
}

TEST_F(PlayAnimationTest, TheFramesAreLoadedWhenTheAnimationIsMadeAndKeptWhileItLives) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    RefPtr<FrameAnimation> animation(FrameAnimation::createWithFiles(files, 0.3f));
    // Nothing but the animation holds frames 2 to 4: the cache's clean-up between scenes keeps them.
    cache->removeUnusedTextures();
    for (const std::string& file : files) EXPECT_NE(cache->find(file), nullptr) << file;

    // Playing shows the very pictures loaded then, without looking them up again.
    tree->runAction(PlayAnimation::create(animation.get()));
    // After 0.65 s two delays (0.6 s) have passed, so the third frame shows, which is index 2.
    testsupport::advance(0.65);
    EXPECT_EQ(tree->getTexture(), animation->getFrameTexture(2));

    // The action, the local reference and the sprite each hold something that keeps tree_3.png in
    // use; the three must let go before the clean-up can drop it.
    tree->stopAllActions();
    animation.reset();
    tree->setTexture("tree_1.png");
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->find("tree_3.png"), nullptr);
}

TEST_F(PlayAnimationTest, AFrameThatCannotBeDecodedLeavesThePictureBeforeIt) {
    testsupport::TempFolder broken;
    broken.write("tree_2.png", "not a picture");
    // The broken folder comes first, so tree_2.png is found there while tree_1.png still comes
    // from the fixture's folder.
    engine::FileUtils::getInstance()->setSearchPaths({broken.path(), folder.path()});
    tree->runAction(PlayAnimation::create(FrameAnimation::createWithFiles({"tree_1.png", "tree_2.png"}, 0.3f)));
    // Frame 2 is due at 0.3 s, so by 0.5 s the change has been tried.
    testsupport::advance(0.5);
    EXPECT_EQ(shownFrame(), 1);
}

}  // namespace
