#pragma once

#include "Canvas.h"

#include <string>

namespace resources {

// Writes the canvas as an 8-bit RGBA, non-interlaced PNG with fast compression (the tree is
// rebuilt on every manifest change, and flat colours compress well at any level).
bool writePng(const Canvas& canvas, const std::string& path, std::string& error);

// Writes the canvas as a plain baseline JPEG (the alpha is dropped; our JPEG pictures are opaque).
bool writeJpeg(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace resources
