#pragma once

#include <functional>

#include "Model/ComponentBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Image;
}  // namespace engine

// Lets the player eat a treat picture bite by bite. A touch on the treat crunches, cuts a
// bite-shaped hole at the finger and throws a little burst of crumbs; after every bite what is
// left is measured, and when less than half a percent of the treat still shows the component
// switches itself off and runs its done callback. It never takes a touch, so every bite is a new
// finger. The treat must be centred on the owner's origin, and the owner placed directly in the
// scene's space: the measurement captures the area around the owner's position. Found on its
// owner as "eat".
class ComponentEat : public ComponentBase {
public:
    using Callback = std::function<void()>;

    // Below this visible fraction the treat counts as eaten up.
    static constexpr float kEatenUpFraction = 0.005f;

    ~ComponentEat() override;

    // Names itself "eat" and starts listening for touches.
    bool init() override;

    // Puts the treat on the owner inside an inverted clipping node whose stencil collects the
    // bites, without moving it, and keeps the done callback. The bite shape and the crumbs' list
    // are loaded here, with the scene, so that no bite waits for a file to be read. Call it once, after attaching. Without
    // an owner or a treat it asserts and builds nothing; the component then ignores every touch,
    // as it does once the scene has taken the clipping node off the owner.
    void setupWithEatSprite(engine::Sprite* eatSprite, const Callback& doneCallback);
    // The whole treat again: every bite gone, and the component switched on. Nothing before set-up.
    void reset();
    // The fraction (0..1) of the treat that still shows, counted at a tenth of its size; logged.
    // Whatever else flies in the captured area around the owner (crumbs) counts too. 1 when
    // nothing can be measured (before set-up, or a treat under ten points).
    float checkEatFinshed();

    // The share of the image's pixels whose alpha is not 0: 0 for an empty image, 1 for one
    // without alpha.
    static float visibleFraction(const engine::Image& image);

private:
    friend class ComponentBase;
    ComponentEat() = default;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Set up, and the treat's clipping node still on the owner.
    bool isSetUp() const { return isOwnersChild(_clippingNode.get()); }

    engine::TouchListener* _touchListener = nullptr;
    engine::RefPtr<engine::ClippingNode> _clippingNode;
    engine::RefPtr<engine::Node> _biteStencil;
    engine::RefPtr<engine::Sprite> _eatSprite;
    // The picture every bite cuts with; null when it could not be loaded.
    engine::RefPtr<engine::Texture2D> _biteShape;
    Callback _doneCallback;
};
