#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Timed callbacks keyed by (node, key), called in the order they were first scheduled.
//
// Each entry adds the frame's dt (in double) to its elapsed time while its node runs. When the
// elapsed time reaches the interval (within 1e-6 s) the callback gets the elapsed time and the
// interval is taken off it (floored at 0); an interval of 0 calls every frame with that frame's
// dt. An entry fires at most once per frame, so 60 frames of 1/60 s give exactly one 1.0 s call.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Adds an entry, or changes only the interval of the node's entry with that key. An entry
    // added during a frame's update (by an action's step as much as by another schedule) starts
    // at the next frame. A null node or callback asserts and is ignored.
    void schedule(std::function<void(float)> callback, Node* target, const std::string& key, float intervalSeconds);
    // Removes the entry; safe from inside its own callback. Unknown keys do nothing.
    void unschedule(const std::string& key, Node* target);
    void unscheduleAllForTarget(Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    // Every entry of every node goes.
    void unscheduleAll();

    // A frame's update begins: the scene manager calls it before the actions run, so that
    // schedules their steps make wait for the next frame like those made by schedules.
    void beginFrame();
    // One frame of schedules; the scene manager calls it after the actions' update.
    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::string key;
        std::function<void(float)> callback;
        double intervalSeconds;
        double elapsedSeconds = 0.0;
        bool removed = false;
        // Made during this frame's update: it first counts time at the next frame.
        bool waitsForNextFrame = false;
    };

    Entry* find(const std::string& key, const Node* target) const;
    void markRemoved(Entry& entry);
    void compact();

    // Entries are held by pointer so a callback runs from a stable place while others are added.
    std::vector<std::unique_ptr<Entry>> _entries;
    bool _updating = false;
    bool _frameUpdating = false;
};

}  // namespace engine
