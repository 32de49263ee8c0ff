#pragma once

#include <cstddef>

#include "engine/events/KeyCode.h"
#include "engine/math/Vec2.h"

namespace engine {

// Where the platform hands its input to the engine, between frames. Delivery is synchronous:
// every listener has been served when a call returns. Points are in world (design) points.
//
// Nothing is delivered while a transition between scenes runs, while the frame loop stands still
// (its animation stopped), or after the scene manager has ended; a touch that ends meanwhile
// simply ends without a word to its listeners.
class PlatformInput {
public:
    // A finger goes down. Several ids may be down at once; a new touch under an id that is still
    // down cancels the old one first.
    static void touchBegan(int id, const Vec2& worldPoint);
    // The finger moves; unknown ids are ignored.
    static void touchMoved(int id, const Vec2& worldPoint);
    // The finger lifts; unknown ids are ignored.
    static void touchEnded(int id, const Vec2& worldPoint);
    // The system took the touch away; unknown ids are ignored.
    static void touchCancelled(int id, const Vec2& worldPoint);
    // How many fingers are down.
    static std::size_t getActiveTouchCount();

    // A key goes down or comes up; every live keyboard listener hears it.
    static void keyPressed(KeyCode keyCode);
    static void keyReleased(KeyCode keyCode);

    // One accelerometer sample in g; dropped while the device's accelerometer is off.
    static void accelerate(double x, double y, double z, double timestampSeconds);

    // Forgets every finger that is down.
    static void reset();
};

}  // namespace engine
