#pragma once

#include <string>
#include <vector>

#include "resources/ResourceManifest.h"

namespace resources {

// A file of the resource set that the game could not load.
struct ResourceProblem {
    std::string relativePath;  // below the resource root, as the manifest places the file
    std::string what;          // "missing", "cannot be read", "cut short: ..."

    // "relativePath: what".
    std::string toString() const;
};

// Checks a resource root against the manifest before the game starts: every file is there, can be
// read, and is a whole file of its kind: a PNG's chunks run to their end chunk, a JPEG ends with
// its end marker, a sound starts with a tag or a frame, a particle list closes its plist, a font's
// tables lie inside it. Pixels are not decoded. Every problem found, in manifest order; none when
// the root is fit to play.
std::vector<ResourceProblem> checkResourceRoot(const ResourceManifest& manifest, const std::string& root);

}  // namespace resources
