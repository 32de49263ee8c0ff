#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Moves a progress timer's percentage from one value to another, ending exactly on it. On any
// other node it does nothing.
class ProgressFromTo : public ActionInterval {
public:
    // A linear change over `durationSeconds` from `fromPercentage` to `toPercentage` (0 to 100).
    static ProgressFromTo* create(float durationSeconds, float fromPercentage, float toPercentage);

    ProgressFromTo* clone() const override;
    void update(float t) override;

protected:
    ProgressFromTo(float durationSeconds, float fromPercentage, float toPercentage)
        : ActionInterval(durationSeconds), _from(fromPercentage), _to(toPercentage) {}

private:
    float _from;
    float _to;
};

}  // namespace engine
