#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// The settings of a gravity-mode particle emitter, read from a property-list (XML) file.
// Keys read, each a <real> or <integer> unless noted: duration, maxParticles,
// particleLifespan, particleLifespanVariance, angle, angleVariance, speed, speedVariance,
// gravityx, gravityy, sourcePositionVariancex, sourcePositionVariancey, startParticleSize,
// finishParticleSize, startColorRed/Green/Blue/Alpha, finishColorRed/Green/Blue/Alpha,
// blendFuncSource, blendFuncDestination and textureFileName (<string>). Other keys,
// embedded image data among them, are ignored; a missing key keeps the default below.
struct ParticleConfig {
    float durationSeconds = -1;  // -1: emits without end
    int maxParticles = 0;
    float lifespanSeconds = 0;
    float lifespanVarianceSeconds = 0;
    float angleDegrees = 0;  // 0 points along +x, counter-clockwise positive
    float angleVarianceDegrees = 0;
    float speed = 0;  // points per second
    float speedVariance = 0;
    Vec2 gravity;  // points per second squared
    Vec2 sourcePositionVariance;
    float startSize = 0;
    float finishSize = 0;
    RgbaF startColor{1, 1, 1, 1};
    RgbaF finishColor{1, 1, 1, 1};
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string textureFileName;  // as written in the file
    std::string texturePath;      // where it was found: next to the file first, then the search paths; "" if nowhere
    std::string filePath;         // the full path of the file read

    // Reads a file found through the search paths. False, leaving this unchanged, when
    // the file is missing or is not a property list holding a dictionary.
    bool loadFromFile(const std::string& plistFile);

    // Particles born per second: maxParticles / lifespan, so the system stays full.
    float emissionRate() const { return lifespanSeconds > 0 ? static_cast<float>(maxParticles) / lifespanSeconds : 0; }
};

}  // namespace engine
