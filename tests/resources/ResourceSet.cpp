/*
 * Reads the manifest once for the whole test program and answers questions about the pictures it
 * lists. A name leads to its manifest entry, the entry to a path under the root, and the path to a
 * decoder chosen by the entry's kind. Pixel statistics are built on top of that decoding and kept
 * by name, so repeated questions about a picture cost one decode. Problems with a name or a
 * summary are reported as gtest failures, while decode leaves reporting to its caller.
 */
#include "ResourceSet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unordered_map>

namespace {

// Red and blue may be 231 to 255 and green 0 to 24, which leaves room for the small shifts a lossy
// picture brings.
bool nearMagenta(const DecodedPicture::Pixel& p) { return p.a == 255 && p.r > 230 && p.g < 25 && p.b > 230; }

// Pure red, green, blue or yellow: the colours of the sauce regions.
bool isRegionColour(const DecodedPicture::Pixel& p) {
    bool pure = (p.r == 0 || p.r == 255) && (p.g == 0 || p.g == 255) && (p.b == 0 || p.b == 255);
    // One lit channel covers red, green and blue. Two lit channels are accepted only as yellow, so
    // pure cyan and magenta are refused, as are black and white.
    int lit = (p.r == 255) + (p.g == 255) + (p.b == 255);
    bool yellow = p.r == 255 && p.g == 255 && p.b == 0;
    return p.a == 255 && pure && (lit == 1 || yellow);
}

// Red goes in the top byte and alpha in the lowest, so opaque red becomes 0xFF0000FF. summary()
// unpacks in the same order, so the two must change together.
std::uint32_t packed(const DecodedPicture::Pixel& p) {
    return static_cast<std::uint32_t>(p.r) << 24 | static_cast<std::uint32_t>(p.g) << 16 |
           static_cast<std::uint32_t>(p.b) << 8 | p.a;
}

}  // namespace

ResourceSet& ResourceSet::instance() {
    static ResourceSet set;
    return set;
}

ResourceSet::ResourceSet() : _root(ICETREATS_RESOURCE_DIR) {
    // The fixtures read an empty error as success, so a load that fails without giving a reason
    // still has to leave some text.
    if (!_manifest.load(ICETREATS_RESOURCE_MANIFEST, _loadError) && _loadError.empty()) _loadError = "unreadable";
}

const resources::ResourceEntry& ResourceSet::entry(const std::string& name) const {
    const resources::ResourceEntry* found = _manifest.find(name);
    if (!found) {
        ADD_FAILURE() << name << " is not in the manifest";
        // Static, because the caller receives a reference that must outlive this call. The failure
        // is not fatal, so the test carries on with this blank entry.
        static const resources::ResourceEntry none;
        return none;
    }
    return *found;
}

std::string ResourceSet::pathOf(const resources::ResourceEntry& entry) const {
    return _root + "/" + entry.relativePath();
}

bool ResourceSet::decode(const resources::ResourceEntry& entry, DecodedPicture& picture, std::string& error) const {
    if (entry.kind == "png") return picture.loadPng(pathOf(entry), error);
    if (entry.kind == "jpg") return picture.loadJpeg(pathOf(entry), error);
    error = entry.name + " is not a picture";
    return false;
}

// Results are cached even when decoding fails, so that failure is reported on the first request
// only. The returned reference stays valid while more pictures are added, since inserting into a
// std::map moves no elements.
const ResourceSet::Summary& ResourceSet::summary(const resources::ResourceEntry& entry) {
    auto cached = _summaries.find(entry.name);
    if (cached != _summaries.end()) return cached->second;
    Summary summary;
    DecodedPicture picture;
    std::string error;
    if (decode(entry, picture, error)) {
        // Flat pictures come in long runs of one pixel, so runs are counted, not pixels.
        std::unordered_map<std::uint32_t, long> counts;
        for (int y = 0; y < picture.height(); ++y) {
            int x = 0;
            while (x < picture.width()) {
                DecodedPicture::Pixel pixel = picture.at(x, y);
                int runEnd = x + 1;
                while (runEnd < picture.width() && picture.at(runEnd, y) == pixel) ++runEnd;
                long run = runEnd - x;
                if (pixel.a == 0) summary.transparentPixels += run;
                else if (pixel.a == 255) summary.opaquePixels += run;
                else summary.otherAlphaPixels += run;
                // Partly transparent pixels compete too, and since alpha is part of the key, one
                // colour at two alphas counts as two.
                if (pixel.a != 0) counts[packed(pixel)] += run;
                if (nearMagenta(pixel)) summary.magentaPixels += run;
                if (isRegionColour(pixel)) summary.regionPixels += run;
                x = runEnd;
            }
        }
        long best = 0;
        for (const auto& [colour, count] : counts) {
            // The map's order is unspecified, so a tie goes to the smaller packed value to keep
            // the answer the same everywhere. If opaque red (0xFF0000FF) and opaque green
            // (0x00FF00FF) are equally frequent, green wins.
            if (count > best || (count == best && colour < packed(summary.dominant))) {
                best = count;
                summary.dominant = {static_cast<std::uint8_t>(colour >> 24), static_cast<std::uint8_t>(colour >> 16),
                                    static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour)};
            }
        }
    } else {
        ADD_FAILURE() << error;
    }
    return _summaries.emplace(entry.name, summary).first->second;
}
