#include "engine/events/Touch.h"

#include <new>

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    return createAutoreleased(new (std::nothrow) Touch(id, location));
}

void Touch::moveTo(const Vec2& location) {
    _previousLocation = _location;
    _location = location;
}

}  // namespace engine
