#pragma once

#include <string>

namespace resources {

// The particle texture that the bursts name; it lives beside them in the particle folder.
inline const char* const kParticleTextureName = "particle_dot.png";

// Writes a particle-system property list (XML plist, gravity emitter) for a look: "burst:small",
// "burst:medium", "burst:large" (a short emission that ends by itself, particles alive at most
// 1 s) or "stream" (endless; the game gives it its own texture). False for another look.
bool writeParticleList(const std::string& path, const std::string& look, std::string& error);

}  // namespace resources
