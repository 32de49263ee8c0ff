#include "engine/events/KeyboardListener.h"

#include <new>

namespace engine {

KeyboardListener* KeyboardListener::create() { return createAutoreleased(new (std::nothrow) KeyboardListener()); }

}  // namespace engine
