#pragma once

#include "Scene/BaseScene.h"
#include "engine/events/Acceleration.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class IcePopMould;

// The ice pop's pouring step: the two juices stand in cups beside the chosen mould, and the
// player pours four layers, cup 1, cup 2, cup 1, cup 2, by tilting the device towards the mould
// or by tapping the cup. Each pour lasts 5 s and raises one layer; after the fourth the stick
// drops in and next leads to the freezer.
class IcePopMixJuice : public BaseScene {
public:
    // The table, the mould and the two cups slide in; then cup 1 waits for its pour.
    bool init() override;

    // One tilt sample for the waiting cup: it leans towards the mould as the device does (its
    // juice staying level), stands upright when the device leans the other way, and pours past
    // 0.52 g. Nothing for a cup without its clipping.
    void accelerationUpdate(const engine::Acceleration& acceleration, engine::Node* cup, bool isRightCup);
    // Pours layer `layer` from the cup: the stream falls into the mould with its sound, the layer
    // rises for 5 s, then the cup turns back and the next cup waits, or the mould is finished.
    void makeIcePop(engine::Node* cup, int layer, bool leftStream);
    // The swinging tilt hint at `position`, leaning right over cup 2, left over cup 1.
    void showAccelerationGuide(const engine::Vec2& position, bool right);
    // Takes the tilt hint away; the next one is made afresh.
    void removeAccelerationGuide();

protected:
    // A cup of juice of `flavour` (its tag), tilting, clipping its juice and taking taps.
    engine::Node* createJuiceCup(int flavour, bool isLeftCup);
    // The cup waits for its pour: its hint swings and its tilt samples come in.
    void offerPour(engine::Node* cup, bool isRightCup);
    // A tap on a cup pours it when it is the waiting one.
    void onCupTapped(engine::Node* cup, bool isRightCup);
    // The waiting cup stops listening, turns to pouring and pours the current layer.
    void startPour(engine::Node* cup, bool isRightCup);
    // The pour is over: the cup turns back, then the next cup waits or the mould is finished.
    void endPour(engine::Node* cup, int layer, engine::Node* stream);
    // The full mould comes to the middle over a veil, gets its stick, and next shows.
    void finish();

    IcePopMould* _mould = nullptr;
    engine::Node* _juiceCup1 = nullptr;
    engine::Node* _juiceCup2 = nullptr;
    engine::Sprite* _accelerationGuide = nullptr;
    int _pourStep = 1;
};
