#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the scene manager shows: a node the size of the window, standing at (0, 0),
// whose space is world space. It holds nothing but what the game adds to it.
class Scene : public Node {
public:
    // An empty scene, or null when `init` fails.
    static Scene* create();

    // Content size = the window size; the anchor takes no part in its placement.
    bool init() override;
};

}  // namespace engine
