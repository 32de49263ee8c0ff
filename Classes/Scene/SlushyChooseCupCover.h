#pragma once

#include "Scene/BaseScene.h"

namespace engine {
class Node;
}

class CircleScrollView;

// The second step of the slushy: the chosen cup stands on the table, and the twenty lids stand on
// a wheel seen through a window above it. A drag along the ring turns the wheel; a tapped lid
// turns to the top, leaves the wheel and flies down onto the cup, and is kept in AppManager.
// Next comes out at the first landing.
class SlushyChooseCupCover : public BaseScene {
public:
    // The table rising with the chosen cup, the wheel in its window and its opening spin.
    bool init() override;

    // The lid on the cup carries this tag; there is at most one.
    static constexpr int kChosenLidTag = 123;

protected:
    // The table has risen: the chosen cup grows in, then its shadow.
    void showCup();
    // The wheel has turned `item` to the top (null when no lid was tapped): its copy flies onto
    // the cup, replacing the lid there, while the wheel rests.
    void chooseLid(CircleScrollView* wheel, engine::Node* item);
    // The lid is on the cup; the wheel gets its lid back and turns again.
    void landLid(CircleScrollView* wheel, engine::Node* item, engine::Node* lid);
};
