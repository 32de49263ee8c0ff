#include "engine/events/TouchListener.h"

#include <algorithm>
#include <new>

namespace engine {

TouchListener* TouchListener::create() { return createAutoreleased(new (std::nothrow) TouchListener()); }

bool TouchListener::hasClaimed(int touchId) const {
    return std::find(_claims.begin(), _claims.end(), touchId) != _claims.end();
}

void TouchListener::claim(int touchId) {
    if (!hasClaimed(touchId)) _claims.push_back(touchId);
}

void TouchListener::unclaim(int touchId) { _claims.erase(std::remove(_claims.begin(), _claims.end(), touchId), _claims.end()); }

}  // namespace engine
