/*
 * Checks how ProgramCache holds shader programs: by reference count when a key is added or
 * replaced, and by creating the engine's built-in programs again when they are asked for after a
 * reset.
 */
#include "engine/render/ProgramCache.h"

#include <gtest/gtest.h>

#include "engine/render/ShaderSources.h"
#include "support/GLTest.h"

using engine::ProgramCache;
using engine::ShaderProgram;

namespace {

class ProgramCacheTest : public testsupport::GLTest {
protected:
    void TearDown() override {
        // The cache outlives the test, so its programs are dropped before the base class tears
        // down.
        cache->reset();
        GLTest::TearDown();
    }
    engine::RefPtr<ShaderProgram> compile() {
        engine::RefPtr<ShaderProgram> program(
            ShaderProgram::createWithSources(engine::kStandardVertexShader, engine::kColorFragmentShader));
        // Draining the pool gives up the creation reference. The returned RefPtr is then the sole
        // holder, and the counts in the test start from 1.
        engine::AutoreleasePool::getInstance().drain();
        return program;
    }
    ProgramCache* cache = ProgramCache::getInstance();
};

TEST_F(ProgramCacheTest, AddProgramReplacesAndReleasesTheEarlierEntry) {
    auto first = compile();
    auto second = compile();
    cache->addProgram(first.get(), "kScribbleShaderName");
    // One reference is held by first and one by the cache.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    EXPECT_EQ(cache->getProgram("kScribbleShaderName"), first.get());
    cache->addProgram(second.get(), "kScribbleShaderName");
    EXPECT_EQ(cache->getProgram("kScribbleShaderName"), second.get());
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    cache->addProgram(second.get(), "kScribbleShaderName");  // the same again changes nothing
    EXPECT_EQ(second->getReferenceCount(), 2u);
    EXPECT_EQ(cache->getProgram("unknown key"), nullptr);
}

TEST_F(ProgramCacheTest, TheEnginesProgramsAreAlwaysThere) {
    for (const char* key :
         {ProgramCache::kTexturedProgram, ProgramCache::kColorProgram, ProgramCache::kAlphaTestProgram}) {
        ShaderProgram* program = cache->getProgram(key);
        ASSERT_NE(program, nullptr) << key;
        EXPECT_EQ(cache->getProgram(key), program) << key;
    }
    // GL reports a missing uniform as -1, and 0 is a valid location.
    EXPECT_GE(cache->getProgram(ProgramCache::kTexturedProgram)->getTextureLocation(), 0);
    cache->reset();
    EXPECT_NE(cache->getProgram(ProgramCache::kColorProgram), nullptr);
}

}  // namespace
