#pragma once

#include <functional>

#include "Model/ComponentBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

// Lets the player drink a cup empty through a straw. The liquid shows only inside the cup's mask;
// while a finger holds the strip just above the full liquid (where the straw is) for 0.2 s or
// more, the slurp loops and the liquid sinks one point a tick (60 ticks a second). When it has
// sunk out of the mask the slurp stops and the done callback runs; the cup then takes no touch
// until reset. Found on its owner as "drink".
class ComponentDrink : public ComponentBase {
public:
    using Callback = std::function<void()>;

    // Stops the slurp when the cup goes while a finger still holds the straw.
    ~ComponentDrink() override;

    // Names itself "drink" and starts listening for touches.
    bool init() override;

    // Shows the liquid inside the mask (the mask at (0, 42), the liquid where it stands) in a
    // clipping node at z 2 of the owner, keeps the done callback and starts the tick for the
    // owner's life. Call it once, after attaching. Without an owner, liquid or mask it asserts and
    // builds nothing; the component then ignores every touch, as it does once the scene has taken
    // the clipping node off the owner.
    void setupWithDrinkSprite(engine::Sprite* drinkSprite, engine::Sprite* maskSprite, const Callback& doneCallback);
    // The full cup again: the liquid back at (0, 0). Nothing before set-up.
    void reset();
    // One tick: while the straw is held, counts 1/60 s, and from 0.2 s on slurps and drinks a step.
    void drinkTimer(float secondsSinceLastCall);
    // One drink step: the liquid sinks a point, unless it has already sunk by more than its own
    // height; when that empties the cup and a done callback is set, drinking stops and it runs.
    void drink();

    // True from a touch on the straw until the finger lifts or the done callback runs. False at first.
    bool isDrinking() const { return _isDrinking; }

private:
    friend class ComponentBase;
    ComponentDrink() = default;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Drinking stops and so does the slurp.
    void stopDrinking();
    // Set up, and the drink's clipping node still on the owner.
    bool isSetUp() const { return isOwnersChild(_clippingNode.get()); }
    // The liquid has sunk out of the mask.
    bool isEmpty() const;
    // The clipping node's first child; null when not set up.
    engine::Node* liquid() const;

    engine::TouchListener* _touchListener = nullptr;
    float _holdSeconds = 0.0f;
    engine::RefPtr<engine::Sprite> _drinkSprite;
    engine::RefPtr<engine::Sprite> _maskSprite;
    Callback _doneCallback;
    engine::RefPtr<engine::ClippingNode> _clippingNode;
    bool _isDrinking = false;
};
