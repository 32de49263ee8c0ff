#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs its parts at the same time on one target. It lasts as long as its longest part; the
// shorter parts hold their end values once they are done.
class Together : public Action {
public:
    // Null parts assert and are left out. An empty one ends at its first update.
    static Together* create(std::initializer_list<Action*> parts);
    static Together* create(const std::vector<Action*>& parts);

    Together* clone() const override;
    void startWithTarget(Node* target) override;
    double advance(double deltaSeconds) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override { return _finished; }

protected:
    explicit Together(const std::vector<Action*>& parts);

private:
    std::vector<RefPtr<Action>> _parts;
    double _elapsedSeconds = 0.0;
    bool _finished = false;
};

}  // namespace engine
