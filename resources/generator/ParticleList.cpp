/*
 * Turns the name of a particle look into a property list on disk. writeParticleList picks one of
 * four constant emitters, plistText builds the XML from it in memory, and the two key overloads
 * write the numeric entries. Look names are matched whole, and the file is opened only after a
 * match, so an unknown name leaves the disk untouched.
 */
#include "ParticleList.h"

#include <fstream>
#include <sstream>

namespace resources {

namespace {

// The constants below fill this struct by position, so a field added or moved here shifts the
// numbers that follow it in all four.
struct Emitter {
    double durationSeconds;  // -1: emits without end
    int maxParticles;
    double lifespanSeconds;
    double lifespanVarianceSeconds;
    double angleDegrees;
    double angleVarianceDegrees;
    double speed;
    double speedVariance;
    double gravityY;
    double positionVariance;
    double startSize;
    double finishSize;
};

// Crumbs and sparkles stay small and brief: a burst still alive near the treat is counted as treat
// by the bite measurement and captured with the decorated treat.
constexpr Emitter kSmallBurst{0.2, 12, 0.4, 0.1, 90, 180, 60, 20, -100, 4, 10, 2};
constexpr Emitter kMediumBurst{0.3, 30, 0.6, 0.2, 90, 180, 120, 40, -150, 10, 16, 4};
// The longest-lived burst: a particle lasts at most 0.8 + 0.2 = 1.0 s, exactly the limit the
// header promises, so neither number can grow unless the other shrinks.
constexpr Emitter kLargeBurst{0.5, 60, 0.8, 0.2, 90, 180, 200, 60, -200, 40, 20, 4};
constexpr Emitter kStream{-1, 60, 0.8, 0.1, 270, 8, 160, 20, -300, 6, 14, 10};

// The type of the value picks the overload: 0.0 becomes a real entry and 0 an integer one, so the
// decimal point in a literal matters.
void key(std::ostringstream& out, const char* name, double value) {
    out << "    <key>" << name << "</key>\n    <real>" << value << "</real>\n";
}

void key(std::ostringstream& out, const char* name, int value) {
    out << "    <key>" << name << "</key>\n    <integer>" << value << "</integer>\n";
}

std::string plistText(const Emitter& e) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n  <dict>\n";
    key(out, "emitterType", 0);
    key(out, "duration", e.durationSeconds);
    key(out, "maxParticles", e.maxParticles);
    key(out, "particleLifespan", e.lifespanSeconds);
    key(out, "particleLifespanVariance", e.lifespanVarianceSeconds);
    key(out, "angle", e.angleDegrees);
    key(out, "angleVariance", e.angleVarianceDegrees);
    key(out, "speed", e.speed);
    key(out, "speedVariance", e.speedVariance);
    key(out, "gravityx", 0.0);
    key(out, "gravityy", e.gravityY);
    key(out, "sourcePositionVariancex", e.positionVariance);
    key(out, "sourcePositionVariancey", e.positionVariance);
    key(out, "startParticleSize", e.startSize);
    key(out, "startParticleSizeVariance", 0.0);
    key(out, "finishParticleSize", e.finishSize);
    key(out, "finishParticleSizeVariance", 0.0);
    // Red, green and blue stay at 1 while alpha goes from 1 to 0, so a particle fades out without
    // changing its tint.
    for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) {
        key(out, ("startColor" + std::string(channel)).c_str(), 1.0);
        key(out, ("finishColor" + std::string(channel)).c_str(), std::string(channel) == "Alpha" ? 0.0 : 1.0);
    }
    // Our textures are premultiplied: ONE, ONE_MINUS_SRC_ALPHA.
    key(out, "blendFuncSource", 1);
    key(out, "blendFuncDestination", 771);
    out << "    <key>textureFileName</key>\n    <string>" << kParticleTextureName << "</string>\n";
    out << "  </dict>\n</plist>\n";
    return out.str();
}

}  // namespace

bool writeParticleList(const std::string& path, const std::string& look, std::string& error) {
    const Emitter* emitter = nullptr;
    if (look == "burst:small") emitter = &kSmallBurst;
    else if (look == "burst:medium") emitter = &kMediumBurst;
    else if (look == "burst:large") emitter = &kLargeBurst;
    else if (look == "stream") emitter = &kStream;
    if (!emitter) {
        error = "unknown particle look \"" + look + "\"";
        return false;
    }
    // A stream that failed to open ignores the insertion and stays failed, so the one test below
    // also catches a bad path.
    std::ofstream out(path);
    out << plistText(*emitter);
    if (!out) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace resources
