#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The wheel selector: item nodes stand on a circle around the view's origin, the lower part of the
// circle is hidden, and the player turns the wheel by dragging along a ring, or taps an item to
// have the wheel turn it to the top and hand it to the select callback (the lid chooser's wheel).
//
// Angles are radians from the bottom of the circle, clockwise: an item at angle a stands at
// (-radius * sin a, -radius * cos a), so 0 is the bottom, pi/2 the left, pi the top. An item is
// shown only between 59 and 301 degrees (both excluded).
//
// The wheel listens at the fixed priority -1 without swallowing: it sees every touch before the
// scene's layers and buttons, which still get it, and it keeps listening while its scene is
// covered, so the scene switches it off with setEnable(false) while it must not turn.
class CircleScrollView : public engine::Node {
public:
    using SelectItemCallback = std::function<void(engine::Node* item)>;

    // A wheel without items; null when the set-up fails.
    static CircleScrollView* create();

    ~CircleScrollView() override;

    // Starts listening for touches.
    bool init() override;

    // The radius of the item circle, in points. The default is 100.
    virtual float getRadius() const { return _radius; }
    virtual void setRadius(float radius) { _radius = radius; }
    // The angle between neighbouring items, in degrees; it must be positive. The default is 40.
    virtual float getInterval() const { return _intervalDegrees; }
    virtual void setInterval(float intervalDegrees) { _intervalDegrees = intervalDegrees; }
    // The inner radius of the ring where a drag or tap may begin, in points. The default is 70.
    virtual float getNearDistance() const { return _nearDistance; }
    virtual void setNearDistance(float distance) { _nearDistance = distance; }
    // The outer radius of that ring, in points. The default is 130.
    virtual float getFarDistance() const { return _farDistance; }
    virtual void setFarDistance(float distance) { _farDistance = distance; }
    // New touches are taken only while on; a touch already taken goes on. On by default.
    virtual bool getEnable() const { return _enable; }
    virtual void setEnable(bool enable) { _enable = enable; }

    // What runs when an automatic turn ends: the item last tapped, or null when none was. Empty by
    // default.
    void setSelectItemCallback(const SelectItemCallback& callback);

    // Adds the node as the next item (index = the number of items before it) and as a child, at the
    // angle index x interval, hidden outside the shown part. Push every item before the wheel
    // turns, and tag each with its index: a tap hands the item's tag to scrollItemTo.
    void pushCustomItem(engine::Node* item);

    // Turns the wheel by that many radians (positive: clockwise) and places the items. Passing a
    // whole interval drops the rest of the move: the head item moves one place and the turn starts
    // again from 0.
    void scrollByAngel(float radians);
    // Starts an automatic turn, 0.05 radians a frame, that brings the item with that index to the
    // target angle (radians); new touches are refused until it ends.
    void scrollItemTo(int index, float targetRadians);
    // The same for an item, by its tag.
    void scrollItemTo(engine::Node* item, float targetRadians);
    // One frame of an automatic turn; scheduled by scrollItemTo.
    void itemUpdate(float deltaSeconds);

private:
    CircleScrollView() = default;

    // Starts the turn; `tapped` says the player chose the item, so the turn must end with it
    // exactly at the target.
    void startTurn(int index, float targetRadians, bool tapped);
    // How many places the item lies after the head item, going round.
    int placesAfterHead(int index) const;
    float intervalRadians() const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // The first shown item under the touch's end, in index order; null when none.
    engine::Node* itemAt(const engine::Touch* touch) const;

    float _radius = 100.0f;
    float _intervalDegrees = 40.0f;
    float _nearDistance = 70.0f;
    float _farDistance = 130.0f;
    bool _enable = true;
    std::vector<engine::RefPtr<engine::Node>> _items;
    engine::RefPtr<engine::TouchListener> _touchListener;
    SelectItemCallback _selectItemCallback;
    // The item last tapped; it is one of the wheel's items.
    engine::Node* _selectedItem = nullptr;
    bool _turning = false;
    float _remainingRadians = 0.0f;
    int _direction = 1;
    // The automatic turn's item and target, and whether a tap started it.
    int _turnIndex = 0;
    float _turnTargetRadians = 0.0f;
    bool _turnTapped = false;
    int _headIndex = 0;
    // The head item's angle, kept between -interval and +interval.
    float _offsetRadians = 0.0f;
    // Fingers taken and not yet lifted; while any is down the slide sound may loop.
    int _touchesHeld = 0;
};
