#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
public:
    // A step that shows its target at its first update.
    static Show* create();

    Show* clone() const override;

protected:
    Show() = default;
    void execute() override;
};

}  // namespace engine
