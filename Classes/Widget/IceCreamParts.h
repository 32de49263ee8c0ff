#pragma once

#include "Widget/BaseNode.h"

namespace engine {
class Sprite;
}

// The ice-cream block the player cuts: the chosen package picture split into four parts, left to
// right, with a cut line between each two. Cuts go from right to left and are numbered by the
// cutting step that makes them: 4 (the right line, first), 3, then 2 (the left line, last). The
// block is 300 x 216, centred on the node's origin, and fades as a whole.
class IceCreamParts : public BaseNode {
public:
    // The base set-up, nothing more; the block appears with setupWithIndex.
    bool init() override;

    // Builds the block of cream `creamIndex` (1 to 20) from "ice_cream_package<n>.png": the four
    // parts side by side and the three cut lines, all unseen. Any earlier block goes first.
    void setupWithIndex(int creamIndex);
    // Fades in over 0.3 s the line that cut `step` follows; any step but 4, 3 or 2 does nothing.
    void showGuideLine(int step);
    // Cut `step` is done: the part right of its line slides right (60, 40 or 20 points for
    // steps 4, 3, 2) while that line fades out, both over 0.3 s. Any other step does nothing.
    void showPart(int step);

protected:
    // Left to right.
    engine::Sprite* _part1 = nullptr;
    engine::Sprite* _part2 = nullptr;
    engine::Sprite* _part3 = nullptr;
    engine::Sprite* _part4 = nullptr;
    // _guideLine1 at the right edge of _part1, _guideLine2 of _part2, _guideLine3 of _part3.
    engine::Sprite* _guideLine1 = nullptr;
    engine::Sprite* _guideLine2 = nullptr;
    engine::Sprite* _guideLine3 = nullptr;

private:
    // The part that cut `step` frees, with its line and how far it slides; null part for other steps.
    struct Cut {
        engine::Sprite* part;
        engine::Sprite* line;
        float slideX;
    };
    Cut cutOfStep(int step) const;
};
