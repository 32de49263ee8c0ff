/*
 * Runs particle systems built from property lists that the fixture writes out, and checks their
 * settings, lifetime, pausing and drawing. SetUp prepares a burst lasting 0.2 seconds, a stream
 * with duration -1 and a running scene. The tests attach a system to that scene, directly or
 * through a parent node, then move time on with testsupport::advance and look at particle counts,
 * parents and captured pixels. The expected times follow from the list's duration and particle
 * life, so those numbers and the advances have to be changed together.
 */
#include "engine/scene/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/DrawingFixture.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"

using engine::ParticleSystem;
using engine::RefPtr;
using engine::Rgba;
using engine::Vec2;

namespace {

// A property list with the keys the emitter reads; `duration` and the life decide how long a
// burst lasts.
std::string emitterList(const std::string& duration, const std::string& texture = "dot.png") {
    // The raw string is closed and reopened twice to splice in the two arguments as plain text. A
    // particle lives 0.5 seconds give or take 0.1, so a list with duration 0.2 has no particle
    // left after 0.2 + 0.6 = 0.8 seconds. Blue is 0 at the start and the finish, which litPixels
    // depends on.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>duration</key><real>)" + duration + R"(</real>
<key>maxParticles</key><integer>20</integer>
<key>particleLifespan</key><real>0.5</real>
<key>particleLifespanVariance</key><real>0.1</real>
<key>angle</key><real>90</real>
<key>angleVariance</key><real>30</real>
<key>speed</key><real>40</real>
<key>speedVariance</key><real>10</real>
<key>gravityx</key><real>0</real>
<key>gravityy</key><real>-50</real>
<key>sourcePositionVariancex</key><real>2</real>
<key>sourcePositionVariancey</key><real>2</real>
<key>startParticleSize</key><real>8</real>
<key>finishParticleSize</key><real>-1</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
<key>finishColorBlue</key><real>0</real><key>finishColorAlpha</key><real>1</real>
<key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>771</integer>
<key>textureFileName</key><string>)" + texture + R"(</string>
<key>emitterType</key><integer>0</integer>
</dict></plist>
)";
}

class ParticleSystemTest : public testsupport::DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        // The dot is plain white, so the colour on screen comes from the list alone: white tinted
        // by (1, 1, 0) stays yellow with no blue.
        addPicture("dot.png", 8, 8, [](int, int) { return Rgba(255, 255, 255, 255); });
        pictures.write("burst.plist", emitterList("0.2"));
        pictures.write("stream.plist", emitterList("-1"));
        scene = runScene();
    }
    // Counts pixels that have some red and no blue. The red test leaves out a black background
    // even where it is opaque, and the alpha test leaves out a transparent one.
    static int litPixels(const engine::Image& image) {
        return testsupport::countPixels(image, [](const Rgba& c) { return c.a != 0 && c.r > 0 && c.b == 0; });
    }
    engine::Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, ReadsItsListAndIsANodeWithTheCentreAnchor) {
    // Emptying the log first makes the count of one below apply to this failed create alone.
    engine::LogSink::clear();
    EXPECT_EQ(ParticleSystem::create("no such list.plist"), nullptr);
    EXPECT_TRUE(log.contains("no such list.plist"));
    EXPECT_EQ(log.records().size(), 1u) << "one line for a missing file";

    ParticleSystem* system = ParticleSystem::create("burst.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getFileName(), "burst.plist");
    EXPECT_EQ(system->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(system->getDuration(), 0.2f);
    // Compares pointers, so it passes only if the system holds the very texture that the cache
    // hands out for that name.
    EXPECT_EQ(system->getTexture(), engine::TextureCache::getInstance()->load("dot.png"));
    EXPECT_EQ(system->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED) << "colours are premultiplied";
    system->setPosition(30, 40);
    auto* layer = engine::ColorLayer::create(Rgba(0, 0, 0, 0));
    layer->addChild(system);
    scene->addChild(layer);
    EXPECT_EQ(system->getParent(), layer);
    EXPECT_EQ(system->getPosition(), Vec2(30, 40));
}

TEST_F(ParticleSystemTest, SystemsOfOneListReadItOnceAndEachKeepsItsOwnSettings) {
    ParticleSystem* first = ParticleSystem::create("burst.plist");
    ASSERT_NE(first, nullptr);
    // The file changes between the two creates. Had the second one read it again, its duration
    // would be 0.7 and not 0.2.
    pictures.write("burst.plist", emitterList("0.7"));
    ParticleSystem* second = ParticleSystem::create("burst.plist");
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->getDuration(), 0.2f) << "the list as it was read the first time";

    // Writes to one system after both exist. Neither the second system nor a third made later may
    // see the 3 seconds, so the setter must not reach the shared list.
    first->setDuration(3.0f);
    EXPECT_FLOAT_EQ(second->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(ParticleSystem::create("burst.plist")->getDuration(), 0.2f);
}

TEST_F(ParticleSystemTest, ABurstThatRemovesItselfIsGoneOnceItsLastParticleDies) {
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    burst->setAutoRemoveOnFinish(true);
    // The scene drops the burst when it finishes. This reference keeps the object alive so that
    // the checks at the end can still read it.
    RefPtr<ParticleSystem> watch(burst);
    scene->addChild(burst);
    testsupport::advance(0.1);
    EXPECT_GT(burst->getParticleCount(), 0u);
    // Now at 0.3 seconds: emission stopped at 0.2, but a particle born just before that lives at
    // least 0.4 seconds more.
    testsupport::advance(0.2);
    EXPECT_FALSE(burst->isActive()) << "emission ends with the duration";
    EXPECT_EQ(burst->getParent(), scene) << "its particles still fly";
    // Now at 0.9 seconds, past the 0.8 at which the last particle can die.
    testsupport::advance(0.6);
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_FALSE(burst->isRunning());
    EXPECT_EQ(burst->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, TheDurationCanBeEndlessOrSet) {
    ParticleSystem* stream = ParticleSystem::create("burst.plist");
    // Each system gets the opposite of what its list says: the burst becomes endless and the
    // stream finite. Automatic removal is on for the endless one to show that it never triggers
    // there.
    stream->setDuration(ParticleSystem::DURATION_INFINITY);
    stream->setAutoRemoveOnFinish(true);
    ParticleSystem* second = ParticleSystem::create("stream.plist");
    second->setDuration(1.0f);
    scene->addChild(stream);
    scene->addChild(second);
    testsupport::advance(0.9);
    EXPECT_TRUE(second->isActive());
    // Takes the total from 0.9 to 1.1 seconds, so the two checks stand on either side of the 1
    // second duration.
    testsupport::advance(0.2);
    EXPECT_FALSE(second->isActive());
    testsupport::advance(3.0);
    EXPECT_TRUE(stream->isActive());
    EXPECT_EQ(stream->getParent(), scene);
    // After 4.1 seconds the first particles are long dead, so more than half of the 20 allowed
    // shows that new ones keep replacing them.
    EXPECT_GT(stream->getParticleCount(), 10u);
}

TEST_F(ParticleSystemTest, StandsStillWhileItsSceneIsPausedAndRunsTheSameEveryTime) {
    ParticleSystem* first = ParticleSystem::create("stream.plist");
    ParticleSystem* second = ParticleSystem::create("stream.plist");
    scene->addChild(first);
    scene->addChild(second);
    testsupport::advance(0.3);
    ASSERT_GT(first->getParticleCount(), 0u);
    EXPECT_EQ(first->getParticleCount(), second->getParticleCount());

    engine::SceneManager::getInstance()->pause();
    // Taken after the pause, so no step can fall between the count and the wait. The 0.5 seconds
    // that follow are about one particle life, enough to change the picture if time still reached
    // the system.
    const std::size_t count = first->getParticleCount();
    auto before = frame();
    testsupport::advance(0.5);
    auto after = frame();
    EXPECT_EQ(first->getParticleCount(), count);
    EXPECT_GT(litPixels(*before), 0);
    EXPECT_EQ(litPixels(*before), litPixels(*after));
    // The scene manager is one shared instance, so the pause is undone before the test ends.
    engine::SceneManager::getInstance()->resume();
}

TEST_F(ParticleSystemTest, DrawsVisiblyInsideARenderTextureAndMovesWithItsParent) {
    ParticleSystem* stream = ParticleSystem::create("stream.plist");
    engine::Node* holder = engine::Node::create();
    holder->addChild(stream);
    scene->addChild(holder);
    testsupport::advance(0.3);
    ASSERT_GT(stream->getParticleCount(), 3u);

    // Draws the holder's subtree into a new texture for each call, so nothing is left over from an
    // earlier capture. Time does not advance between calls, and two captures therefore show the
    // same particles at different places.
    auto captureAt = [&](const Vec2& at) {
        holder->setPosition(at);
        RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(80, 80));
        texture->begin();
        holder->visit();
        texture->end();
        return testsupport::adopt(texture->newImage());
    };
    auto low = captureAt({20, 20});
    EXPECT_GT(litPixels(*low), 30);
    auto high = captureAt({20, 50});
    // Moved up with its parent: the lit area's lowest row rises by the same 30 points.
    auto lowestLitRow = [](const engine::Image& image) {
        // Scans from the bottom row up and returns the first row with a visible pixel. A blank
        // image gives -1, and two blank captures still fail the comparison, since -1 is not -1 +
        // 30.
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                if (testsupport::pixelAtFromBottom(image, x, y).a != 0) return y;
            }
        }
        return -1;
    };
    EXPECT_EQ(lowestLitRow(*high), lowestLitRow(*low) + 30);

    // A texture made from an image replaces the list's own.
    auto red = testsupport::makeImage(4, 4, [](int, int) { return Rgba(255, 0, 0, 255); });
    // The yellow tint multiplies the texture's colour, so red (255, 0, 0) stays exactly red, while
    // the list's white dot would give yellow.
    stream->setTexture(engine::Texture2D::createWithImage(red.get()));
    auto reddened = captureAt({20, 20});
    EXPECT_GT(testsupport::countPixels(*reddened, [](const Rgba& c) { return c == Rgba(255, 0, 0, 255); }), 30);
}

}  // namespace
