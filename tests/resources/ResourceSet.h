#pragma once

#include "DecodedPicture.h"
#include "resources/ResourceManifest.h"

#include <map>
#include <string>

// The generated resource set under test: its manifest, its root folder, and its pictures decoded
// on demand. One instance serves every test of the program.
class ResourceSet {
public:
    // What a whole picture holds, computed once per picture.
    struct Summary {
        DecodedPicture::Pixel dominant;  // the most frequent opaque pixel
        long magentaPixels = 0;          // opaque pixels within a small distance of the button magenta
        long regionPixels = 0;           // opaque pixels of one of the four sauce region colours
        long transparentPixels = 0;      // alpha 0
        long opaquePixels = 0;           // alpha 255
        long otherAlphaPixels = 0;       // any other alpha
    };

    static ResourceSet& instance();

    // "" when the manifest was read; what went wrong otherwise.
    const std::string& loadError() const { return _loadError; }
    const resources::ResourceManifest& manifest() const { return _manifest; }
    const std::string& root() const { return _root; }

    // The entry of that name; fails the calling test when there is none.
    const resources::ResourceEntry& entry(const std::string& name) const;
    std::string pathOf(const resources::ResourceEntry& entry) const;

    // Decodes the picture of that entry; false with `error` filled when it cannot.
    bool decode(const resources::ResourceEntry& entry, DecodedPicture& picture, std::string& error) const;
    // The summary of a picture, decoded once; a picture that cannot be decoded gives an empty one.
    const Summary& summary(const resources::ResourceEntry& entry);

private:
    ResourceSet();

    std::string _root;
    std::string _loadError;
    resources::ResourceManifest _manifest;
    std::map<std::string, Summary> _summaries;
};
