/*
 * Makes autoreleased components; the base init has nothing to set up and succeeds.
 */
#include "engine/scene/Component.h"

#include <new>

namespace engine {

Component* Component::create() {
    return createAutoreleased(new (std::nothrow) Component(), [](Component* c) { return c->init(); });
}

bool Component::init() { return true; }

}  // namespace engine
