/*
 * Checks that the cache gives one texture per file, stores nothing for a failed load and lets go
 * of textures on request. Names are resolved through FileUtils, which the fixture points at a
 * temporary folder with two one-pixel pictures. Since both the cache and FileUtils are shared
 * instances, TearDown empties one and resets the other.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "support/GLTest.h"
#include "support/LogCapture.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"

using engine::Rgba;
using engine::Texture2D;

namespace {

class TextureCacheTest : public testsupport::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        testsupport::writePng(folder.at("a.png"), 1, 1, testsupport::PngKind::Rgb, {Rgba(1, 2, 3, 255)});
        testsupport::writePng(folder.at("b.png"), 1, 1, testsupport::PngKind::Rgb, {Rgba(4, 5, 6, 255)});
        engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->reset();
        cache->removeAllTextures();
        GLTest::TearDown();
    }
    testsupport::TempFolder folder;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
};

TEST_F(TextureCacheTest, TheSameFileGivesTheSameTexture) {
    Texture2D* byName = cache->load("a.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(cache->load("a.png"), byName);
    // Short name and full path lead to one entry, so the picture is not loaded twice; the size of
    // 2 below counts a.png once.
    EXPECT_EQ(cache->load(folder.at("a.png")), byName);  // the same file by its full path
    EXPECT_NE(cache->load("b.png"), byName);
    EXPECT_EQ(cache->size(), 2u);
}

TEST_F(TextureCacheTest, AMissingFileGivesNullAndALogLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(cache->load("nothing here.png"), nullptr);
    EXPECT_TRUE(log.contains("nothing here.png"));
    // The failure is not remembered as an entry.
    EXPECT_EQ(cache->size(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedTexturesKeepsTexturesInUse) {
    engine::RefPtr<Texture2D> held(cache->load("a.png"));
    // The result is not kept, so the cache is the one holder of this texture, and that is what
    // makes it unused.
    cache->load("b.png");
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->size(), 1u);
    EXPECT_EQ(cache->find("a.png"), held.get());
    // find looks in the cache without loading: b.png is still on disk, yet the answer is null.
    EXPECT_EQ(cache->find("b.png"), nullptr);
    EXPECT_EQ(cache->load("a.png"), held.get());

    cache->removeAllTextures();
    EXPECT_EQ(cache->size(), 0u);
    // The cache and the RefPtr each held a reference. Emptying the cache gives up its own and
    // leaves one, so the texture stays valid for its holder.
    EXPECT_EQ(held->getReferenceCount(), 1u);  // the holder's texture lives on
}

}  // namespace
