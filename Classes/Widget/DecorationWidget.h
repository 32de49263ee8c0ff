#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/events/TouchListener.h"
#include "engine/math/Rect.h"
#include "engine/widgets/Widget.h"

namespace engine {
class Event;
class ImageView;
class Node;
class Touch;
}  // namespace engine

// The sticker that the decoration scenes place on the treat. A placed sticker shows a selection
// frame with two corner buttons: dragging the frame moves the sticker inside its move box, dragging
// the lower-right button scales (0.5 to 1.5) and turns it about its centre, and a touch released on
// the upper-left button deletes it, whatever it began on. The frame hides itself one to two seconds
// after the last touch and comes back when the picture is touched.
//
// Each sticker listens at a fixed priority of its own, after everything tied to the scene graph,
// the newest sticker first, and swallows what it takes: a touch goes to the newest sticker that
// wants it, and older stickers below do not see it. Its listener never pauses, so the scene
// switches it off with setEnable(false) while it must not move.
class DecorationWidget : public engine::Widget {
public:
    using Callback = std::function<void()>;

    // The fixed touch priority the next new sticker takes; each new sticker lowers it by one, down
    // to 1, where it stays (0 belongs to the scene graph, and below it stickers would be served
    // before the buttons). 5000 at the start of the process; nothing resets it.
    static int touchPriority;

    // A sticker showing that picture (a plain file), its frame up and a burst of sparkles on it,
    // touch off until setEnable(true). Its move box is the whole window. Null when the set-up
    // fails.
    static DecorationWidget* create(const std::string& file);

    ~DecorationWidget() override;

    // Touches are looked at only while on. Off for a new sticker. Not the widget's setEnabled,
    // which would also switch off the pictures inside it.
    virtual bool getEnable() const { return _enable; }
    virtual void setEnable(bool enable) { _enable = enable; }  // NOLINT(bugprone-virtual-near-miss)

    // Where the sticker's position may be dragged, in its parent's space (edges included).
    void setMoveBoundingBox(const engine::Rect& box);
    // The picture's size; the frame around it is larger.
    engine::Size getSize() const;
    // What runs just before a delete press removes the sticker from its parent. Empty by default.
    void setDeleteCallback(const Callback& callback);
    // What runs when a touch on the picture brings the hidden frame back. Empty by default.
    void setSelectCallback(const Callback& callback);
    // Shows or hides the frame with its buttons. A hidden frame stays hidden until this shows it or
    // a touch on the picture does.
    void setFrameVisible(bool visible);
    // The sticker's own timer, every second: the frame hides at the second tick after the last
    // touch event.
    void hideFrameTimer(float deltaSeconds);

    // The sticker's own handling of its listener's touches.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    DecorationWidget() = default;

    bool initWithFile(const std::string& file);
    // Removes the sticker from its parent after the delete callback; it hears no touch again.
    void deleteSelf();
    // The point, in world points, in the sticker's parent's space.
    engine::Vec2 toParentSpace(const engine::Vec2& worldPoint) const;
    // True when the touch lies on the node's box (0, 0, content size), edges included.
    static bool isTouchOn(const engine::Touch* touch, const engine::Node* node);

    bool _enable = false;
    engine::ImageView* _image = nullptr;
    engine::ImageView* _frame = nullptr;
    engine::ImageView* _scaleButton = nullptr;
    engine::ImageView* _deleteButton = nullptr;
    // The sticker's rotation, in degrees, when the running scale gesture began.
    float _startRotation = 1.0f;
    // From the sticker's centre to a corner of its frame, in the sticker's own points.
    float _cornerDistance = 0.0f;
    int _idleTicks = 0;
    bool _scaling = false;
    bool _dragging = false;
    // Set while the frame is hidden through setFrameVisible(false): the timer then rests.
    bool _frameHidden = false;
    engine::Rect _moveBoundingBox;
    engine::RefPtr<engine::TouchListener> _touchListener;
    Callback _selectCallback;
    Callback _deleteCallback;
};
