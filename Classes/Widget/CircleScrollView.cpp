#include "Widget/CircleScrollView.h"

#include <cmath>
#include <new>

#include "App/AppManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/math/Rect.h"

namespace {

// The radians turned per frame during an automatic turn.
const float scrollStep = 0.05f;

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kFullTurnRadians = 6.2831853f;
constexpr float kHalfTurnRadians = 3.1415927f;
// Items are shown only on the upper part of the circle: 59 to 301 degrees, both excluded.
constexpr float kFirstShownRadians = 1.0297443f;
constexpr float kLastShownRadians = 5.2534410f;
// The wheel listens ahead of everything tied to the scene graph.
constexpr int kTouchPriority = -1;
// A finger that ends this far from where it began, in either direction, was dragging, not tapping.
constexpr float kTapSlopPoints = 10.0f;

const char* const kItemUpdateKey = "itemUpdate";
const char* const kSlideSound = "22_Cover_Slide.mp3";
const char* const kSelectSound = "select.mp3";

bool isShownAt(float radians) { return kFirstShownRadians < radians && radians < kLastShownRadians; }

// Where an item at that angle stands around the wheel's origin.
engine::Vec2 pointOnCircle(float radius, float radians) {
    return {-radius * std::sin(radians), -radius * std::cos(radians)};
}

}  // namespace

CircleScrollView* CircleScrollView::create() {
    return engine::createAutoreleased(new (std::nothrow) CircleScrollView(),
                                      [](CircleScrollView* view) { return view->init(); });
}

CircleScrollView::~CircleScrollView() {
    // A wheel dropped with its scene while a finger still drags it never hears that finger lift.
    if (_touchesHeld > 0) AppManager::getInstance()->stopLoopEffect(kSlideSound);
    if (_touchListener) getEventDispatcher()->removeListener(_touchListener.get());
    unschedule(kItemUpdateKey);
}

bool CircleScrollView::init() {
    if (!Node::init()) return false;
    _touchListener.reset(engine::TouchListener::create());
    using namespace std::placeholders;
    _touchListener->setSwallowTouches(false);
    _touchListener->onTouchBegan = std::bind(&CircleScrollView::onTouchBegan, this, _1, _2);
    _touchListener->onTouchMoved = std::bind(&CircleScrollView::onTouchMoved, this, _1, _2);
    _touchListener->onTouchEnded = std::bind(&CircleScrollView::onTouchEnded, this, _1, _2);
    _touchListener->onTouchCancelled = std::bind(&CircleScrollView::onTouchCancelled, this, _1, _2);
    getEventDispatcher()->addFixedPriorityListener(_touchListener.get(), kTouchPriority);
    return true;
}

void CircleScrollView::setSelectItemCallback(const SelectItemCallback& callback) { _selectItemCallback = callback; }

void CircleScrollView::pushCustomItem(engine::Node* item) {
    ENGINE_ASSERT(item != nullptr, "item must not be nil!");
    if (!item) return;
    const float radians = static_cast<float>(_items.size()) * intervalRadians();
    _items.emplace_back(item);
    addChild(item);
    item->setPosition(pointOnCircle(_radius, radians));
    item->setVisible(isShownAt(radians));
}

void CircleScrollView::scrollByAngel(float radians) {
    const float interval = intervalRadians();
    ENGINE_ASSERT(interval > 0, "interval must be positive");
    if (interval <= 0) return;
    const int count = static_cast<int>(_items.size());
    const float turned = _offsetRadians + radians;
    float angle = 0.0f;
    if (turned >= interval) {
        // A whole step clockwise: the item before the head becomes the head.
        if (count > 0) _headIndex = _headIndex == 0 ? count - 1 : _headIndex - 1;
        _offsetRadians = 0.0f;
    } else if (turned <= -interval) {
        if (count > 0) _headIndex = _headIndex == count - 1 ? 0 : _headIndex + 1;
        _offsetRadians = 0.0f;
    } else {
        _offsetRadians = turned;
        angle = turned;
    }

    for (const auto& item : _items) item->setVisible(false);
    if (count == 0) return;
    for (int index = _headIndex; angle < kFullTurnRadians; angle += interval, index = (index + 1) % count) {
        engine::Node* item = _items[static_cast<std::size_t>(index)].get();
        item->setPosition(pointOnCircle(_radius, angle));
        item->setVisible(isShownAt(angle));
    }
}

void CircleScrollView::scrollItemTo(int index, float targetRadians) { startTurn(index, targetRadians, false); }

void CircleScrollView::scrollItemTo(engine::Node* item, float targetRadians) {
    ENGINE_ASSERT(item != nullptr, "item must not be nil!");
    if (item) scrollItemTo(item->getTag(), targetRadians);
}

void CircleScrollView::itemUpdate(float) {
    if (_remainingRadians > 0) {
        scrollByAngel(static_cast<float>(_direction) * scrollStep);
        _remainingRadians -= scrollStep;
        return;
    }
    // The turn comes to rest with the head item (180 mod interval) degrees off the bottom, to the
    // side the wheel was turning, which puts one item exactly at the top.
    const int wholeIntervalDegrees = static_cast<int>(_intervalDegrees);
    const int restDegrees = wholeIntervalDegrees > 0 ? 180 % wholeIntervalDegrees : 0;
    float offset = static_cast<float>(restDegrees * _direction) * kRadiansPerDegree;
    if (_turnTapped) {
        // The item the player tapped must be the one that stands there, whichever side that is.
        const float itemAlong = static_cast<float>(placesAfterHead(_turnIndex)) * intervalRadians();
        if (std::fabs(itemAlong - offset - _turnTargetRadians) < std::fabs(itemAlong + offset - _turnTargetRadians)) {
            offset = -offset;
        }
    }
    _offsetRadians = offset;
    scrollByAngel(0.0f);
    unschedule(kItemUpdateKey);
    _turning = false;
    if (_selectItemCallback) _selectItemCallback(_selectedItem);
}

void CircleScrollView::startTurn(int index, float targetRadians, bool tapped) {
    const float along = static_cast<float>(placesAfterHead(index)) * intervalRadians();
    const float away = along + _offsetRadians - targetRadians;
    _direction = away < 0 ? 1 : -1;
    _remainingRadians = std::fabs(away) + scrollStep;
    _turnIndex = index;
    _turnTargetRadians = targetRadians;
    _turnTapped = tapped;
    schedule([this](float deltaSeconds) { itemUpdate(deltaSeconds); }, kItemUpdateKey);
    _turning = true;
}

int CircleScrollView::placesAfterHead(int index) const {
    return _headIndex < index ? index - _headIndex : index + (static_cast<int>(_items.size()) - _headIndex);
}

float CircleScrollView::intervalRadians() const { return _intervalDegrees * kRadiansPerDegree; }

bool CircleScrollView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const float distance = convertTouchToNodeSpace(touch).length();
    if (distance < _nearDistance || distance > _farDistance || _turning || !_enable) return false;
    ++_touchesHeld;
    return true;
}

void CircleScrollView::onTouchMoved(engine::Touch* touch, engine::Event*) {
    AppManager::getInstance()->playLoopEffect(kSlideSound);
    const engine::Vec2 previous = convertToNodeSpace(touch->getPreviousLocation());
    const engine::Vec2 current = convertTouchToNodeSpace(touch);
    float turn = engine::Vec2::angle(previous, current);
    // Which way round the finger went, told by how far each point lies from straight up.
    const engine::Vec2 up(0, 1);
    const float fromUp = engine::Vec2::angle(up, current) - engine::Vec2::angle(up, previous);
    if ((current.x > 0 && fromUp < 0) || (current.x <= 0 && fromUp > 0)) turn = -turn;
    scrollByAngel(turn);
}

void CircleScrollView::onTouchEnded(engine::Touch* touch, engine::Event*) {
    --_touchesHeld;
    AppManager::getInstance()->stopLoopEffect(kSlideSound);
    if (_turning) return;
    const engine::Vec2 travel = convertTouchToNodeSpace(touch) - convertToNodeSpace(touch->getStartLocation());
    if (std::fabs(travel.x) >= kTapSlopPoints || std::fabs(travel.y) >= kTapSlopPoints) return;
    engine::Node* item = itemAt(touch);
    if (!item) return;
    AppManager::getInstance()->playEffect(kSelectSound);
    engine::log("%d", item->getTag());
    _selectedItem = item;
    startTurn(item->getTag(), kHalfTurnRadians, true);
}

void CircleScrollView::onTouchCancelled(engine::Touch*, engine::Event*) {
    --_touchesHeld;
    AppManager::getInstance()->stopLoopEffect(kSlideSound);
}

engine::Node* CircleScrollView::itemAt(const engine::Touch* touch) const {
    for (const auto& item : _items) {
        if (!item->isVisible()) continue;
        const engine::Rect box(engine::Vec2::ZERO, item->getContentSize());
        if (box.containsPoint(item->convertTouchToNodeSpace(touch))) return item.get();
    }
    return nullptr;
}
