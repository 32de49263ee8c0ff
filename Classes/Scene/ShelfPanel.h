#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {
class ListView;
class Node;
class Widget;
}  // namespace engine

// The panel that the slushy's flavours and the sandwich's ice-cream blocks are picked from: a
// board with a vertical list of eight shelves behind a frame, three items a shelf. It waits above
// the top edge and drops to the middle of the screen; the list runs down to its last shelf and
// back once to show what it holds.
class ShelfPanel {
public:
    ShelfPanel() = delete;

    static constexpr int kShelfCount = 8;
    static constexpr int kItemsPerShelf = 3;
    // The list's name in the panel.
    static constexpr const char* kListName = "listview";

    // A plain node holding the board "slush_bg1.png" (z 1) and the frame "frame_slushy.png" (z 3)
    // at its origin, waiting above the top edge of a `screen`-sized parent; 0.3 s from now it drops
    // to the middle in 0.3 s (an exponential ease in and out). Null when the board is missing.
    static engine::Node* create(const engine::Size& screen);
    // Where a panel waits before it drops in, and where it leaves to: centred across the screen,
    // with the whole board above the top edge.
    static engine::Vec2 waitingPosition(const engine::Node* panel, const engine::Size& screen);

    // The list of shelves, 540 x 490, bouncing, its shelves 155 apart, added to `panel` between
    // the board and the frame and named kListName. Null when it cannot be made.
    static engine::ListView* addList(engine::Node* panel);
    // An empty shelf: a widget of no size, its board "board_slushy.png" hanging below its origin,
    // where its items go in the columns of columnX. Null when it cannot be made.
    static engine::Widget* createShelf();
    // The x of the centre of column `column` (0 to 2) of a shelf for items `itemWidth` wide: the
    // three spread over the list's width with equal gaps at both ends and between them.
    static float columnX(int column, float itemWidth);
};
