#include "engine/actions/CallStep.h"

#include <new>

#include "engine/base/Log.h"

namespace engine {

CallStep* CallStep::create(std::function<void()> function) {
    ENGINE_ASSERT(function != nullptr, "Call step function must not be empty");
    if (!function) return nullptr;
    return createAutoreleased(new (std::nothrow) CallStep(std::move(function)));
}

CallStep* CallStep::clone() const { return create(_function); }

void CallStep::execute() {
    // A copy: the function may drop the last reference to this step.
    std::function<void()> function = _function;
    function();
}

}  // namespace engine
