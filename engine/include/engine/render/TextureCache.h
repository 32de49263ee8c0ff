#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Pictures loaded once: the same file gives the same texture object for as long as the
// cache keeps it. Keys are the full paths the search paths resolve to.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of a PNG or JPEG file found through the search paths, decoded and
    // uploaded on first use. Null, with a log line, when the file is missing or cannot
    // be decoded.
    Texture2D* load(const std::string& file);
    // The cached texture for a file, or null when it is not loaded; never loads.
    Texture2D* find(const std::string& file) const;
    // Drops the textures that only the cache still holds; those in use stay.
    void removeUnusedTextures();
    // Drops every entry (textures still held elsewhere live on); for test resets.
    void removeAllTextures();
    std::size_t size() const { return _textures.size(); }

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> _textures;
};

}  // namespace engine
