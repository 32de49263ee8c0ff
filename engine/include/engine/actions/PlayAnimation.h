#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Plays a frame animation on a sprite: frame k shows from k x delay to (k + 1) x delay (the
// sprite takes the frame's picture, kept by the animation), over frames x delay x loops seconds.
// At the end the sprite keeps the last frame. It can be kept and run again once finished. On a
// node that is not a sprite it does nothing.
class PlayAnimation : public ActionInterval {
public:
    // Null for a null animation.
    static PlayAnimation* create(FrameAnimation* animation);

    PlayAnimation* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    FrameAnimation* getAnimation() const { return _animation.get(); }

protected:
    explicit PlayAnimation(FrameAnimation* animation)
        : ActionInterval(animation->getDurationSeconds()), _animation(animation) {}

private:
    RefPtr<FrameAnimation> _animation;
    long _shownStep = -1;
};

}  // namespace engine
