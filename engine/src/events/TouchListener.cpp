#include "engine/events/TouchListener.h"

#include <algorithm>
#include <new>

namespace engine {

TouchListener* TouchListener::create() { return createAutoreleased(new (std::nothrow) TouchListener()); }

bool TouchListener::hasClaimed(int touchId) const {
    return std::any_of(_claims.begin(), _claims.end(), [touchId](const Claim& c) { return c.touchId == touchId; });
}

void TouchListener::claim(int touchId, bool swallowing) {
    if (!hasClaimed(touchId)) _claims.push_back({touchId, swallowing});
}

void TouchListener::unclaim(int touchId) {
    _claims.erase(std::remove_if(_claims.begin(), _claims.end(), [touchId](const Claim& c) { return c.touchId == touchId; }),
                  _claims.end());
}

bool TouchListener::swallowsClaimed(int touchId) const {
    return std::any_of(_claims.begin(), _claims.end(),
                       [touchId](const Claim& c) { return c.touchId == touchId && c.swallowing; });
}

}  // namespace engine
