#pragma once

#include <new>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Sprite.h"

// The base of the game's sprites made from one picture file (the hand hint): a sprite made in
// two phases like the scenes, that remembers where it started and whether a touch is on it.
class BaseSprite : public engine::Sprite {
public:
    // A new T showing the picture of `file`, handed out for deferred release: the caller adds it
    // to the tree or retains it in the same frame. Null when the picture cannot be loaded (the
    // half-made T stops what it started and goes); an empty name also asserts.
    template <typename T>
    static T* create(const std::string& file);

    ~BaseSprite() override;

    // An empty name asserts ("Invalid filename for sprite") and goes on; then the sprite's own
    // set-up from the file, false when there is no picture.
    bool initWithFile(const std::string& file) override;

    // Where the sprite belongs, for one that is dragged and goes back. (0, 0) at first.
    virtual engine::Vec2 getOriginalPosition() const { return _originalPosition; }
    virtual void setOriginalPosition(const engine::Vec2& position) { _originalPosition = position; }
    // Whether the touch going on began on the sprite. False at first.
    virtual bool getIsTouchedIn() const { return _isTouchedIn; }
    virtual void setIsTouchedIn(bool touchedIn) { _isTouchedIn = touchedIn; }

protected:
    BaseSprite() = default;

    engine::Vec2 _originalPosition;
    bool _isTouchedIn = false;
};

template <typename T>
T* BaseSprite::create(const std::string& file) {
    return engine::createAutoreleased(new (std::nothrow) T(), [&file](T* sprite) { return sprite->initWithFile(file); });
}
