/*
 * Binds an action to its target and counts its starts.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    ++_startCount;
}

void Action::stop() { _target = nullptr; }

}  // namespace engine
