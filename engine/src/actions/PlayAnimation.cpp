#include "engine/actions/PlayAnimation.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Frame times fall on frame boundaries exactly; float rounding must not show a frame late.
constexpr double kStepTolerance = 1e-4;

}  // namespace

PlayAnimation* PlayAnimation::create(FrameAnimation* animation) {
    if (!animation) return nullptr;
    return createAutoreleased(new (std::nothrow) PlayAnimation(animation));
}

PlayAnimation* PlayAnimation::clone() const { return create(_animation.get()); }

void PlayAnimation::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _shownStep = -1;
}

void PlayAnimation::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite) return;
    const std::vector<std::string>& frames = _animation->getFrames();
    const long steps = static_cast<long>(frames.size() * _animation->getLoops());
    const long step = std::clamp(static_cast<long>(std::floor(t * steps + kStepTolerance)), 0L, steps - 1);
    if (step == _shownStep) return;
    _shownStep = step;
    // A frame that could not be decoded leaves the picture shown before it.
    if (Texture2D* picture = _animation->getFrameTexture(static_cast<std::size_t>(step) % frames.size())) {
        sprite->setTexture(picture);
    }
}

}  // namespace engine
