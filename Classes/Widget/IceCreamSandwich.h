#pragma once

#include <array>
#include <functional>
#include <string>

#include "Widget/BaseNode.h"
#include "engine/math/Rect.h"

namespace engine {
class ClippingNode;
class Event;
class Sprite;
class Touch;
}  // namespace engine

// The ice-cream sandwich: a bottom cookie, the side of the cream, a paper skin over the cream and
// a top cookie, of a chosen cookie and cream. It can drop together part by part, and a swipe to
// the right over the cream peels the skin: a paper flies off on a curve while the skin vanishes
// from left to right, after which the finish callback tells the owner. The skin peels once per
// built sandwich. It can also wear one sprinkle picture on top.
class IceCreamSandwich : public BaseNode {
public:
    using FinishCallback = std::function<void()>;

    // The base set-up, then a touch listener (not swallowing) in the sandwich's place in the
    // scene graph, for the peeling swipe.
    bool init() override;

    // Builds the four parts of cookie `cookieIndex` and cream `creamIndex` (both 1 to 20), all
    // hidden, in place of whatever the sandwich held; the skin is on and can be peeled again.
    void setupWithIndex(int cookieIndex, int creamIndex);
    // Shows the parts. At once, in their resting places; or animated (0.9 s): the bottom cookie,
    // then the cream with its skin, then the top cookie drop in from above.
    void showWithAnimation(bool animated);
    // Animated: the peel (a sound, the paper flying off for 2.14 s, the skin wiped away in 2 s,
    // then the finish callback). Not animated: the skin is hidden at once, nothing more; touches
    // are then refused until the sandwich is built again.
    void removeCreamSkin(bool animated);
    // Puts that picture on top of the sandwich in place of any earlier sprinkle.
    void showSprinkle(const std::string& file);
    // What runs when an animated peel has ended; replaces the earlier one. Empty by default.
    void setFinishCallback(const FinishCallback& callback);
    // Whether a swipe over the cream would peel the skin now: the skin shows and has not been
    // peeled, nor is it being peeled.
    bool takesSwipe() const;
    // The box, in the sandwich's own space, that a peeling swipe must begin in: the side of the
    // cream. Empty before the sandwich is built.
    engine::Rect getSwipeBox() const;

protected:
    engine::Sprite* _topCookie = nullptr;
    engine::Sprite* _bottomCookie = nullptr;
    // The side of the cream; its size is the box a swipe must start in.
    engine::Sprite* _icing = nullptr;
    // Shows the skin only where its stencil is not: the stencil slides over it to wipe it away.
    engine::ClippingNode* _creamSkin = nullptr;
    FinishCallback _finishCallback;
    bool _isPeeling = false;
    // Set when the animated peel has ended: the skin is gone and takes no more swipes.
    bool _isPeeled = false;

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // The four parts, each made by setupWithIndex.
    std::array<engine::Node*, 4> parts() const;
    // The paper has flown off: it goes, and the owner hears of the peel.
    void finishPeel(engine::Sprite* paper);
};
