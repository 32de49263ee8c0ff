#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/render/ParticleConfig.h"

namespace engine {

// Particle lists read once: the same file gives the same settings for as long as the cache keeps
// them, as the texture cache keeps pictures, so a burst made again and again reads its file only
// the first time. Keys are the full paths the search paths resolve to.
class ParticleConfigCache {
public:
    static ParticleConfigCache* getInstance();

    // The settings of a property-list file found through the search paths, read on first use;
    // they stay where they are until removeAll. Null, with the reader's log line, when the file
    // is missing or is not a property list; such a file is tried again on the next call.
    const ParticleConfig* load(const std::string& plistFile);
    // Drops every entry; for engine resets.
    void removeAll() { _configs.clear(); }
    std::size_t size() const { return _configs.size(); }

private:
    ParticleConfigCache() = default;
    std::map<std::string, ParticleConfig> _configs;
};

}  // namespace engine
