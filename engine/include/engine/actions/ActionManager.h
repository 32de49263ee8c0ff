#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

// Runs every action in the order it was started, once per frame, retaining the action and its
// target while it runs. A new action starts at the next update with an elapsed time of 0;
// actions of nodes that do not run wait.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Queues the action on the target. An action that is already running asserts and is ignored.
    void addAction(Action* action, Node* target);
    // Stops that action of the target; nothing happens when it does not run there.
    void removeActionFromTarget(Action* action, Node* target);
    // Stops the target's first running action with that tag.
    void removeActionByTag(int tag, Node* target);
    // Stops every action of the target, also from inside one of its own steps.
    void removeAllActionsFromTarget(Node* target);
    // Stops every action of every node.
    void removeAllActions();

    // A running action of the target with that tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    // True from runAction until the action ends or is stopped.
    bool isRunning(const Action* action) const;

    // One frame of actions; the scene manager calls it before the schedules.
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        RefPtr<Node> target;
        bool started = false;
        bool removed = false;
    };

    void finish(Entry& entry);
    void compact();

    std::vector<Entry> _entries;
    bool _updating = false;
};

}  // namespace engine
