#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits; a Delay of 0 s completes at its first update and lets the next step run at once.
class Delay : public ActionInterval {
public:
    // A wait of `durationSeconds` (0 allowed).
    static Delay* create(float durationSeconds);

    Delay* clone() const override;
    void update(float) override {}

protected:
    explicit Delay(float durationSeconds) : ActionInterval(durationSeconds) {}
};

}  // namespace engine
