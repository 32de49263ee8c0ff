#pragma once

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

namespace testsupport {

// The centre of the node's box in world points: where a tap lands on it.
engine::Vec2 centreOf(const engine::Node* node);

// A finger down and up at one world point, with no frame in between.
void tap(const engine::Vec2& point, int id = 0);

// A finger down at `from`, `moves` evenly spaced moves ending on `to`, and up at `to`.
// `framesBetween` frames run after the touch begins and after each move (0: all in one go).
void drag(const engine::Vec2& from, const engine::Vec2& to, int moves = 5, int framesBetween = 0, int id = 0);

}  // namespace testsupport
