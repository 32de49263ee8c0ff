#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Event;
class Sprite;
class Touch;
class TouchListener;

// The base of the screen's touchable pieces (image buttons, image views, lists) and, made with
// `create()`, a plain holder of a settable size whose children sit in its lower-left space.
//
// A widget takes touches through a scene-graph listener of its own that swallows what it claims.
// It claims a touch only when it is touch-enabled, it and every ancestor are visible, it and
// every ancestor widget are enabled, its world transform is invertible, the point lies in its
// box (0, 0, content size) with the edges included, and the point lies inside the rectangle of
// every list that holds it. Its touch events are handed on to the nearest widget above it, so a
// list learns about drags that start on its items.
//
// Widgets cascade their opacity to their children and have their anchor at their centre.
class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    // Where a widget's picture comes from: a plain file found through the search paths, the one
    // source there is.
    enum class TextureSource { Local };
    // Gets the widget that was touched and what happened; the widget stays alive during the call
    // even when the callback removes it.
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

    // A plain widget: size (0, 0), anchor (0.5, 0.5), touch off. Null when `init` fails.
    static Widget* create();

    Widget();
    ~Widget() override;

    // Enabled widgets, and their descendants, may be touched. The default is enabled.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Switches only this widget's own touch handling; the widgets inside it keep theirs. Off by
    // default here; buttons and lists switch it on.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // Called with Began, Moved, then Ended when the touch is released over the widget, or
    // Canceled otherwise (released elsewhere, taken by the system, or taken over by a list's drag).
    // Empty by default.
    void setTouchCallback(TouchCallback callback) { _touchCallback = std::move(callback); }

    // True while a claimed touch is down and over the widget (a button shows its pressed picture).
    bool isHighlighted() const { return _highlighted; }

    // True when the point, in world points, lies in this widget's box (edges included) and the
    // transform on the way is invertible. The visibility and enabled rules are not looked at.
    bool hitTest(const Vec2& worldPoint) const;
    // True when a touch beginning at that world point would be claimed now.
    bool isTouchableAt(const Vec2& worldPoint) const;

    // The widget's own touch handling, called by its listener; subclasses may override them.
    // Began answers whether the touch is claimed.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Ends the press of the touch the widget holds with Canceled; the touch itself stays claimed,
    // so its later moves still reach the list above. Nothing happens when no press is active.
    void cancelPress();

    void onExit() override;
    // Draws the widget's own pictures first, then all its children in their order, whatever their z.
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

protected:
    // Widgets draw their pictures under all their children, so their children are served first.
    bool drawsOwnPictureBeforeChildren() const override { return true; }
    // The pictures that go under all of the widget's children; nothing for a plain widget.
    virtual void drawImages(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags);
    // Draws `image` centred in the widget's box with the widget's tint and displayed opacity.
    void drawCentred(Sprite* image, Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags);
    // Gives `image` the picture of `file`, or no picture (size (0, 0)) for an empty name or a file
    // that is not there. A missing file is not reported.
    static void loadImage(Sprite* image, const std::string& file, TextureSource source);

    // A touch event of this widget or of one inside it. The default hands it on to the nearest
    // widget above; a list overrides it to scroll.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Hands a touch event to the nearest widget above this one, if any.
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

private:
    bool isInsideEveryListAbove(const Vec2& worldPoint) const;
    bool isShownAndEnabledUpTheTree() const;
    bool isOverAt(const Vec2& worldPoint) const;
    void endPress();
    void notify(TouchEventType type);

    bool _enabled = true;
    bool _touchEnabled = false;
    bool _highlighted = false;
    // The press is active from a claimed began until its end, its cancellation or a list's drag.
    bool _pressActive = false;
    // The touch the widget holds; a new began takes over from one whose end never came.
    int _heldTouchId = -1;
    TouchCallback _touchCallback;
    RefPtr<TouchListener> _touchListener;
};

}  // namespace engine
