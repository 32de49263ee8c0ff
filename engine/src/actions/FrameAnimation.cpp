/*
 * Checks a list of picture files and keeps one texture entry per file, together with the delay per
 * frame and the loop count. createWithFiles answers bad input with a log line and null, before any
 * texture is loaded.
 */
#include "engine/actions/FrameAnimation.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {

FrameAnimation* FrameAnimation::createWithFiles(const std::vector<std::string>& files, float delayPerFrameSeconds,
                                                unsigned loops) {
    if (files.empty() || delayPerFrameSeconds <= 0 || loops == 0) {
        log("frame animation needs frames, a delay above 0 and at least one loop");
        return nullptr;
    }
    // One missing file rejects the whole animation.
    for (const std::string& file : files) {
        if (FileUtils::getInstance()->fullPathFor(file).empty()) {
            log("animation frame not found: \"%s\"", file.c_str());
            return nullptr;
        }
    }
    return createAutoreleased(new (std::nothrow) FrameAnimation(files, delayPerFrameSeconds, loops));
}

FrameAnimation::FrameAnimation(const std::vector<std::string>& files, float delayPerFrameSeconds, unsigned loops)
    : _files(files), _delayPerFrameSeconds(delayPerFrameSeconds), _loops(loops) {
    // An entry is added whatever load returns, so texture indexes stay equal to file indexes.
    for (const std::string& file : _files) _textures.emplace_back(TextureCache::getInstance()->load(file));
}

// For example, 4 frames at 0.1 s with 3 loops last 1.2 s.
float FrameAnimation::getDurationSeconds() const {
    return static_cast<float>(_files.size()) * _delayPerFrameSeconds * static_cast<float>(_loops);
}

}  // namespace engine
