#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target invisible (it keeps running).
class Hide : public ActionInstant {
public:
    // A step that hides its target at its first update.
    static Hide* create();

    Hide* clone() const override;

protected:
    Hide() = default;
    void execute() override;
};

}  // namespace engine
