/*
 * Builds a sticker from a picture, a scaled frame and two corner buttons, then drives it from its
 * own touch listener and a one-second timer. The start of a touch sets a scaling or dragging flag,
 * the moves act on that flag, and the end or a cancel clears it. Touches and the timer share an
 * idle count that decides when the frame hides, and a hidden frame in turn changes what a new
 * touch may do. Deletion runs the callback first, then cuts the listener, then leaves the parent.
 */
#include "Widget/DecorationWidget.h"

#include <algorithm>
#include <new>

#include "App/AppManager.h"
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ImageView.h"

namespace {

// The frame encloses the picture with this much of its own size to spare.
constexpr float kFrameMargin = 0.4f;
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 1.5f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFrameTimerSeconds = 1.0f;
constexpr int kSparklesZOrder = 10;
// The countdown of sticker priorities stops here, above the scene graph's 0.
constexpr int kLastTouchPriority = 1;

const char* const kFrameTimerKey = "hideFrameTimer";

}  // namespace

int DecorationWidget::touchPriority = 5000;

DecorationWidget* DecorationWidget::create(const std::string& file) {
    return engine::createAutoreleased(new (std::nothrow) DecorationWidget(),
                                      [&file](DecorationWidget* widget) { return widget->initWithFile(file); });
}

DecorationWidget::~DecorationWidget() {
    // The timer's lambda and the listener's handlers all hold a bare this, so both must be gone
    // before the object is. After deleteSelf the listener is already null and is skipped here.
    unschedule(kFrameTimerKey);
    if (_touchListener) getEventDispatcher()->removeListener(_touchListener.get());
}

bool DecorationWidget::initWithFile(const std::string& file) {
    if (!Widget::init()) return false;

    _image = engine::ImageView::create(file);
    if (!_image) return false;
    addChild(_image);

    _frame = engine::ImageView::create("frame.png");
    if (!_frame) return false;
    const engine::Size picture = _image->getContentSize();
    const engine::Size frame = _frame->getContentSize();
    // The larger ratio makes the frame cover the picture in both directions. A 200 x 100 picture
    // with a 100 x 100 frame gives max(2, 1) + 0.4 = 2.4.
    _frame->setScale(std::max(picture.width / frame.width, picture.height / frame.height) + kFrameMargin);
    addChild(_frame);
    // Half the diagonal of the scaled frame. It serves as the unit of the scale gesture: a finger
    // this far from the centre means scale 1.
    _cornerDistance =
        engine::Vec2(frame.width * _frame->getScale() / 2, frame.height * _frame->getScale() / 2).length();

    _scaleButton = engine::ImageView::create("btn_scale.png");
    _deleteButton = engine::ImageView::create("btn_delete.png");
    if (!_scaleButton || !_deleteButton) return false;
    // Button positions are in the frame's unscaled space, so the buttons follow its corners
    // whatever scale it was given above.
    _scaleButton->setPosition(frame.width, 0);
    _frame->addChild(_scaleButton);
    _deleteButton->setPosition(0, frame.height);
    _frame->addChild(_deleteButton);

    _touchListener.reset(engine::TouchListener::create());
    using namespace std::placeholders;
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = std::bind(&DecorationWidget::onTouchBegan, this, _1, _2);
    _touchListener->onTouchMoved = std::bind(&DecorationWidget::onTouchMoved, this, _1, _2);
    _touchListener->onTouchEnded = std::bind(&DecorationWidget::onTouchEnded, this, _1, _2);
    _touchListener->onTouchCancelled = std::bind(&DecorationWidget::onTouchCancelled, this, _1, _2);
    getEventDispatcher()->addFixedPriorityListener(_touchListener.get(), touchPriority);
    // The listener above has already taken the current value, so the first sticker gets 5000 and
    // the second 4999.
    if (touchPriority > kLastTouchPriority) --touchPriority;

    schedule([this](float deltaSeconds) { hideFrameTimer(deltaSeconds); }, kFrameTimerKey, kFrameTimerSeconds);
    _moveBoundingBox = engine::Rect(engine::Vec2::ZERO, engine::SceneManager::getInstance()->getWindowSize());

    // The sparkles are optional: when they cannot be made, the sticker is still complete.
    if (engine::ParticleSystem* sparkles = engine::ParticleSystem::create("choosedecoration.plist")) {
        sparkles->setAutoRemoveOnFinish(true);
        sparkles->setPosition(_frame->getPosition());
        addChild(sparkles, kSparklesZOrder);
    }
    return true;
}

void DecorationWidget::setMoveBoundingBox(const engine::Rect& box) { _moveBoundingBox = box; }

engine::Size DecorationWidget::getSize() const { return _image->getContentSize(); }

void DecorationWidget::setDeleteCallback(const Callback& callback) { _deleteCallback = callback; }

void DecorationWidget::setSelectCallback(const Callback& callback) { _selectCallback = callback; }

// Hiding also clears the idle count, so a frame shown again gets its full time before the timer
// hides it.
void DecorationWidget::setFrameVisible(bool visible) {
    _frame->setVisible(visible);
    _frameHidden = !visible;
    if (!visible) _idleTicks = 0;
}

void DecorationWidget::hideFrameTimer(float) {
    if (_frameHidden) return;
    ++_idleTicks;
    // With the count at 0 after a touch, the first tick makes it 1 and the second makes it 2,
    // which hides the frame. The touch falls somewhere between two ticks, hence a wait of one to
    // two seconds.
    if (_idleTicks % 2 == 0 && _frame->isVisible()) setFrameVisible(false);
}

bool DecorationWidget::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_enable) return false;
    _idleTicks = 0;
    // With the frame hidden only the picture reacts. The same touch that brings the frame back can
    // go on to drag the sticker.
    if (!_frame->isVisible()) {
        if (!isTouchOn(touch, _image)) return false;
        setFrameVisible(true);
        if (_selectCallback) _selectCallback();
        _dragging = true;
        return true;
    }
    // The buttons sit on the frame's corners and overlap its box, so they are tested before the
    // frame; otherwise a press there would start a drag.
    if (isTouchOn(touch, _scaleButton)) {
        _scaling = true;
        _scaleButton->setColor(engine::Rgb::GRAY);
        _startRotation = getRotation();
        return true;
    }
    if (isTouchOn(touch, _deleteButton)) {
        _deleteButton->setColor(engine::Rgb::GRAY);
        return true;
    }
    if (isTouchOn(touch, _frame)) {
        _dragging = true;
        return true;
    }
    // A touch beside the sticker deselects it, and returning false leaves that touch to the other
    // listeners.
    setFrameVisible(false);
    return false;
}

void DecorationWidget::onTouchMoved(engine::Touch* touch, engine::Event*) {
    _idleTicks = 0;
    // The frame can go while a finger is down, through the timer or a caller; later moves of that
    // touch then change nothing.
    if (!_frame->isVisible()) return;
    const engine::Vec2 location = toParentSpace(touch->getLocation());
    if (_scaling) {
        const engine::Vec2 centre = getPosition();
        // Measured in the parent's space, so the sticker's own changing scale does not feed back
        // into the result. With a corner distance of 150, a finger 180 from the centre gives 1.2,
        // and one at 300 gives 2, cut to 1.5.
        setScale(std::clamp(location.distance(centre) / _cornerDistance, kMinScale, kMaxScale));
        // The angle is taken from where the touch began and added to the rotation saved then, so
        // rounding does not pile up from move to move.
        const engine::Vec2 start = toParentSpace(touch->getStartLocation());
        // Rotation is clockwise, the finger's angle counter-clockwise: the sticker turns with it.
        setRotation(_startRotation - (start - centre).getAngle(location - centre) * kDegreesPerRadian);
    } else if (_dragging) {
        const engine::Vec2 next = getPosition() + (location - toParentSpace(touch->getPreviousLocation()));
        // A step is taken whole or not at all. With a right edge at 480, a sticker at 478 asked to
        // move by 5 stays at 478.
        if (_moveBoundingBox.containsPoint(next)) setPosition(next);
    } else {
        _deleteButton->setColor(isTouchOn(touch, _deleteButton) ? engine::Rgb::GRAY : engine::Rgb::WHITE);
    }
}

void DecorationWidget::onTouchEnded(engine::Touch* touch, engine::Event*) {
    _scaleButton->setColor(engine::Rgb::WHITE);
    _scaling = false;
    _dragging = false;
    // This comes last because deleteSelf may release the final reference; no member may be used
    // after it.
    if (isTouchOn(touch, _deleteButton)) deleteSelf();
}

// Unlike a normal end, a cancel does not look at the delete button, so it cannot remove the
// sticker.
void DecorationWidget::onTouchCancelled(engine::Touch*, engine::Event*) {
    _scaleButton->setColor(engine::Rgb::WHITE);
    _scaling = false;
    _dragging = false;
}

void DecorationWidget::deleteSelf() {
    // The parent may hold the last reference: the sticker stays alive until its handler is done.
    engine::RefPtr<DecorationWidget> keepAlive(this);
    AppManager::getInstance()->playEffect("delete.mp3");
    // The callback runs while the sticker still has its parent and listener, so it can still read
    // the sticker's place in the scene.
    if (_deleteCallback) _deleteCallback();
    getEventDispatcher()->removeListener(_touchListener.get());
    _touchListener.reset();
    removeFromParent();
}

engine::Vec2 DecorationWidget::toParentSpace(const engine::Vec2& worldPoint) const {
    return getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint;
}

// The touch is converted into the node's own space, so the plain box test also holds for a scaled
// or turned node.
bool DecorationWidget::isTouchOn(const engine::Touch* touch, const engine::Node* node) {
    return engine::Rect(engine::Vec2::ZERO, node->getContentSize()).containsPoint(node->convertTouchToNodeSpace(touch));
}
