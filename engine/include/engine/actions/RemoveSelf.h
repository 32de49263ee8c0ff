#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent with clean-up, which also stops this step's own sequence.
class RemoveSelf : public ActionInstant {
public:
    // A step that removes its target, with clean-up, at its first update.
    static RemoveSelf* create();

    RemoveSelf* clone() const override;

protected:
    RemoveSelf() = default;
    void execute() override;
};

}  // namespace engine
