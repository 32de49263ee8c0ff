#pragma once

#include <functional>

#include "Model/ComponentBase.h"
#include "engine/math/Rect.h"

// Turns the owner into a tap target: a touch that begins inside the box and ends less than 15
// points from where it began, in both directions, runs the touch-in callback. It never moves the
// owner, so it can sit beside a ComponentMove: a short tap selects, a drag moves. Found on its
// owner as "touch".
class ComponentTouch : public ComponentBase {
public:
    using Callback = std::function<void()>;

    ~ComponentTouch() override;

    // Names itself "touch" and starts listening for touches.
    bool init() override;

    // What a tap runs. Empty by default.
    void setTouchInCallback(const Callback& callback);
    // Where a tap must begin, in the owner's node space. The default (all zero) is replaced, once
    // and for good, at the first touch by the owner's content box centred on its origin.
    void setBoundingBox(const engine::Rect& box);

private:
    friend class ComponentBase;
    ComponentTouch() = default;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::TouchListener* _touchListener = nullptr;
    engine::Rect _boundingBox;
    Callback _touchInCallback;
};
