#pragma once

#include <string>
#include <vector>

namespace resources {

// One file of the resource set, as one line of manifest.tsv describes it.
struct ResourceEntry {
    std::string name;    // the name the game loads, e.g. "btn_next.png"
    std::string folder;  // the search-path folder holding it, e.g. "resource/ui/public"
    std::string kind;    // png, jpg, mp3, plist or ttf
    int width = 0;       // pixels; 0 where the manifest says "-"
    int height = 0;
    std::string look;    // what the generator draws or writes, e.g. "panel label"
    std::string colour;  // hash, flavour:F[:light|:dark], magenta, regions, white or "-"
    std::string pixels;  // what the game relies on in the file, in words
    std::string use;     // where the game shows or plays it

    // The file's path below the resource root: the folder joined with the name's last part
    // (one name, the privacy button, already carries its folder).
    std::string relativePath() const;
};

// The manifest: every file of the resource set, in file order.
class ResourceManifest {
public:
    // Reads a manifest file. Lines starting with '#' and empty lines are skipped. Returns false
    // and fills `error` (file, line, what is wrong) when the file is missing or a line is malformed.
    bool load(const std::string& path, std::string& error);

    const std::vector<ResourceEntry>& entries() const { return _entries; }
    // The entry with that name, or null.
    const ResourceEntry* find(const std::string& name) const;

private:
    std::vector<ResourceEntry> _entries;
};

}  // namespace resources
