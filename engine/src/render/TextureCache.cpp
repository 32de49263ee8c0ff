/*
 * Loads image files as textures and shares them by full path, so two names that resolve to the
 * same file give one texture. Callers get borrowed pointers; the cache's own reference keeps a
 * texture alive until it is removed.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture2D* TextureCache::load(const std::string& file) {
    std::string fullPath = FileUtils::getInstance()->fullPathFor(file);
    if (fullPath.empty()) {
        log("texture file not found: \"%s\"", file.c_str());
        return nullptr;
    }
    auto found = _textures.find(fullPath);
    if (found != _textures.end()) return found->second.get();

    Image* image = new Image();
    Texture2D* texture = new Texture2D();
    // An image that cannot be decoded says so itself.
    const bool decoded = image->initWithFile(fullPath);
    const bool uploaded = decoded && texture->initWithImage(image);
    image->release();
    // Failures are not remembered, so the next load tries the file again.
    if (!uploaded) {
        texture->release();
        if (decoded) log("texture cannot be made from \"%s\"", fullPath.c_str());
        return nullptr;
    }
    // The cache takes over the creator's reference, so a texture nobody else holds has a count of one.
    _textures.emplace(fullPath, texture);
    texture->release();
    return texture;
}

// Looks only among textures already loaded and never reads a file.
Texture2D* TextureCache::find(const std::string& file) const {
    auto found = _textures.find(FileUtils::getInstance()->fullPathFor(file));
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of one is the cache's own reference, so nobody else holds the texture.
        if (it->second->getReferenceCount() == 1) {
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Textures held elsewhere live on, but loading their file again makes a second one.
void TextureCache::removeAllTextures() { _textures.clear(); }

}  // namespace engine
