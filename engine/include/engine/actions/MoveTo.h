#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the target in a straight line from where it stands at the start to `position`, ending
// exactly there. Absolute: of two moves on one node, the later-started one wins.
class MoveTo : public ActionInterval {
public:
    // A linear move over `durationSeconds` to `position` in the parent's space.
    static MoveTo* create(float durationSeconds, const Vec2& position);

    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float durationSeconds, const Vec2& position) : ActionInterval(durationSeconds), _end(position) {}

private:
    Vec2 _start;
    Vec2 _end;
};

}  // namespace engine
