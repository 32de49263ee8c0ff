/*
 * Wraps another action and bends its time: progress passes through the easing curve before the
 * inner action sees it, while start and stop are forwarded.
 */
#include "engine/actions/Ease.h"

#include <new>

#include "engine/base/Log.h"

namespace engine {

Ease* Ease::create(Action* action, const Easing& easing) {
    ENGINE_ASSERT(action != nullptr, "Eased action must not be null");
    if (!action) return nullptr;
    return createAutoreleased(new (std::nothrow) Ease(action, easing));
}

Ease::Ease(Action* action, const Easing& easing)
    : ActionInterval(action->getDuration()), _inner(action), _easing(easing) {}

// The inner action is cloned too, so the copy does not share its running state with this one.
Ease* Ease::clone() const { return create(_inner->clone(), _easing); }

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Ease::update(float t) { _inner->update(_easing.apply(t)); }

void Ease::stop() {
    _inner->stop();
    ActionInterval::stop();
}

}  // namespace engine
