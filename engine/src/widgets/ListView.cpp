/*
 * Arranges widgets in a scrolling column or row inside an inner container node. Setters and added
 * items only mark the layout as dirty; refreshLayout does the work when a visit, a drag or a
 * scroll call needs it. Scrolling moves the container: timed scrolls run an action on it, while
 * drags move it directly, following the one touch recorded in _dragTouchId. Items can leave the
 * container without the list being told, so the list checks their parent before relying on its own
 * records.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScissorClip.h"

namespace engine {

namespace {

// Where an item's anchor goes so that its box starts at `boxOrigin` in the inner container.
Vec2 anchorPositionFor(const Widget* item, const Vec2& boxOrigin) {
    // When the anchor is ignored, the position is the box's lower-left corner itself. Otherwise
    // the anchor's offset is added: (20, 10) for a 40 x 20 item anchored at its middle.
    if (item->isIgnoreAnchorPointForPosition()) return boxOrigin;
    return boxOrigin + item->getAnchorPointInPoints();
}

bool reached(float value, float end) { return std::fabs(value - end) < 0.001f; }

// Beyond an end of [lowest, highest] the items follow the finger half as far: `pulled` moves a
// list position by a finger's travel, counting the finger's way past an end twice the items' way.
float pulled(float position, float travel, float lowest, float highest) {
    constexpr float kFingerPerItemPoint = 2.0f;
    // The position is first turned back into the finger's place, so the result does not depend on
    // how a drag is split into events. With an upper end of 0, a travel of 20 from 0 gives 10;
    // another 20 starts from finger place 20, reaches 40 and gives 20, the same as one travel of
    // 40.
    float finger = position;
    if (position > highest) finger = highest + (position - highest) * kFingerPerItemPoint;
    if (position < lowest) finger = lowest + (position - lowest) * kFingerPerItemPoint;
    finger += travel;
    if (finger > highest) return highest + (finger - highest) / kFingerPerItemPoint;
    if (finger < lowest) return lowest + (finger - lowest) / kFingerPerItemPoint;
    return finger;
}

}  // namespace

ListView* ListView::create() {
    return createAutoreleased(new (std::nothrow) ListView(), [](ListView* list) { return list->init(); });
}

ListView::ListView() { setAnchorPoint(Vec2::ZERO); }

ListView::~ListView() { stopTimedScroll(); }

bool ListView::init() {
    if (!Widget::init()) return false;
    _innerContainer = Node::create();
    if (!_innerContainer) return false;
    // Items fade with the list.
    _innerContainer->setCascadeOpacityEnabled(true);
    _innerContainer->setContentSize(getContentSize());
    addChild(_innerContainer.get());
    setTouchEnabled(true);
    return true;
}

void ListView::setDirection(Direction direction) {
    if (_direction == direction) return;
    _direction = direction;
    _layoutDirty = true;
}

void ListView::setItemsMargin(float marginPoints) {
    if (_itemsMarginPoints == marginPoints) return;
    _itemsMarginPoints = marginPoints;
    _layoutDirty = true;
}

void ListView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // A size can be set before init has made the container.
    if (!_innerContainer) return;
    // Until the first layout the container just follows the list. Later only layoutItems may
    // resize it, as it needs the old height to keep the shown items in place.
    if (!_laidOut) _innerContainer->setContentSize(size);
    _layoutDirty = true;
}

void ListView::pushBackCustomItem(Widget* item) {
    ENGINE_ASSERT(item != nullptr, "List item must not be null");
    if (!item) return;
    ENGINE_ASSERT(item->getParent() == nullptr, "List item already has a parent");
    // An item that already has a parent is refused, even where the assertion does not stop the
    // program.
    if (item->getParent()) return;
    _items.emplace_back(item);
    _innerContainer->addChild(item);
    _layoutDirty = true;
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items;
    items.reserve(_items.size());
    for (const auto& item : _items) {
        // Items already taken out of the container are skipped even before they are forgotten, so
        // indices count just the items still present.
        if (item->getParent() == _innerContainer.get()) items.push_back(item.get());
    }
    return items;
}

Widget* ListView::getItem(std::size_t index) const {
    std::vector<Widget*> items = getItems();
    return index < items.size() ? items[index] : nullptr;
}

int ListView::getIndex(const Widget* item) const {
    std::vector<Widget*> items = getItems();
    auto at = std::find(items.begin(), items.end(), item);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

const Size& ListView::getInnerContainerSize() const { return _innerContainer->getContentSize(); }

void ListView::refreshLayout() {
    forgetRemovedItems();
    if (_layoutDirty || itemsChangedSinceLayout()) layoutItems();
}

void ListView::forgetRemovedItems() {
    Node* container = _innerContainer.get();
    _items.erase(std::remove_if(_items.begin(), _items.end(),
                                [container](const RefPtr<Widget>& item) { return item->getParent() != container; }),
                 _items.end());
}

// Catches changes that set no dirty flag: items removed from the container, or resized, since the
// last layout.
bool ListView::itemsChangedSinceLayout() const {
    const std::vector<Widget*> items = getItems();
    if (items.size() != _laidOutItems.size()) return true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] != _laidOutItems[i].first || items[i]->getContentSize() != _laidOutItems[i].second) return true;
    }
    return false;
}

void ListView::layoutItems() {
    const std::vector<Widget*> items = getItems();
    const Size& view = getContentSize();
    const bool vertical = _direction == Direction::Vertical;

    float extent = 0.0f;
    for (const Widget* item : items) {
        extent += vertical ? item->getContentSize().height : item->getContentSize().width;
    }
    // There is one margin fewer than there are items: three items of 40 with a margin of 10 need
    // 120 + 20 = 140. The check for an empty list matters because size() - 1 would wrap around at
    // zero.
    if (!items.empty()) extent += _itemsMarginPoints * static_cast<float>(items.size() - 1);

    const Size oldInner = _innerContainer->getContentSize();
    // The container is never smaller than the view, so a short column still starts at the view's
    // top edge.
    const Size inner = vertical ? Size(view.width, std::max(view.height, extent))
                                : Size(std::max(view.width, extent), view.height);
    _innerContainer->setContentSize(inner);

    // Columns run down from the top edge, rows right from the left edge.
    float cursor = vertical ? inner.height : 0.0f;
    _laidOutItems.clear();
    for (Widget* item : items) {
        _laidOutItems.emplace_back(item, item->getContentSize());
        const Size& size = item->getContentSize();
        if (vertical) {
            // With an inner height of 140, items of 40 and a margin of 10, the boxes start at y =
            // 100, 50 and 0.
            item->setPosition(anchorPositionFor(item, Vec2(0.0f, cursor - size.height)));
            cursor -= size.height + _itemsMarginPoints;
        } else {
            item->setPosition(anchorPositionFor(item, Vec2(cursor, (inner.height - size.height) / 2.0f)));
            cursor += size.width + _itemsMarginPoints;
        }
    }

    // In later layouts a column keeps its top edge in place: a container at y = -40 that grows
    // from 140 to 190 moves to -90, so its top stays at 100. A row grows to the right and needs no
    // shift.
    if (!_laidOut) {
        // The first layout shows the start: the top of a column, the left of a row.
        _innerContainer->setPosition(vertical ? Vec2(0.0f, view.height - inner.height) : Vec2::ZERO);
    } else if (vertical) {
        // Keep showing the same items when the column grows or shrinks below them.
        _innerContainer->setPositionY(_innerContainer->getPositionY() + oldInner.height - inner.height);
    }
    _laidOut = true;
    _layoutDirty = false;
}

void ListView::scrollToBottom(float durationSeconds, bool attenuated) {
    // Laid out first, so that items added just before this call count towards the height.
    refreshLayout();
    if (getInnerContainerSize().height <= getContentSize().height) return;
    scrollTo(Vec2(_innerContainer->getPositionX(), 0.0f), durationSeconds, attenuated);
}

void ListView::scrollToTop(float durationSeconds, bool attenuated) {
    refreshLayout();
    // For a view of 100 and a column of 140 this is -40, which shows the top, while y = 0 shows
    // the bottom. A column that fits gives 0 and does not scroll.
    const float top = getContentSize().height - getInnerContainerSize().height;
    if (top >= 0.0f) return;
    scrollTo(Vec2(_innerContainer->getPositionX(), top), durationSeconds, attenuated);
}

void ListView::scrollToLeft(float durationSeconds, bool attenuated) {
    refreshLayout();
    if (getInnerContainerSize().width <= getContentSize().width) return;
    scrollTo(Vec2(0.0f, _innerContainer->getPositionY()), durationSeconds, attenuated);
}

void ListView::scrollToRight(float durationSeconds, bool attenuated) {
    refreshLayout();
    // A row runs the other way: x = 0 shows its start and this negative offset its end.
    const float right = getContentSize().width - getInnerContainerSize().width;
    if (right >= 0.0f) return;
    scrollTo(Vec2(right, _innerContainer->getPositionY()), durationSeconds, attenuated);
}

void ListView::scrollTo(const Vec2& innerPosition, float durationSeconds, bool attenuated) {
    const Vec2& now = _innerContainer->getPosition();
    if (reached(now.x, innerPosition.x) && reached(now.y, innerPosition.y)) return;
    // An earlier move has to go first, or two actions would set the container's position at once.
    stopTimedScroll();
    Action* move = MoveTo::create(std::max(durationSeconds, 0.0f), innerPosition);
    if (attenuated) move = Ease::create(move, Easing::cubicOut());
    _timedScroll = _innerContainer->runAction(move);
}

void ListView::stopTimedScroll() {
    if (!_timedScroll) return;
    _innerContainer->stopAction(_timedScroll.get());
    _timedScroll.reset();
}

// A finished move stays in _timedScroll until the next stop, so the pointer alone does not show
// that the list is moving.
bool ListView::isScrolling() const { return _timedScroll && getActionManager()->isRunning(_timedScroll.get()); }

void ListView::dragBy(const Vec2& delta) {
    refreshLayout();
    const Size& view = getContentSize();
    const Size& inner = getInnerContainerSize();
    Vec2 position = _innerContainer->getPosition();
    const bool vertical = _direction == Direction::Vertical;
    // A reference into position, so only the list's own axis changes and the other coordinate is
    // written back as it was.
    float& along = vertical ? position.y : position.x;
    // The allowed range is [lowest, 0]: [-40, 0] for a column of 140 in a view of 100, and just 0
    // when the items fit.
    const float lowest = std::min(0.0f, vertical ? view.height - inner.height : view.width - inner.width);
    const float travel = vertical ? delta.y : delta.x;
    along = _bounceEnabled ? pulled(along, travel, lowest, 0.0f) : std::clamp(along + travel, lowest, 0.0f);
    _innerContainer->setPosition(position);
}

// Clamps the container into its range along the list's axis: with a range of [-40, 0], y = 10
// returns to 0 and y = -60 to -40. Inside the range scrollTo finds the position already reached
// and starts nothing.
void ListView::bounceBack() {
    const Size& view = getContentSize();
    const Size& inner = getInnerContainerSize();
    Vec2 end = _innerContainer->getPosition();
    if (_direction == Direction::Vertical) {
        end.y = std::clamp(end.y, std::min(0.0f, view.height - inner.height), 0.0f);
    } else {
        end.x = std::clamp(end.x, std::min(0.0f, view.width - inner.width), 0.0f);
    }
    scrollTo(end, kBounceBackSeconds, true);
}

// Serves the list's own touches, with the list as sender, and those handed in through
// interceptTouchEvent. Began records the touch, Moved turns it into a drag once it has gone far
// enough, and Ended or Canceled forgets it.
void ListView::handleDrag(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::Began:
            // The list's own touch switch decides whether it can be dragged; its items keep theirs.
            // A new touch takes over from one whose end never came (its item left the stage).
            if (!isTouchEnabled() || !isEnabled()) return;
            _dragTouchId = touch->getId();
            _dragging = false;
            return;
        case TouchEventType::Moved:
            if (touch->getId() != _dragTouchId) return;
            // Measured from where the touch started, not from the last event, so a slow drag gets
            // past the threshold too, while a slightly shaky tap remains a press.
            if (!_dragging && touch->getLocation().distance(touch->getStartLocation()) > kDragThresholdPoints) {
                _dragging = true;
                stopTimedScroll();
                if (sender != this) sender->cancelPress();
            }
            // Starts with the delta of the event that passed the threshold; the travel before it
            // is not made up for.
            if (_dragging) dragBy(touch->getDelta());
            return;
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            // Another finger being lifted does not end the drag.
            if (touch->getId() == _dragTouchId) forgetDrag();
            return;
    }
}

// Ends a drag for any reason: release, cancel, a disabled list or leaving the stage. A tap that
// never became a drag starts no spring back and leaves a running timed scroll alone.
void ListView::forgetDrag() {
    const bool dragged = _dragging;
    _dragTouchId = -1;
    _dragging = false;
    if (dragged && _bounceEnabled) bounceBack();
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    handleDrag(type, sender, touch);
}

bool ListView::onTouchBegan(Touch* touch, Event* event) {
    // A touch the widget turns down is never recorded, so it cannot drag the list.
    if (!Widget::onTouchBegan(touch, event)) return false;
    handleDrag(TouchEventType::Began, this, touch);
    return true;
}

void ListView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    handleDrag(TouchEventType::Moved, this, touch);
}

void ListView::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    handleDrag(TouchEventType::Ended, this, touch);
}

void ListView::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    handleDrag(TouchEventType::Canceled, this, touch);
}

void ListView::setTouchEnabled(bool enabled) {
    Widget::setTouchEnabled(enabled);
    // handleDrag checks the touch switch only at Began, so without this a drag in progress would
    // carry on after touch is turned off.
    if (!enabled) forgetDrag();
}

void ListView::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    // Needed for the same reason as in setTouchEnabled.
    if (!enabled) forgetDrag();
}

void ListView::onExit() {
    Widget::onExit();
    forgetDrag();
}

void ListView::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) {
    // Done before the visibility test, so that a hidden list lets go of removed items as well.
    forgetRemovedItems();
    if (!isVisible()) return;
    refreshLayout();
    // Items scrolled past the edges are cut off at the list's rectangle.
    const bool clipping = renderer && renderer->isDrawingActive();
    if (clipping) {
        ScissorClip::pushBox(getContentSize(), parentTransform * getNodeToParentTransform(), renderer->getProjection());
    }
    Widget::visit(renderer, parentTransform, parentFlags);
    // Tests the value read before the visit, so that each pushed box is popped exactly once
    // whatever the items do while drawing.
    if (clipping) ScissorClip::pop();
}

}  // namespace engine
