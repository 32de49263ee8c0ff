#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades to opacity 0 from the opacity at the start.
class FadeOut : public FadeTo {
public:
    // A linear fade over `durationSeconds` to 0.
    static FadeOut* create(float durationSeconds);

    FadeOut* clone() const override;

protected:
    explicit FadeOut(float durationSeconds) : FadeTo(durationSeconds, 0) {}
};

}  // namespace engine
