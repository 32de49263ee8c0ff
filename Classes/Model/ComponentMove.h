#pragma once

#include <functional>

#include "Model/ComponentBase.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

// Lets the player drag the owner and drop it on a target area. Dropped with its position inside
// the target, the owner stays there and the target callback runs; dropped anywhere else, or when
// the touch is cancelled, it glides back in 0.5 s to where it stood when the touch began and then
// the reverse callback runs. A touch is taken when it begins inside the owner's content box
// centred on its origin. Found on its owner as "move".
class ComponentMove : public ComponentBase {
public:
    using Callback = std::function<void()>;

    ~ComponentMove() override;

    // Names itself "move" and starts listening for touches.
    bool init() override;

    // The drop area, in the space of the owner's position (its parent's), and what runs when the
    // owner is dropped inside it. Replaces the earlier pair; may be called again at any time. The
    // default area is all zero and the default callback empty.
    void setTargetRectCallback(const engine::Rect& targetRect, const Callback& targetCallback);
    // The drop area set last.
    const engine::Rect& getTargetRect() const { return _targetRect; }
    // Runs after every drag step, once the owner has moved. Empty by default.
    void setMovingCallback(const Callback& callback);
    // Runs when a glide back has ended. Empty by default.
    void setReverseCallback(const Callback& callback);

private:
    friend class ComponentBase;
    ComponentMove() = default;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // The owner moves back to the start position, then the reverse callback runs.
    void glideBack();

    engine::TouchListener* _touchListener = nullptr;
    Callback _targetCallback;
    engine::Vec2 _startPosition;
    engine::Rect _targetRect;
    Callback _reverseCallback;
    Callback _movingCallback;
};
