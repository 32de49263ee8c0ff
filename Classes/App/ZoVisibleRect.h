#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

namespace namespaceZo {

// Fits the game's fixed portrait design space onto a screen of any shape. The world becomes the
// screen's own shape in design units (the real design size), the design area sits centred in it,
// and corner buttons can be anchored to the screen edge they belong to. Static state, set once
// at launch; every read before that gives zeros.
class ZoVisibleRect {
public:
    ZoVisibleRect() = delete;

    // Scales the frame by the smaller of frame / design (whole design units after rounding), makes
    // that the GL view's design resolution (show-all) and centres the design area in it.
    static void setupVisibleRect(const engine::Size& frameSize, const engine::Size& designSize);

    // The screen in design units: the whole visible area of every scene. Zero before set-up.
    static engine::Size getRealDesignSize();
    // Where the design area starts inside the real design size; one component is 0, the other
    // the margin on each side (it may end in .5). Zero before set-up.
    static engine::Vec2 getDesignOffset();

    // The on-screen position of a design point: inside the centred design area, then moved to
    // keep its distance to the top or bottom edge (top wins) and to the left or right edge (left
    // wins) when asked.
    static engine::Vec2 getRealPositionForDesignPosition(const engine::Vec2& designPoint, bool top, bool bottom,
                                                         bool left, bool right);
    // Places the node at getRealPositionForDesignPosition((x, y), top, bottom, left, right).
    static void setPosition(engine::Node* node, float x, float y, bool top, bool bottom, bool left, bool right);

    // Back to the zeros of a fresh process, for tests.
    static void reset();

private:
    static engine::Size s_realDesignSize;
    static engine::Vec2 s_designOffset;
};

}  // namespace namespaceZo
