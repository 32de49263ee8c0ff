#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Action;

// A sliding list of widgets in one row or one column. Its position is its lower-left corner
// (anchor (0, 0)); what it shows, and where its items can be hit, is cut to its own rectangle.
//
// Items live in an inner container, a plain node that scrolls: an item's position is in the
// container's space, so converting through an item includes the scroll. Items are laid out in
// push order from the start edge (the left of a row, the top of a column), each step being the
// item's unscaled content size plus the margin, which may be negative. Rows centre their items
// vertically; columns put each item's left edge on the list's left edge. Layout waits until the
// list is first drawn or asked to scroll; until then the inner container is as big as the list.
// It is done again when an item is pushed, changes its content size or leaves the inner
// container; an item that leaves is no longer held by the list.
//
// A drag of more than 10 points, on the list or on an item, scrolls it and cancels the press of
// the item under the finger. It stops at the ends, or with bounce on goes past them and springs
// back when the finger lifts.
class ListView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };

    // The drag distance, in points, beyond which a touch scrolls the list instead of pressing an item.
    static constexpr float kDragThresholdPoints = 10.0f;
    // How long items pulled past an end take to spring back to it.
    static constexpr float kBounceBackSeconds = 0.3f;

    // An empty vertical list of size (0, 0) at (0, 0), touch on. Null when `init` fails.
    static ListView* create();

    ListView();
    ~ListView() override;
    bool init() override;

    // Row or column. The default is Vertical.
    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    // Points between neighbouring items; negative values make them overlap. The default is 0.
    void setItemsMargin(float marginPoints);
    float getItemsMargin() const { return _itemsMarginPoints; }
    // With bounce on, a drag may pull the items past an end, half as far as the finger goes beyond
    // it, and when the finger lifts they spring back to that end in 0.3 s, slowing down (timed
    // scrolls never go past an end). Off by default: drags stop at the ends.
    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }

    // Appends an item (retained, added to the inner container). Null, or an item that already has
    // a parent, asserts and is ignored.
    void pushBackCustomItem(Widget* item);
    // The items in push order (those taken out of the inner container are left out).
    std::vector<Widget*> getItems() const;
    // The item at that place in push order, or null.
    Widget* getItem(std::size_t index) const;
    // The place of the item in push order, or -1 when it is not an item of this list.
    int getIndex(const Widget* item) const;

    // The node that holds the items and moves when the list scrolls; actions may move it too.
    Node* getInnerContainer() const { return _innerContainer.get(); }
    // The list's own size before the first layout; afterwards the larger of that and the items' extent.
    const Size& getInnerContainerSize() const;

    // Timed scrolls to one end: bottom (inner y = 0), top (inner y = height - inner height), left
    // (inner x = 0) or right (inner x = width - inner width). Attenuated scrolls slow down
    // towards the end (cubic ease-out); the others run at an even speed. They run while the list
    // is disabled or its touch is off, replace a scroll still running, and do nothing at an end
    // already reached or when the items fit in the list.
    void scrollToBottom(float durationSeconds, bool attenuated);
    void scrollToTop(float durationSeconds, bool attenuated);
    void scrollToLeft(float durationSeconds, bool attenuated);
    void scrollToRight(float durationSeconds, bool attenuated);
    // Whether a timed scroll is under way.
    bool isScrolling() const;

    // Lays the items out now when something changed since the last layout, and lets go of the
    // items that have left the inner container.
    void refreshLayout();

    void setContentSize(const Size& size) override;
    void setTouchEnabled(bool enabled) override;
    void setEnabled(bool enabled) override;
    void onExit() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

private:
    void layoutItems();
    // Drops the items that are no longer children of the inner container.
    void forgetRemovedItems();
    // True when the items or their sizes differ from those of the last layout.
    bool itemsChangedSinceLayout() const;
    void scrollTo(const Vec2& innerPosition, float durationSeconds, bool attenuated);
    void stopTimedScroll();
    void dragBy(const Vec2& delta);
    // Items pulled past an end spring back to it.
    void bounceBack();
    void handleDrag(TouchEventType type, Widget* sender, Touch* touch);
    void forgetDrag();

    Direction _direction = Direction::Vertical;
    float _itemsMarginPoints = 0.0f;
    bool _bounceEnabled = false;
    RefPtr<Node> _innerContainer;
    std::vector<RefPtr<Widget>> _items;
    bool _layoutDirty = true;
    bool _laidOut = false;
    // Each item of the last layout with the content size it was laid out at.
    std::vector<std::pair<const Widget*, Size>> _laidOutItems;
    RefPtr<Action> _timedScroll;

    // The touch the list follows for dragging: the latest one down on it or on one of its items.
    int _dragTouchId = -1;
    bool _dragging = false;
};

}  // namespace engine
