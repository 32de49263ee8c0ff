#pragma once

#include "Widget/BaseSprite.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

// The hand hint: a pointing finger that fades in at a start point and then moves to and fro between
// two points until it is stopped or removed, to show the player which drag to make. Made with
// BaseSprite::create<FingerGuideSprite>("finger.png"); as made it is visible, still, with its
// anchor at its centre.
class FingerGuideSprite : public BaseSprite {
public:
    ~FingerGuideSprite() override;

    // The time of one leg of the to-and-fro of runGuide(from, to). The default is 0.5 s.
    void setDuration(float seconds);

    // Shows the hint at `from` (in the parent's space, where the fingertip points), fades it in
    // over 0.3 s and moves it to `to` and back, each leg taking the duration, for ever. While a
    // guide runs a new one is refused and changes nothing.
    void runGuide(const engine::Vec2& from, const engine::Vec2& to);
    // The same with both legs taking `legSeconds`, except that the cycle begins with a leg spent
    // moving to `from` (where it stands already), so the hint rests there first.
    void runGuide(const engine::Vec2& from, const engine::Vec2& to, float legSeconds);
    // Stops every action of the hint and hides it; the anchor goes back to the centre, and a later
    // runGuide starts afresh.
    void stopGuide();

private:
    friend class BaseSprite;
    FingerGuideSprite() = default;

    // Places, shows and fades in the hint at `from`, then runs the two legs one after the other,
    // for ever, as the guide.
    void startGuide(const engine::Vec2& from, engine::Action* firstLeg, engine::Action* secondLeg);

    // The endless to-and-fro while a guide runs; none otherwise.
    engine::RefPtr<engine::Action> _guideAction;
    float _durationSeconds = 0.5f;
};
