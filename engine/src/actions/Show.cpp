/*
 * Makes the target visible in a single step; without a target it does nothing.
 */
#include "engine/actions/Show.h"

#include <new>

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return createAutoreleased(new (std::nothrow) Show()); }

Show* Show::clone() const { return create(); }

void Show::execute() {
    if (Node* target = getTarget()) target->setVisible(true);
}

}  // namespace engine
