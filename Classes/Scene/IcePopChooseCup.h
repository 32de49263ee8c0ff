#pragma once

#include "Scene/BaseScene.h"

namespace engine {
class ListView;
class Sprite;
}  // namespace engine

class IcePopCupButton;

// The first step of the ice pop: the player picks one of six moulds. A table rises, the rope over
// the list swings, the row of moulds slides in from the right and the title drops in from the
// left; a chosen mould flies from its button onto the table and is kept in AppManager for the
// later steps. Next comes out at the first choice; until then the moulds flip every sixth second.
class IcePopChooseCup : public BaseScene {
public:
    // The pieces and their entrance; the moulds can be chosen once the title is in (about 2.6 s).
    // Starts the music of the treat flows.
    bool init() override;
    // Until a mould is chosen, the moulds flip one after another, 0.2 s apart.
    void fiveScondsNoAction() override;

protected:
    // The rope has swung: the row slides in, then the title.
    void slideInList();
    // The row is in: the title drops in from the left; then the moulds take touches.
    void slideInTitle();
    // A touch has ended on mould `index`'s button: it flies to the table, replacing the one there.
    void chooseMould(IcePopCupButton* button, int index);
    // The chosen mould stands on the table.
    void landMould(IcePopCupButton* button);

    // The button of the mould on the table; none until the first choice.
    IcePopCupButton* _selectedButton = nullptr;
    // The row of the six mould buttons.
    engine::ListView* _listView = nullptr;
    // The chooser's title; it leaves at the first choice.
    engine::Sprite* _titleSprite = nullptr;
};
