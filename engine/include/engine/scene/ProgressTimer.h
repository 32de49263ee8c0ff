#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite's picture as a progress bar. Along each axis the shown part is
// (1 - rate) + rate x percentage / 100 of the picture, placed around the midpoint: the midpoint
// (0, 0.5) with the bar change rate (1, 0) shows the left p% of the width at full height,
// filling from left to right. The content size is the sprite's; the anchor is the centre.
class ProgressTimer : public Node {
public:
    enum class Type {
        Bar,  // a rectangle growing from the midpoint
    };

    // A timer showing the sprite (retained, not a child), at 0%. Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer();
    ~ProgressTimer() override;

    // Set-up with the sprite; false for a null sprite.
    virtual bool initWithSprite(Sprite* sprite);

    // The only type is Bar, the default.
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Where the bar grows from, in fractions of the picture. The default is (0.5, 0.5).
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    const Vec2& getMidpoint() const { return _midpoint; }
    // How much each axis follows the percentage: 0 shows the whole axis, 1 the percentage of
    // it. The default is (1, 1).
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // 0 to 100, clamped. The default is 0.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

    // Shows another sprite (retained); the content size becomes its size ((0, 0) for null).
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }

    void draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) override;

private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::Bar;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
    float _percentage = 0.0f;
};

}  // namespace engine
