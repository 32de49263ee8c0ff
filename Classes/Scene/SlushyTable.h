#pragma once

#include <functional>

namespace engine {
class Sprite;
}

class BaseScene;

// The room of the slushy's choosing steps: the backdrop, the floor, and the table that springs
// up from below the bottom edge to stand a little left of the middle.
class SlushyTable {
public:
    SlushyTable() = delete;

    // Seconds the table takes to spring up.
    static constexpr float kRiseSeconds = 0.5f;

    // Adds the backdrop (z 1), the floor (z 2) and the table (z 3) to `scene`; the table rises
    // at once and `onRisen` runs when it stands. Returns the table; null when it cannot be made.
    static engine::Sprite* addTo(BaseScene* scene, const std::function<void()>& onRisen);
};
