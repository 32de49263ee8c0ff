/*
 * Calls execute once per start, on the first advance, and hands back the whole delta because no
 * time is used.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

double ActionInstant::advance(double deltaSeconds) {
    update(1.0f);
    return deltaSeconds;
}

void ActionInstant::update(float) {
    if (_done) return;
    _done = true;
    execute();
}

}  // namespace engine
