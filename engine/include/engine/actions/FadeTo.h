#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Fades the target's opacity from its value at the start to `opacity`, ending exactly on it.
class FadeTo : public ActionInterval {
public:
    // A linear fade over `durationSeconds` to `opacity` (0 to 255).
    static FadeTo* create(float durationSeconds, std::uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float durationSeconds, std::uint8_t opacity) : ActionInterval(durationSeconds), _end(opacity) {}

private:
    std::uint8_t _start = 255;
    std::uint8_t _end;
};

}  // namespace engine
