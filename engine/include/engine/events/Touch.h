#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

// One finger on the screen, from its beginning to its end. Every point is in world (design)
// points. At the beginning the previous and start locations equal the location.
class Touch : public Ref {
public:
    // A touch that begins at `location`.
    static Touch* create(int id, const Vec2& location);

    int getId() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previousLocation; }
    const Vec2& getStartLocation() const { return _startLocation; }
    // location - previous location.
    Vec2 getDelta() const { return _location - _previousLocation; }

    // The finger moved (or lifted) at `location`: the old location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location)
        : _id(id), _location(location), _previousLocation(location), _startLocation(location) {}

    int _id;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

}  // namespace engine
