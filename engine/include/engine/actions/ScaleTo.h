#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target from its scale at the start to the given one (negative values mirror it),
// ending exactly there.
class ScaleTo : public ActionInterval {
public:
    // A linear scale over `durationSeconds` to `scale` on both axes, or to `scaleX` and `scaleY`.
    static ScaleTo* create(float durationSeconds, float scale);
    static ScaleTo* create(float durationSeconds, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float durationSeconds, float scaleX, float scaleY)
        : ActionInterval(durationSeconds), _endX(scaleX), _endY(scaleY) {}

private:
    float _startX = 1.0f, _startY = 1.0f;
    float _endX, _endY;
};

}  // namespace engine
