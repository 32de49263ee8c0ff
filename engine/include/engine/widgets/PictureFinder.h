#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Node;
class Texture2D;

// Finds the nodes that show a picture: sprites, and the pictures of image buttons and image
// views. A picture is named by its file, as the texture cache has loaded it; a file that is not
// loaded is shown by nothing.
class PictureFinder {
public:
    PictureFinder() = delete;

    // Where a touch on a picture lands.
    struct TouchTarget {
        // The node a touch at its centre reaches (or a finger lifts over); null when there is none.
        Node* node = nullptr;
        // The centre of the node's box, in world points.
        Vec2 worldPoint;
        // When there is no node: why the topmost one showing the picture will not do, or "" when
        // nothing visible shows it.
        std::string problem;
    };

    // The texture `node` draws as its own picture: a sprite's, the shown image of an image button,
    // the image of an image view. Null for other nodes, for a node without a picture and for null.
    static const Texture2D* getShownTexture(const Node* node);
    // True when `node` draws the picture of `file` as its own.
    static bool shows(const Node* node, const std::string& file);
    // The node of `root`'s subtree, `root` included, that shows `file` and is drawn last, whether
    // it is visible or not; null when none shows it.
    static Node* findShowing(Node* root, const std::string& file);

    // The topmost node of the running scene that shows `file` and that a touch at the centre of
    // its box would reach, by the rules the widgets touch by: it and every ancestor visible, every
    // widget on the way enabled, its box not collapsed; the centre on the screen and inside every
    // list that holds the node; a touch-enabled widget touchable there; and no node drawn above it
    // that takes the touch there: a widget touchable there, or a node with a swallowing touch
    // listener of its own whose box holds the point.
    static TouchTarget findTouchTarget(const std::string& file);
    // Where a finger dragged onto `file` lifts: the centre of the topmost node of the running scene
    // showing it that is visible and not collapsed, as above, with that centre on the screen and
    // inside every list that holds the node. What lies above it does not matter.
    static TouchTarget findDropTarget(const std::string& file);
    // Every node of the running scene that shows a picture and that a touch at the centre of its
    // box would reach, by the rules of findTouchTarget, whatever picture it shows: topmost first.
    // Empty without a running scene.
    static std::vector<TouchTarget> findTouchTargets();
};

}  // namespace engine
