/*
 * Takes the target out of its parent in a single step by calling removeFromParent(true); without a
 * target nothing happens.
 */
#include "engine/actions/RemoveSelf.h"

#include <new>

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create() { return createAutoreleased(new (std::nothrow) RemoveSelf()); }

RemoveSelf* RemoveSelf::clone() const { return create(); }

void RemoveSelf::execute() {
    if (Node* target = getTarget()) target->removeFromParent(true);
}

}  // namespace engine
