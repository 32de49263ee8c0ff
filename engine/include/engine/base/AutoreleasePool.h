#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Deferred release: objects handed out by factories are released here at the end of
// every frame (or when a test drains the pool outside any frame).
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    // Takes over one reference of the object until the next drain.
    void addObject(Ref* object);
    // Releases every object added so far; objects added while draining wait for the next drain.
    void drain();
    // Whether the object waits for the next drain, and how many objects do.
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace engine
