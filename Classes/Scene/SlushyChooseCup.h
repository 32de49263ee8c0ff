#pragma once

#include <string>

#include "Scene/BaseScene.h"

namespace engine {
class ImageButton;
class ListView;
class Sprite;
}  // namespace engine

// The first step of the slushy: the player picks one of twenty cups from a sliding row. The
// table rises, the board drops in, the cups pop into the row one after another while it slides
// along once to show there are more; a chosen cup flies from its button onto the table and is
// kept in AppManager for the later steps. Next comes out at the first landing.
class SlushyChooseCup : public BaseScene {
public:
    // The pieces and their entrance; the cups can be chosen at once. Starts the music of the
    // treat flows.
    bool init() override;

protected:
    // Cup `cupNumber`'s button has popped into the row: the first six say so, and all sparkle.
    void popCup(int cupNumber, engine::ImageButton* button);
    // A touch ended on cup `cupNumber`'s button: a copy of it flies onto the table, replacing the
    // cup there. Nothing while a cup flies, or for the cup already on the table.
    void chooseCup(int cupNumber, engine::ImageButton* button, const std::string& picture);
    // The chosen cup stands on the table.
    void landCup();

    // The row of the twenty cup buttons.
    engine::ListView* _listView = nullptr;
    // The button of the cup on the table; null until the first choice.
    engine::ImageButton* _selectedCupButton = nullptr;
    // The cup standing on the table (or flying there); null until the first choice.
    engine::Sprite* _chosenCupSprite = nullptr;
};
