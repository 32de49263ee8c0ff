#pragma once

#include <optional>
#include <string>

#include "engine/math/Vec2.h"

// Finds where the game shows a picture, so that a road can tap it wherever the layout puts it.
class PictureFinder {
public:
    PictureFinder() = delete;

    // The world point at the centre of the topmost node of the running scene that shows
    // `picture` (a file name, found through the search paths): a sprite, or a widget's image.
    // The node and every ancestor must be visible, every widget on the way enabled, and the node
    // not collapsed to nothing. None when nothing shows it now.
    static std::optional<engine::Vec2> findCentre(const std::string& picture);
};
