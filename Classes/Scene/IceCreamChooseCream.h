#pragma once

#include "Scene/BaseScene.h"

namespace engine {
class ImageButton;
class ListView;
class Node;
}  // namespace engine

// The second step of the sandwich: the player picks one of 20 ice-cream blocks lying three to a
// shelf in a bouncing list. The panel drops in, the list runs to its end and back to show what it
// holds, and a tapped block gets the "hook" mark and a burst of ice; the choice goes to AppManager
// and next comes out. Blocks can be picked at any time, also during the preview.
class IceCreamChooseCream : public BaseScene {
public:
    // The backdrop and the panel with its eight shelves; the panel drops in from above.
    bool init() override;
    // The preview: the list runs to its end and back, and does not drag for 3.2 s.
    void onEntryTransitionFinished() override;

protected:
    // Appends shelf `shelf` to `list`: its board and the blocks of 0-based indices 3 x shelf to
    // 3 x shelf + 2.
    void addShelf(engine::ListView* list, int shelf);
    // A touch has ended on a block: it takes the mark and becomes the chosen cream.
    void choosePackage(engine::ImageButton* package);

    // The block carrying the "hook" mark; none until the first choice.
    engine::ImageButton* _selectedPackage = nullptr;
    // The board, the list (its child "listview") and the frame over them.
    engine::Node* _packagePanel = nullptr;
};
