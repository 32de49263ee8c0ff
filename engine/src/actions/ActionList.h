#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The parts of a composite action (the steps of a sequence, the parts of a together): nulls
// assert and are left out; the parts are retained.
inline std::vector<RefPtr<Action>> retainActions(const std::vector<Action*>& actions) {
    std::vector<RefPtr<Action>> kept;
    for (Action* action : actions) {
        ENGINE_ASSERT(action != nullptr, "Part of a composite action must not be null");
        if (action) kept.emplace_back(action);
    }
    return kept;
}

// Fresh copies of every part, for a clone of the composite.
inline std::vector<Action*> cloneActions(const std::vector<RefPtr<Action>>& actions) {
    std::vector<Action*> copies;
    copies.reserve(actions.size());
    for (const auto& action : actions) copies.push_back(action->clone());
    return copies;
}

}  // namespace engine
