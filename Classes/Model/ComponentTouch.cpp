#include "Model/ComponentTouch.h"

#include <cmath>

#include "engine/events/Touch.h"
#include "engine/scene/Node.h"

namespace {

// A finger that ends this far from where it began, in either direction, was dragging, not tapping.
constexpr float kTapSlopPoints = 15.0f;

bool isAllZero(const engine::Rect& box) {
    return box.origin.x == 0 && box.origin.y == 0 && box.size.width == 0 && box.size.height == 0;
}

}  // namespace

ComponentTouch::~ComponentTouch() { removeTouchListener(_touchListener); }

bool ComponentTouch::init() {
    if (!ComponentBase::init()) return false;
    setName("touch");
    using namespace std::placeholders;
    _touchListener = addTouchListener(std::bind(&ComponentTouch::onTouchBegan, this, _1, _2), nullptr,
                                      std::bind(&ComponentTouch::onTouchEnded, this, _1, _2), nullptr);
    return true;
}

void ComponentTouch::setTouchInCallback(const Callback& callback) { _touchInCallback = callback; }

void ComponentTouch::setBoundingBox(const engine::Rect& box) { _boundingBox = box; }

bool ComponentTouch::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!acceptsTouches()) return false;
    const engine::Vec2 point = getOwner()->convertTouchToNodeSpace(touch);
    if (isAllZero(_boundingBox)) _boundingBox = centredBox(getOwner()->getContentSize());
    return _boundingBox.containsPoint(point);
}

void ComponentTouch::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // The switch is not looked at again: a tap that began while enabled counts.
    const engine::Vec2 travel = touch->getStartLocation() - touch->getLocation();
    if (std::fabs(travel.x) < kTapSlopPoints && std::fabs(travel.y) < kTapSlopPoints) runCallback(_touchInCallback);
}
