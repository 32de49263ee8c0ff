/*
 * Checks how reference-counted objects live and die: through the autorelease pool, through RefPtr
 * and through createAutoreleased(). A new object starts with one reference, its creator's, and
 * autorelease() leaves that one to the pool until drain().
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

// The destructor reports through a flag outside the object, so a test can ask about deletion
// without touching freed memory. The flag must outlive the probe.
struct Probe : engine::Ref {
    explicit Probe(bool* deleted) : deleted(deleted) {}
    ~Probe() override { *deleted = true; }
    bool* deleted;
};

TEST(Ref, AutoreleasedObjectIsFreedAtDrainUnlessRetained) {
    bool freed = false, kept = false;
    auto* dropped = new Probe(&freed);
    auto* retained = new Probe(&kept);
    dropped->autorelease();
    retained->autorelease();
    retained->retain();

    // The retained probe has two references here, and draining takes one of them away.
    engine::AutoreleasePool::getInstance().drain();

    EXPECT_TRUE(freed);
    EXPECT_FALSE(kept);
    EXPECT_EQ(retained->getReferenceCount(), 1u);
    retained->release();
    EXPECT_TRUE(kept);
}

TEST(Ref, CountsTheObjectsThatLive) {
    // Other objects may be alive already, so only the change from this number is checked.
    const std::size_t before = engine::Ref::getLiveCount();
    bool freed = false;
    auto* probe = new Probe(&freed);
    EXPECT_EQ(engine::Ref::getLiveCount(), before + 1);
    probe->autorelease();
    EXPECT_EQ(engine::Ref::getLiveCount(), before + 1) << "waiting in the pool, it still lives";
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(engine::Ref::getLiveCount(), before);
}

TEST(Ref, RefPtrRetainsWhileHeld) {
    bool freed = false;
    auto* probe = new Probe(&freed);
    {
        engine::RefPtr<Probe> holder(probe);
        // The holder raised the count to 2, so this brings it to 1 and the holder is the sole
        // owner.
        probe->release();  // the creator's reference
        EXPECT_FALSE(freed);
        EXPECT_EQ(holder->getReferenceCount(), 1u);
    }
    EXPECT_TRUE(freed);
}

TEST(Ref, CreateAutoreleasedDeletesOnFailedInit) {
    bool freed = false;
    Probe* made = engine::createAutoreleased(new Probe(&freed), [](Probe*) { return false; });
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(freed);
}

TEST(Ref, CreateAutoreleasedLetsAFailedObjectThatOthersHoldLiveUntilTheyLetGo) {
    bool freed = false;
    engine::RefPtr<Probe> holder;
    Probe* made = engine::createAutoreleased(new Probe(&freed), [&holder](Probe* probe) {
        // The count is now 2; when the failed set-up returns, the creator's reference goes and 1
        // remains.
        holder.reset(probe);  // a set-up that registered the object somewhere before it failed
        return false;
    });
    EXPECT_EQ(made, nullptr);
    EXPECT_FALSE(freed);
    EXPECT_EQ(holder->getReferenceCount(), 1u) << "only the creator's reference went";
    holder.reset();
    EXPECT_TRUE(freed);
}

}  // namespace
