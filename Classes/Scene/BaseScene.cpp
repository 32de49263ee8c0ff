/*
 * Gives a scene its common frame and keeps it working while the scene lives. init() builds the
 * event layer, the listener, the hidden buttons and a one-second timer, in an order that later
 * steps rely on. When the listener is on, a touch passes through an on-handler, where began and
 * moved clear the idle count, and then through the matching dispatch hook. The timer raises the
 * same count and calls the idle hook at every sixth step. The scene holds its own reference on the
 * listener from init() to the destructor, so switching it off does not lose it.
 */
#include "Scene/BaseScene.h"

#include "App/ZoVisibleRect.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ImageButton.h"

namespace {

constexpr int kEventLayerZOrder = 100;
constexpr int kButtonZOrder = 20;
constexpr float kIdleTickSeconds = 1.0f;
constexpr int kIdleHookEveryTicks = 6;
constexpr const char* kIdleTimerKey = "timerUpdate";

}  // namespace

BaseScene::~BaseScene() {
    // Null when init() stopped before the listener was made. The listener's handlers hold a plain
    // pointer to this scene, so it is taken out of the dispatcher before the scene's reference
    // goes.
    if (_touchListener) {
        getEventDispatcher()->removeListener(_touchListener);
        _touchListener->release();
    }
    // Lets go of the pictures nothing shows any more, such as those of a scene closed before. This
    // scene's own children still hold theirs here; those go when a later scene closes.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool BaseScene::init() {
    if (!Layer::init()) return false;

    _eventDispatchLayer = engine::Layer::create();
    if (!_eventDispatchLayer) return false;
    addChild(_eventDispatchLayer, kEventLayerZOrder);

    _touchListener = engine::TouchListener::create();
    if (!_touchListener) return false;
    // Touches claimed here still go on to the buttons; a swallowing listener on the layer above
    // them would keep them from being pressed.
    _touchListener->setSwallowTouches(false);
    // Through the virtual handlers, so that a scene's overrides apply.
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    // This reference keeps the listener alive while it is off and the dispatcher does not hold it;
    // the destructor gives it back.
    _touchListener->retain();
    // Comes after both the event layer and the listener are made, since setTouchEnable asserts
    // that neither is null.
    setTouchEnable(false);

    const engine::Vec2 designOffset = namespaceZo::ZoVisibleRect::getDesignOffset();
    _designOffsetX = designOffset.x;
    _designOffsetY = designOffset.y;

    // Each slot is filled only after its button is a child of the scene. If a creation fails, that
    // slot and the later ones stay null and init() returns false.
    for (engine::ImageButton** slot : {&_topLeftButton, &_topLeftButton2, &_topRightButton, &_topRightButton2,
                                       &_bottomLeftButton, &_bottomLeftButton2, &_bottomRightButton}) {
        engine::ImageButton* button = engine::ImageButton::create();
        if (!button) return false;
        button->setVisible(false);
        addChild(button, kButtonZOrder);
        *slot = button;
    }

    schedule([this](float seconds) { timerUpdate(seconds); }, kIdleTimerKey, kIdleTickSeconds);
    return true;
}

void BaseScene::onEntryTransitionFinished() { Layer::onEntryTransitionFinished(); }

void BaseScene::fiveScondsNoAction() {}

// The hook runs at counts 6, 12, 18 and so on. A touch clears the count but does not restart the
// timer, so the hook can come a little early: after a touch 0.3 s before a tick, the sixth tick
// falls 5.3 s later.
void BaseScene::timerUpdate(float /*secondsSinceLastTick*/) {
    ++_idleSeconds;
    if (_idleSeconds % kIdleHookEveryTicks == 0) fiveScondsNoAction();
}

bool BaseScene::dispatchTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return true; }

void BaseScene::dispatchTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void BaseScene::dispatchTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void BaseScene::dispatchTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

bool BaseScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    _idleSeconds = 0;
    return dispatchTouchBegan(touch, event);
}

void BaseScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    _idleSeconds = 0;
    dispatchTouchMoved(touch, event);
}

// Ended and cancelled leave the idle count alone, so it runs from the last began or moved.
void BaseScene::onTouchEnded(engine::Touch* touch, engine::Event* event) { dispatchTouchEnded(touch, event); }

void BaseScene::onTouchCancelled(engine::Touch* touch, engine::Event* event) { dispatchTouchCancelled(touch, event); }

void BaseScene::refreshButtonsPosition() {
    using namespaceZo::ZoVisibleRect;
    // The slots are used without a null check, so init() must have succeeded. Sizes are read
    // afresh at each call; after a picture changes, the buttons need another call.
    const engine::Size s0 = _topLeftButton->getContentSize();
    const engine::Size s2 = _topRightButton->getContentSize();
    const engine::Size s3 = _topRightButton2->getContentSize();
    const engine::Size s4 = _bottomLeftButton->getContentSize();
    const engine::Size s5 = _bottomLeftButton2->getContentSize();
    const engine::Size s6 = _bottomRightButton->getContentSize();

    // 20 units from each edge; the second top button of a corner sits 20 below the first, measured
    // by the first one's size. The bottom row keeps fixed heights above the bottom edge.
    ZoVisibleRect::setPosition(_topLeftButton, s0.width / 2 + 20, 940 - s0.height / 2, true, false, true, false);
    // With a first button 100 x 80, it spans y 860 to 940 and this one is centred at 960 - 80 - 40
    // - 40 = 800. If it is 80 high too, its top is at 840, 20 below the first. The four flags
    // stand for top, bottom, left and right, the edges to keep to.
    ZoVisibleRect::setPosition(_topLeftButton2, s0.width / 2 + 20, 960 - s0.height - 20 - 20 - s0.height / 2, true,
                               false, true, false);
    ZoVisibleRect::setPosition(_topRightButton, 620 - s2.width / 2, 940 - s2.height / 2, true, false, false, true);
    // The x comes from this button's own width, so both right-hand buttons end at 620; on the
    // left, the two share a centre line instead.
    ZoVisibleRect::setPosition(_topRightButton2, 620 - s3.width / 2, 960 - s2.height - 20 - 20 - s2.height / 2, true,
                               false, false, true);
    ZoVisibleRect::setPosition(_bottomLeftButton, s4.width / 2 + 20, 163, false, true, true, false);
    ZoVisibleRect::setPosition(_bottomLeftButton2, s5.width / 2 + 20, 70, false, true, true, false);
    ZoVisibleRect::setPosition(_bottomRightButton, 620 - s6.width / 2, 163, false, true, false, true);
}

// Asks the listener itself, so there is no separate flag that could fall out of step with the
// dispatcher.
bool BaseScene::isTouchEnabled() const { return _touchListener && _touchListener->isRegistered(); }

void BaseScene::setTouchEnable(bool on) {
    ENGINE_ASSERT(_touchListener != nullptr, "Eventlistener must not be null!");
    ENGINE_ASSERT(_eventDispatchLayer != nullptr, "Event dispatch layer must not be null!");
    if (!_touchListener) return;
    if (!on) {
        getEventDispatcher()->removeListener(_touchListener);
    } else if (_eventDispatchLayer) {
        getEventDispatcher()->addSceneGraphListener(_touchListener, _eventDispatchLayer);
    }
}
