#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Runs a function once, at its first update (never inside `runAction`). The function may remove
// the target, stop its actions or move it to another parent: both stay alive until it returns.
class CallStep : public ActionInstant {
public:
    // An empty function asserts and gives null.
    static CallStep* create(std::function<void()> function);

    CallStep* clone() const override;

protected:
    explicit CallStep(std::function<void()> function) : _function(std::move(function)) {}
    void execute() override;

private:
    std::function<void()> _function;
};

}  // namespace engine
