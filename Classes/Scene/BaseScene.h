#pragma once

#include <new>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
class Event;
class ImageButton;
class Touch;
class TouchListener;
}  // namespace engine

// The layer every scene of the game derives from. It gives each scene the same frame: the
// screen's design offset, a touch listener the scene can switch on to get raw touches through
// four hooks, a busy flag for the scene's own handlers, an idle counter with its hook, and seven
// image buttons in fixed corner slots.
//
// A subclass overrides init() (calling BaseScene::init() first and stopping on false), loads
// images into the slots it uses, makes them visible, gives them touch callbacks and then calls
// refreshButtonsPosition(). Unused slots stay hidden.
class BaseScene : public engine::Layer {
public:
    // A plain scene holding a new, set-up T layer as its only child, handed out for deferred
    // release; null when the layer's set-up fails. There are no physics worlds: true asserts
    // and gives a plain scene too.
    template <typename T>
    static engine::Scene* createScene(bool physics);
    // Two-phase creation: a new T whose init() has run, handed out for deferred release; null
    // when init() returns false, the half-made layer having stopped what it and its children
    // started (a turning sun, a blinking tree) and gone.
    template <typename T>
    static T* create();

    ~BaseScene() override;

    // The set-up: the event layer at z 100 with the scene's listener (off), the design offset, the
    // seven hidden buttons at z 20 and the 1.0 s idle timer. False when the layer's own set-up fails.
    bool init() override;
    // The entry transition is over; nothing of its own here, so overrides call it first.
    void onEntryTransitionFinished() override;

    // Where the 640 x 960 design area starts on this screen, read once at set-up; a scene adds it
    // to every design point it places itself.
    virtual float getDesignOffsetX() const { return _designOffsetX; }
    virtual float getDesignOffsetY() const { return _designOffsetY; }
    // Runs at every sixth second without a touch reaching the scene's listener; empty here.
    virtual void fiveScondsNoAction();
    // The idle timer's tick, every 1.0 s while the scene runs.
    virtual void timerUpdate(float secondsSinceLastTick);
    // Raw touches, while the listener is on. Began decides whether the scene claims the touch
    // (true here); the others are empty here.
    virtual bool dispatchTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void dispatchTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void dispatchTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void dispatchTouchCancelled(engine::Touch* touch, engine::Event* event);

    // The listener's handlers: began and moved reset the idle counter, then every phase goes to
    // its dispatch hook.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Places the seven buttons in their corners by their current sizes, each keeping its distance
    // to its own screen edges; call it after loading the slots' images.
    void refreshButtonsPosition();
    // True registers the scene's listener in the event layer's place in the scene graph; false
    // takes it out again (the scene keeps it). It starts off; switch it on only while it is off.
    void setTouchEnable(bool on);
    // Whether the scene's listener is on.
    bool isTouchEnabled() const;
    // Whether a handler's animation or scene change is under way (the busy flag).
    bool isBusy() const { return _isBusy; }

protected:
    BaseScene() = default;

    float _designOffsetX = 0.0f;
    float _designOffsetY = 0.0f;
    engine::TouchListener* _touchListener = nullptr;
    engine::Layer* _eventDispatchLayer = nullptr;
    // Set by a handler that starts an animation or a scene change, cleared by its last step;
    // handlers return at once while it is set. The base never reads it.
    bool _isBusy = false;
    int _idleSeconds = 0;
    engine::ImageButton* _topLeftButton = nullptr;
    engine::ImageButton* _topLeftButton2 = nullptr;
    engine::ImageButton* _topRightButton = nullptr;
    engine::ImageButton* _topRightButton2 = nullptr;
    engine::ImageButton* _bottomLeftButton = nullptr;
    engine::ImageButton* _bottomLeftButton2 = nullptr;
    engine::ImageButton* _bottomRightButton = nullptr;
};

template <typename T>
engine::Scene* BaseScene::createScene(bool physics) {
    ENGINE_ASSERT(!physics, "Scenes with a physics world are not supported; a plain scene is made");
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    T* layer = create<T>();
    if (!layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

template <typename T>
T* BaseScene::create() {
    return engine::createAutoreleased(new (std::nothrow) T(), [](T* layer) { return layer->init(); });
}
