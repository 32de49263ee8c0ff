#pragma once

#include "Scene/BaseScene.h"

class IcePopFreezer;
class IcePopMould;
namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine

// The ice pop's freezing step: the filled mould stands on the table beside the freezer. The
// player opens the door, drags the mould in and shuts the door; the freezer slides aside and a
// bar fills for 8 s to the freezing sound while frost grows on the door. Then the door opens by
// itself, the mould vanishes and the finished pop grows over a dark veil; its picture is kept for
// the decoration step and next comes up.
class IcePopFroozen : public BaseScene {
public:
    // The table, the freezer and the filled mould slide in; a hand then points at the door.
    bool init() override;
    // Any touch takes the pointing hand away; the scene itself claims no touch.
    bool dispatchTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    // Where the mould is on its way into the freezer.
    enum class MouldPlace {
        OnTable,    // it can be dragged while the door is open
        GoingIn,    // dropped on the freezer, gliding into it
        InFreezer,  // in the compartment: shutting the door freezes it
        Freezing,   // frozen or freezing: nothing more to do with it
    };

    // Every finished door move: open, the mould on the table can be dragged; shut, a mould in the
    // freezer freezes, and the mould cannot be dragged.
    void onDoorMoved(bool opened);
    // The mould dropped on the freezer glides in and goes into the compartment.
    void onMouldDropped();
    // The freezer slides aside and the bar fills for 8 s; then the pop comes out.
    void startFreezing();
    // The bar is full: the door opens by itself, the mould vanishes and the pop grows.
    void showIcePop();
    // A pulsing hand at that design point, named so that the next touch removes it.
    void showHint(const engine::Vec2& designPoint);
    // Lets the player drag the mould or not.
    void setMouldDraggable(bool draggable);

    IcePopFreezer* _freezer = nullptr;
    IcePopMould* _mould = nullptr;
    engine::Node* _progressBar = nullptr;
    engine::ProgressTimer* _progressTimer = nullptr;
    MouldPlace _mouldPlace = MouldPlace::OnTable;
};
