/*
 * Turns touches on a scene node into press events for its callback and draws the node's own
 * pictures beneath its children. A press starts in onTouchBegan, which records the touch's id; the
 * other touch handlers ignore a different id, and endPress clears the record. _heldTouchId tells
 * which touch is followed, while _pressActive tells whether the callback still hears of it. Each
 * handler passes its event to the widgets above before the callback, so a press called off by
 * cancelPress on the way goes no further.
 */
#include "engine/widgets/Widget.h"

#include <new>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ListView.h"

namespace engine {

namespace {

// The nearest widget among the node's ancestors, skipping plain nodes such as a list's inner container.
Widget* nearestWidgetAbove(const Node* node) {
    for (Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(ancestor)) return widget;
    }
    return nullptr;
}

}  // namespace

Widget* Widget::create() {
    return createAutoreleased(new (std::nothrow) Widget(), [](Widget* widget) { return widget->init(); });
}

Widget::Widget() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
}

Widget::~Widget() {
    // The listener's handlers hold a bare pointer to this widget, so it must leave the dispatcher
    // before the widget is gone.
    if (_touchListener) getEventDispatcher()->removeListener(_touchListener.get());
}

void Widget::setEnabled(bool enabled) { _enabled = enabled; }

void Widget::setTouchEnabled(bool enabled) {
    // Setting the current value again stops here, which keeps the listener from being added twice.
    if (_touchEnabled == enabled) return;
    _touchEnabled = enabled;
    if (!enabled) {
        getEventDispatcher()->removeListener(_touchListener.get());
        endPress();
        return;
    }
    // Built on the first enabling only; later ones add the same listener again.
    if (!_touchListener) {
        _touchListener = TouchListener::create();
        _touchListener->setSwallowTouches(true);
        _touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        _touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        _touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        _touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    }
    getEventDispatcher()->addSceneGraphListener(_touchListener.get(), this);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    // Through a collapsed transform the point comes back as NaN and the test fails.
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

// A child scrolled past the edge of a list cannot be touched there. With nested lists, each of
// them must hold the point.
bool Widget::isInsideEveryListAbove(const Vec2& worldPoint) const {
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* list = dynamic_cast<const ListView*>(ancestor);
        if (list && !list->hitTest(worldPoint)) return false;
    }
    return true;
}

// Plain nodes count only through their visibility, widgets through their enabled flag as well, so
// one disabled panel blocks all the widgets inside it.
bool Widget::isShownAndEnabledUpTheTree() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->_enabled) return false;
    }
    return true;
}

bool Widget::isOverAt(const Vec2& worldPoint) const { return hitTest(worldPoint) && isInsideEveryListAbove(worldPoint); }

bool Widget::isTouchableAt(const Vec2& worldPoint) const {
    return _touchEnabled && isShownAndEnabledUpTheTree() && isWorldTransformInvertible() && isOverAt(worldPoint);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch to the listeners that come after; returning true swallows
    // it.
    if (!isTouchableAt(touch->getLocation())) return false;
    // The callback or a widget above may drop the last other reference, and the members are still
    // used afterwards.
    RefPtr<Widget> keep(this);
    // Set before the event goes up, so that a widget above can already call the press off.
    _heldTouchId = touch->getId();
    _pressActive = true;
    _highlighted = true;
    propagateTouchEvent(TouchEventType::Began, this, touch);
    if (_pressActive) notify(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (touch->getId() != _heldTouchId) return;
    RefPtr<Widget> keep(this);
    // Leaving the box only turns the highlight off: the press goes on, Moved is still notified,
    // and coming back lights it again.
    _highlighted = _pressActive && isOverAt(touch->getLocation());
    propagateTouchEvent(TouchEventType::Moved, this, touch);
    if (_pressActive) notify(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (touch->getId() != _heldTouchId) return;
    RefPtr<Widget> keep(this);
    propagateTouchEvent(TouchEventType::Ended, this, touch);
    // Read after the event went up, which may have called the press off, and before endPress
    // clears it. The callback then finds the widget already at rest.
    const bool wasActive = _pressActive;
    endPress();
    if (!wasActive) return;
    // Checked afresh, since the widget may have been hidden, disabled or moved during the press.
    // With a 100 x 40 box in view, a release at local (50, 20) gives Ended and one at (120, 20)
    // gives Canceled.
    const bool releasedOver = isShownAndEnabledUpTheTree() && isOverAt(touch->getLocation());
    notify(releasedOver ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    if (touch->getId() != _heldTouchId) return;
    RefPtr<Widget> keep(this);
    propagateTouchEvent(TouchEventType::Canceled, this, touch);
    const bool wasActive = _pressActive;
    endPress();
    if (wasActive) notify(TouchEventType::Canceled);
}

void Widget::cancelPress() {
    // _heldTouchId stays as it is, so the rest of the touch still travels to the widgets above
    // while this callback hears only the one Canceled.
    if (!_pressActive) return;
    RefPtr<Widget> keep(this);
    _pressActive = false;
    _highlighted = false;
    notify(TouchEventType::Canceled);
}

void Widget::onExit() {
    Node::onExit();
    // A touch that ends while the widget is off the stage never reaches it.
    endPress();
}

void Widget::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) {
    if (!isVisible()) return;
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    // Drawn before the children so that they cover it. Without an active renderer the children are
    // still visited.
    if (renderer && renderer->isDrawingActive()) drawImages(renderer, world, parentFlags);
    visitChildrenAndDraw(renderer, world, parentFlags);
}

void Widget::drawImages(Renderer*, const AffineTransform&, std::uint32_t) {}

void Widget::drawCentred(Sprite* image, Renderer* renderer, const AffineTransform& worldTransform,
                         std::uint32_t flags) {
    if (!image || !image->getTexture()) return;
    const Size& box = getContentSize();
    // Position, colour and opacity are copied from the widget at each draw, so values set on the
    // image directly do not last.
    image->setPosition(box.width / 2.0f, box.height / 2.0f);
    image->setColor(getColor());
    image->setOpacity(getDisplayedOpacity());
    image->visit(renderer, worldTransform, flags);
}

void Widget::loadImage(Sprite* image, const std::string& file, TextureSource /*source*/) {
    // Emptied first, so a missing file leaves no picture rather than the previous one; drawCentred
    // then skips it.
    image->setTexture(nullptr);
    image->setTextureRect(Rect::ZERO);
    // Looked up first so that a missing picture stays quiet (the texture cache would log it).
    if (FileUtils::getInstance()->fileExists(file)) image->setTexture(file);
}

// By default the event climbs on to the next widget above, with the sender still the widget that
// was touched.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    propagateTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* above = nearestWidgetAbove(this)) above->interceptTouchEvent(type, sender, touch);
}

// Notifies nobody; a caller that owes the callback a last event sends it itself.
void Widget::endPress() {
    _heldTouchId = -1;
    _pressActive = false;
    _highlighted = false;
}

void Widget::notify(TouchEventType type) {
    if (!_touchCallback) return;
    RefPtr<Widget> keep(this);
    // A copy, so the callback may replace itself.
    TouchCallback callback = _touchCallback;
    callback(this, type);
}

}  // namespace engine
