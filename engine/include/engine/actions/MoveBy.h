#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the target by `delta` from where it stands at the start.
class MoveBy : public ActionInterval {
public:
    // A linear move over `durationSeconds` by `delta` in the parent's space.
    static MoveBy* create(float durationSeconds, const Vec2& delta);

    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float durationSeconds, const Vec2& delta) : ActionInterval(durationSeconds), _delta(delta) {}

private:
    Vec2 _start;
    Vec2 _delta;
};

}  // namespace engine
