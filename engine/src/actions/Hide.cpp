/*
 * Makes the target invisible in a single step, and does nothing when there is no target.
 */
#include "engine/actions/Hide.h"

#include <new>

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() { return createAutoreleased(new (std::nothrow) Hide()); }

Hide* Hide::clone() const { return create(); }

void Hide::execute() {
    if (Node* target = getTarget()) target->setVisible(false);
}

}  // namespace engine
