#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class ColorLayer;
class ImageButton;
class Node;
}  // namespace engine

// Small helpers the scenes share: the dark mask under pop-ups, the tile of the decoration lists,
// a point-in-node test and the album folder's creation. No state.
class Utils {
public:
    Utils() = delete;

    // A black layer of the whole visible area at `alpha` (0 to 255, clamped), handed out for
    // deferred release, that claims and swallows every touch reaching it: nothing drawn below it
    // can be touched through scene-graph listeners, while fixed-priority listeners ahead of the
    // scene graph still see the touches. Invisible at 0 and still blocking.
    static engine::ColorLayer* createMaskLayer(float alpha);
    // One tile of a decoration list: an image view of "decoration_bg.png" holding, at its centre
    // and z 1, a button showing `icon` both normally and while held. Returns the button; the
    // caller puts its parent, the tile, into the list and gives the button its touch callback.
    // An icon that is not there gives a button without a picture.
    static engine::ImageButton* createDecoration(const std::string& icon);
    // True when `point`, in the node's own space, lies in (0, 0, content size), edges included.
    static bool hitTest(const engine::Node* node, const engine::Vec2& point);
    // Makes one directory with the permissions 0777, whatever the process's file-mode mask (which
    // is never touched). True when it was made, or when a directory is already there (left as it
    // is); false for anything else: a missing parent (parents are not made), a file or other
    // non-directory in the way, no permission. The reason is not reported.
    static bool createDirectory(const std::string& path);
};
