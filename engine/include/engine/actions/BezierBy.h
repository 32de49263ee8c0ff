#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the target along a cubic Bezier curve whose control points and end are measured from
// the target's position at the start.
class BezierBy : public ActionInterval {
public:
    // A move over `durationSeconds` along the curve through `control1` and `control2` to `end`,
    // all measured from the start position.
    static BezierBy* create(float durationSeconds, const Vec2& control1, const Vec2& control2, const Vec2& end);

    BezierBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy(float durationSeconds, const Vec2& control1, const Vec2& control2, const Vec2& end)
        : ActionInterval(durationSeconds), _control1(control1), _control2(control2), _end(end) {}

private:
    Vec2 _start;
    Vec2 _control1, _control2, _end;
};

}  // namespace engine
