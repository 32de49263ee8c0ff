/*
 * Runs an inner action again and again, stopping and restarting it whenever it is done and passing
 * the leftover time into the next round. Its own duration is infinite, so advance hands no time
 * back.
 */
#include "engine/actions/RepeatForever.h"

#include <limits>
#include <new>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(Action* action) {
    ENGINE_ASSERT(action != nullptr, "Repeated action must not be null");
    if (!action) return nullptr;
    return createAutoreleased(new (std::nothrow) RepeatForever(action));
}

RepeatForever::RepeatForever(Action* action)
    : Action(std::numeric_limits<float>::infinity()), _inner(action) {}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

double RepeatForever::advance(double deltaSeconds) {
    const unsigned startCount = getStartCount();
    double left = _inner->advance(deltaSeconds);
    // The inner action may stop or restart this one while it runs; a cleared target or a changed
    // start count then ends the loop.
    while (getTarget() != nullptr && getStartCount() == startCount && _inner->isDone()) {
        _inner->stop();
        _inner->startWithTarget(getTarget());
        // An action with hardly any duration uses up no time and would keep this loop going
        // endlessly, so it gets one round per call.
        if (_inner->getDuration() <= kActionDueToleranceSeconds) break;
        left = _inner->advance(left);
    }
    return 0.0;
}

void RepeatForever::update(float t) { _inner->update(t); }

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

}  // namespace engine
