#pragma once

#include <functional>
#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class ListView;
class Node;
class Widget;
}  // namespace engine

class IcePopFlavorButton;

// The column of buttons that the flavour and cookie choosers pick from: 20 buttons, three to a
// row, in seven rows of 485 x 195 that overlap by 35, in a 485 x 460 list standing at design
// height 285 across the middle of the scene. The first three rows wait in the scene, unseen and at
// twice their size, show one after another 0.2 s apart, shrink into their places in the list,
// and once the third is in, the list runs to its end and back to show that it scrolls.
class FlavorRowList {
public:
    FlavorRowList() = delete;

    // The board the list stands on: "brand.png" waiting above the top edge of `scene` (z 2), which
    // drops in `dropWaitSeconds` from now, playing `sound`, to rest at design height 415 after
    // 0.3 s (an elastic ease in and out), and "stone.png" (z 3) at its foot. False when the board's
    // picture is missing.
    static bool addBoard(engine::Node* scene, float designOffsetY, float dropWaitSeconds, const std::string& sound);

    // Makes the button of item `item` (1 to 20) for column `column` (0 to 2) of its row; null
    // when it cannot be made.
    using MakeButton = std::function<IcePopFlavorButton*(int item, int column)>;

    // A list button in its frame, in the unselected style: `unselectedIcon`, or `selectedIcon`
    // once chosen; `onChosen` gets the button when a touch ends on it. Null when it cannot be made.
    static IcePopFlavorButton* createButton(const std::string& unselectedIcon, const std::string& selectedIcon,
                                            std::function<void(IcePopFlavorButton*)> onChosen);
    // Builds the list and its rows into `scene` (the list at z 11, the waiting rows at z 10) and
    // returns the list; the first row shows `flyWaitSeconds` from now. Null when a piece cannot
    // be made.
    static engine::ListView* addToScene(engine::Node* scene, float designOffsetY, float flyWaitSeconds,
                                        const MakeButton& makeButton);
    // Where the picture of a chosen button sets off, in world points: the position of the button's
    // list item taken through the item's own space, moved to the button's column and down by the
    // rows below the item.
    static engine::Vec2 pickStart(const engine::ListView* list, const IcePopFlavorButton* button, int column);

private:
    static engine::Widget* createRow(int row, const MakeButton& makeButton);
    static engine::Widget* landRow(engine::Node* scene, engine::ListView* list, engine::Widget* row, int n,
                                   float designOffsetY, float flyWaitSeconds);
};
