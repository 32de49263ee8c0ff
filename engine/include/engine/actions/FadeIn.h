#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades to full opacity from the opacity at the start: a node already at 255 does not change.
class FadeIn : public FadeTo {
public:
    // A linear fade over `durationSeconds` to 255.
    static FadeIn* create(float durationSeconds);

    FadeIn* clone() const override;

protected:
    explicit FadeIn(float durationSeconds) : FadeTo(durationSeconds, 255) {}
};

}  // namespace engine
