#pragma once

#include "Scene/BaseScene.h"
#include "engine/math/Rect.h"

class IceCreamParts;

// The third step of the sandwich: the chosen ice-cream block slides onto a desk and the player
// cuts it three times, right to left, by dragging the knife onto it. Each cut saws five strokes
// and frees one part; the spot where the knife may be dropped narrows after each cut, so the
// parts already cut off take no second cut. After the third cut the knife leaves, a slice takes
// the block's place and next comes out.
class IceCreamCut : public BaseScene {
public:
    // The desk, block and knife and their entrance (about 3 s); the knife can be dragged from the
    // start but lies off screen until it slides in.
    bool init() override;
    // Runs the cut of `step` (4, 3 or 2, the block's own numbering): the knife goes to its line
    // and saws, with the saw's loop from 0.1 s in; then the part comes free and the next cut is
    // offered, or the block is finished. Any other step does nothing.
    void endMoveKnife(int step);

protected:
    // The knife has sawn through for `step`.
    void afterCut(int step);
    // Lets the knife be dragged for the cut of `step`, dropped within `dropRect` (scene points).
    void armKnife(int step, const engine::Rect& dropRect);
    // The last cut is done: the block gives way to a slice, then next comes out.
    void finishBlock();
    // Where the knife may be dropped once `cutsDone` cuts are made: over the part still uncut.
    engine::Rect dropRectAfterCuts(int cutsDone) const;

    IceCreamParts* _iceCreamParts = nullptr;
    // A plain node as big as its picture, centred on it, which carries the drag ("move").
    engine::Node* _knife = nullptr;
};
