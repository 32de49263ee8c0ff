/*
 * Checks that the cache reads a particle list from disk once, returns the same object for later
 * requests, and forgets it on removeAll(). The tests rewrite the file between loads, so the
 * maxParticles value tells which version was read.
 */
#include "engine/render/ParticleConfigCache.h"

#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::ParticleConfig;
using engine::ParticleConfigCache;

namespace {

std::string listOf(int maxParticles) {
    return "<plist><dict><key>maxParticles</key><integer>" + std::to_string(maxParticles) +
           "</integer></dict></plist>";
}

class ParticleConfigCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("particles/biting.plist", listOf(20));
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        engine::FileUtils::getInstance()->setSearchPaths({"particles"});
    }
    void TearDown() override {
        // The cache is shared by the whole process; an entry left behind could answer the next
        // test's load.
        cache->removeAll();
        engine::FileUtils::getInstance()->reset();
    }
    testsupport::TempFolder folder;
    ParticleConfigCache* cache = ParticleConfigCache::getInstance();
};

TEST_F(ParticleConfigCacheTest, AListIsReadOnceAndKeptUntilRemoved) {
    const ParticleConfig* byName = cache->load("biting.plist");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->maxParticles, 20);
    folder.write("particles/biting.plist", listOf(99));
    EXPECT_EQ(cache->load("biting.plist"), byName);
    // Both spellings lead to one entry, so the size below stays 1.
    EXPECT_EQ(cache->load(folder.at("particles/biting.plist")), byName) << "the same file by its full path";
    EXPECT_EQ(byName->maxParticles, 20);
    EXPECT_EQ(cache->size(), 1u);

    // The cache owns its configs, so byName is not used after this point.
    cache->removeAll();
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_EQ(cache->load("biting.plist")->maxParticles, 99);
}

TEST_F(ParticleConfigCacheTest, AListThatCannotBeReadIsNotKept) {
    testsupport::LogCapture log;
    EXPECT_EQ(cache->load("halo.plist"), nullptr);
    EXPECT_TRUE(log.contains("halo.plist"));
    folder.write("particles/halo.plist", "<plist><dict><key>x</key>");
    EXPECT_EQ(cache->load("halo.plist"), nullptr);
    EXPECT_EQ(cache->size(), 0u);

    // The earlier failures left no entry behind, so the repaired file is read on the next request.
    folder.write("particles/halo.plist", listOf(5));
    const ParticleConfig* mended = cache->load("halo.plist");
    ASSERT_NE(mended, nullptr);
    EXPECT_EQ(mended->maxParticles, 5);
}

}  // namespace
