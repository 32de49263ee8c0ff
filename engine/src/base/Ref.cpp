/*
 * Counts references by hand: release deletes the object when the count reaches 0, and autorelease
 * hands it to the pool. The constructor and destructor also keep a total of live objects.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// The engine runs on one thread.
std::size_t liveObjects = 0;

}  // namespace

Ref::Ref() { ++liveObjects; }

Ref::~Ref() { --liveObjects; }

std::size_t Ref::getLiveCount() { return liveObjects; }

void Ref::retain() {
    ENGINE_ASSERT(_referenceCount > 0, "retain on a released object");
    ++_referenceCount;
}

void Ref::release() {
    ENGINE_ASSERT(_referenceCount > 0, "release on a released object");
    // The object may be gone after this, so no member may be touched below it.
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace engine
