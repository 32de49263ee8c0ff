#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs its steps one after the other. Each step starts when the one before it ends, and the time
// left over in that frame goes on to it: steps due in the same update run in order, each
// finishing before the next starts, and zero-length steps all run in one update. An endless last
// step (RepeatForever) makes the sequence endless.
class Sequence : public Action {
public:
    // Null steps assert and are left out. An empty sequence ends at its first update.
    static Sequence* create(std::initializer_list<Action*> steps);
    static Sequence* create(const std::vector<Action*>& steps);

    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    double advance(double deltaSeconds) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override { return _finished; }

    std::size_t getStepCount() const { return _steps.size(); }

protected:
    explicit Sequence(const std::vector<Action*>& steps);

private:
    // Starts the current step when it has not started yet.
    Action* currentStep();
    // Ends the current step and moves on to the next one.
    void finishCurrentStep();
    bool stoppedSince(unsigned startCount) const;

    std::vector<RefPtr<Action>> _steps;
    std::size_t _current = 0;
    bool _currentStarted = false;
    double _currentStartSeconds = 0.0;
    bool _finished = false;
};

}  // namespace engine
