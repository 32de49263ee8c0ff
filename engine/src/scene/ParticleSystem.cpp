/*
 * Simulates and draws particles described by a plist. Entering the scene schedules update, which
 * ages and moves the living particles, drops the expired ones and then emits new ones by rate.
 * draw derives size and colour from a particle's age and sends the lot as one batch of quads.
 * Positions are relative to the node, so living particles follow it when it moves.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/ParticleConfigCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Vertex.h"
#include "render/Premultiply.h"

namespace engine {

namespace {

constexpr unsigned kGLOne = 1;
constexpr unsigned kGLSrcAlpha = 0x0302;
constexpr const char* kUpdateKey = "particle system update";
// Keeps the lifetime above zero, because draw divides the age by it.
constexpr float kShortestLifeSeconds = 0.001f;
constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

// Out-of-range input is clamped and the result rounded: 1.2 gives 255 and 0.5 gives 128.
std::uint8_t toByte(float unit) { return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

float mix(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleased(new (std::nothrow) ParticleSystem(),
                              [&plistFile](ParticleSystem* system) { return system->initWithFile(plistFile); });
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (!Node::init()) return false;
    // Read once per file; the cache says itself why a list cannot be read.
    const ParticleConfig* config = ParticleConfigCache::getInstance()->load(plistFile);
    if (!config) return false;
    // A copy, so the system keeps working after the config cache has been emptied.
    _config = *config;
    _fileName = plistFile;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (!_config.texturePath.empty()) _texture.reset(TextureCache::getInstance()->load(_config.texturePath));
    _blend = _config.blend;
    // Colours and textures are premultiplied already: weighting by alpha again would darken them.
    if (_blend.src == kGLSrcAlpha) _blend.src = kGLOne;
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // A node removed without cleanup still has its schedule when it enters again; a second one
    // would double the speed.
    if (!isScheduled(kUpdateKey)) schedule([this](float dt) { update(dt); }, kUpdateKey);
}

// Starts over with no particles and emission on; the random sequence simply continues.
void ParticleSystem::resetSystem() {
    _particles.clear();
    _elapsedSeconds = 0;
    _emitDebt = 0;
    _active = true;
}

// Gives a factor from -1 up to 1 for the variances: a speed of 100 with variance 20 falls between
// 80 and 120.
float ParticleSystem::spread() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(_random); }

void ParticleSystem::emit() {
    Particle p;
    p.position = Vec2(_config.sourcePositionVariance.x * spread(), _config.sourcePositionVariance.y * spread());
    p.lifeSeconds =
        std::max(kShortestLifeSeconds, _config.lifespanSeconds + _config.lifespanVarianceSeconds * spread());
    const float angleRadians = (_config.angleDegrees + _config.angleVarianceDegrees * spread()) * kRadiansPerDegree;
    const float speed = _config.speed + _config.speedVariance * spread();
    p.velocity = Vec2(std::cos(angleRadians) * speed, std::sin(angleRadians) * speed);
    _particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    _elapsedSeconds += dt;
    // Living particles advance before the emission below, so a new one is drawn at age 0 and first
    // moves in the next update.
    for (Particle& p : _particles) {
        p.ageSeconds += dt;
        p.velocity = p.velocity + _config.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.ageSeconds >= p.lifeSeconds; }),
                     _particles.end());

    if (_active) {
        // A negative limit cast straight to an unsigned type would turn into a huge capacity.
        const auto capacity = static_cast<std::size_t>(std::max(0, _config.maxParticles));
        // Fractions of a birth carry over: at 50 per second, a step of 0.05 s adds 2.5, emits two
        // and leaves 0.5.
        _emitDebt += dt * _config.emissionRate();
        while (_emitDebt >= 1.0 && _particles.size() < capacity) {
            emit();
            _emitDebt -= 1.0;
        }
        // A full system does not save up births for later.
        if (_particles.size() >= capacity) _emitDebt = 0;
        // A negative duration emits without end. The small tolerance absorbs rounding in the
        // summed time steps; particles already born live on.
        if (_config.durationSeconds >= 0 && _elapsedSeconds >= _config.durationSeconds - 1e-6) _active = false;
    }
    // Must stay the last statement, since the removal may destroy this object.
    if (!_active && _particles.empty() && _autoRemoveOnFinish && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t) {
    if (_particles.empty()) return;
    const float opacity = getDisplayedOpacity() / 255.0f;
    // A negative finish size means that the particle keeps its start size.
    const float finishSize = _config.finishSize < 0 ? _config.startSize : _config.finishSize;
    const RgbaF& from = _config.startColor;
    const RgbaF& to = _config.finishColor;
    std::vector<Quad> quads;
    quads.reserve(_particles.size());
    for (const Particle& p : _particles) {
        const float t = std::clamp(p.ageSeconds / p.lifeSeconds, 0.0f, 1.0f);
        const float size = std::max(0.0f, mix(_config.startSize, finishSize, t));
        // Node opacity scales the alpha alone; premultiplying then carries it into the colour.
        const Rgba straight(toByte(mix(from.r, to.r, t)), toByte(mix(from.g, to.g, t)), toByte(mix(from.b, to.b, t)),
                            toByte(mix(from.a, to.a, t) * opacity));
        const Rect box(p.position.x - size / 2, p.position.y - size / 2, size, size);
        quads.push_back(Quad::fromRect(box, premultipliedColor(straight)).transformed(worldTransform));
    }
    renderer->drawQuads(quads.data(), quads.size(), _texture.get(), _blend, getProgramState());
}

}  // namespace engine
