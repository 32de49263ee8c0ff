#pragma once

#include "Scene/BaseScene.h"

namespace engine {
class ListView;
class Sprite;
}  // namespace engine

class IcePopFlavorBowl;
class IcePopFlavorButton;

// The second step of the ice pop: the player picks two fruits out of twenty. An intro board
// asks for two flavours; the board drops in, the first rows of fruit buttons fly into the list,
// which scrolls down and back up once, and the hint grows. A chosen fruit's icon drops from its
// button into a bowl sliding under it; the first bowl parks on the left, the second on the right,
// and then both move to the middle over a dark mask: next and reset come out. The fruits are
// kept in AppManager for the later steps; reset, after a question, empties the bowls.
class IcePopChooseFlavor : public BaseScene {
public:
    ~IcePopChooseFlavor() override;

    // The pieces and their entrance; the fruits can be chosen from about 7.2 s.
    bool init() override;

    // Makes the two bowls the first time; then puts both off the left edge, empty, and gives
    // back the buttons of the fruits they held their unselected look.
    void setupBowl();
    // The falling icon's step, every 1/60 s: it drops 25 t^2 points, t being the seconds it has
    // fallen so far, and lands in its bowl on the first step that brings it to the bowl or below.
    void flavorSpritePostionUpdate(float dt);

protected:
    // The intro board over a mask that blocks every touch until it has gone.
    void showIntroBoard();
    // A touch has ended on fruit `flavor`'s button in column `column`: its icon starts falling
    // into the next bowl.
    void chooseFlavor(IcePopFlavorButton* button, int column, int flavor);
    // The first fruit is in its bowl, parked on the left: the hint asks for the second.
    void firstFlavorDone();
    // The second fruit is in: the bowls move to the middle over the mask; next and reset come out.
    void bothFlavorsDone();
    // Yes to the reset question: the bowls leave and come back empty, and the hint asks for the
    // first fruit again.
    void resetFlavors();

    engine::Sprite* _hintSprite = nullptr;
    // The icon falling into a bowl; none when nothing falls.
    engine::Sprite* _fallingSprite = nullptr;
    float _fallTime = 0.0f;
    engine::ListView* _listView = nullptr;
    IcePopFlavorBowl* _flavorBowl1 = nullptr;
    IcePopFlavorBowl* _flavorBowl2 = nullptr;
    // The bowl the falling icon is heading for.
    IcePopFlavorBowl* _targetBowl = nullptr;
    bool _firstFlavorChosen = false;
    // Both bowls are filled: the fruit buttons are refused.
    bool _bothFlavorsChosen = false;
};
