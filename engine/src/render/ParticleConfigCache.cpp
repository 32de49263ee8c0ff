/*
 * Loads each particle description once and afterwards returns the stored copy. Entries are keyed
 * by full path, so different names that resolve to one file share an entry. Failures are not
 * stored, so the next request tries the file again.
 */
#include "engine/render/ParticleConfigCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

ParticleConfigCache* ParticleConfigCache::getInstance() {
    static ParticleConfigCache* instance = new ParticleConfigCache();
    return instance;
}

const ParticleConfig* ParticleConfigCache::load(const std::string& plistFile) {
    const std::string fullPath = FileUtils::getInstance()->fullPathFor(plistFile);
    if (fullPath.empty()) {
        log("particle file not found: \"%s\"", plistFile.c_str());
        return nullptr;
    }
    auto found = _configs.find(fullPath);
    if (found != _configs.end()) return &found->second;

    ParticleConfig config;
    // A list that cannot be read says so itself.
    if (!config.loadFromFile(fullPath)) return nullptr;
    // The cache owns the entry behind the returned pointer, so callers must not delete it.
    return &_configs.emplace(fullPath, std::move(config)).first->second;
}

}  // namespace engine
