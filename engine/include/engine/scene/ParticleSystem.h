#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// A gravity emitter read from a property-list file: particles are born at the system's origin
// (within the source-position variance) at maxParticles / lifespan a second, fly off at their
// angle and speed, fall with the gravity, and change size and colour over their life. Particles
// live in the system's own space, so they move, turn and scale with it and its parents.
//
// It updates through its own schedule, so it runs only while it is in a running scene and stands
// still when the scene manager pauses. Its random numbers come from a generator with a fixed
// seed, so two runs of a test see the same particles.
class ParticleSystem : public Node {
public:
    // Emits without end.
    static constexpr float DURATION_INFINITY = -1.0f;
    // The seed every new system starts from.
    static constexpr std::uint32_t kDefaultSeed = 20240601;

    // A system from a property list found through the search paths. Null, with a log line, when
    // the file is missing or is not a property list.
    static ParticleSystem* create(const std::string& plistFile);

    ParticleSystem();
    ~ParticleSystem() override;

    // Set-up of create; false when the file cannot be read.
    virtual bool initWithFile(const std::string& plistFile);

    // The name given to create, as given.
    const std::string& getFileName() const { return _fileName; }
    const ParticleConfig& getConfig() const { return _config; }

    // How long it emits, in seconds from its first update; DURATION_INFINITY (-1) emits without
    // end. The default is the file's.
    void setDuration(float seconds) { _config.durationSeconds = seconds; }
    float getDuration() const { return _config.durationSeconds; }
    // Once it has stopped emitting and its last particle has died, the system removes itself
    // from its parent, with clean-up, during its own update. Off by default.
    void setAutoRemoveOnFinish(bool enabled) { _autoRemoveOnFinish = enabled; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    // The particles' picture: the file's texture by default. Null draws plain squares.
    void setTexture(Texture2D* texture) { _texture.reset(texture); }
    Texture2D* getTexture() const { return _texture.get(); }
    // The default is the file's, read for premultiplied colours: a SRC_ALPHA source counts as ONE.
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    // Restarts the random numbers, for tests that want other particles than the default.
    void setRandomSeed(std::uint32_t seed) { _random.seed(seed); }

    // True while it is still emitting.
    bool isActive() const { return _active; }
    std::size_t getParticleCount() const { return _particles.size(); }
    // Stops emitting; the living particles fly on until they die.
    void stopSystem() { _active = false; }
    // Starts emitting afresh, with no particles and the duration counted from now.
    void resetSystem();

    // One step of dt seconds: particles age and move, new ones are born, and a finished
    // system that removes itself does so. Its schedule calls it every frame.
    void update(float dt);

    // Starts the system's schedule (again, after a clean-up) as it enters.
    void onEnter() override;

    void draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float ageSeconds = 0;
        float lifeSeconds = 0;
    };

    void emit();
    // A random value in [-1, 1].
    float spread();

    std::string _fileName;
    ParticleConfig _config;
    RefPtr<Texture2D> _texture;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    std::mt19937 _random{kDefaultSeed};
    std::vector<Particle> _particles;
    double _elapsedSeconds = 0;
    double _emitDebt = 0;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
};

}  // namespace engine
