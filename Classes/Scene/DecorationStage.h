#pragma once

#include <functional>
#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class ImageButton;
class Node;
}  // namespace engine

// One stage of a decoration scene, as data: the tiles its list shows and what a tile, a
// confirmed reset and the stage's entry do. A decoration scene lists its stages in order and the
// frame (DecorationScene) walks them with back and next. Made by one of the four factories, one
// per kind; each kind reads only the fields its factory fills.
struct DecorationStage {
    enum class Kind {
        Own,         // the scene's own handling: a sauce, a sprinkle
        Sticker,     // each tile places a sticker on the treat
        FlyingItem,  // each tile flies a picture onto the treat and stores its index
        Wallpaper,   // each tile shows a wallpaper behind everything and stores its index
    };

    // A choice kept in AppManager, 1-based, 1 being the picture the scene starts with.
    struct StoredIndex {
        std::function<int()> get;
        std::function<void(int)> set;
    };

    // A tile was tapped: its item, 1-based, and its button.
    using Choose = std::function<void(int item, engine::ImageButton* tile)>;

    // A stage the scene handles itself. `choose` runs for a tapped tile (after the frame's
    // "add.mp3"), `reset` for a confirmed reset (after the frame has hidden reset), `isChanged`
    // decides whether reset shows when the stage is entered, and `tileMade`, when set, runs for
    // each new tile of the stage's list.
    static DecorationStage own(int itemCount, std::string iconPrefix, std::string iconSuffix, Choose choose,
                               std::function<void()> reset, std::function<bool()> isChanged,
                               Choose tileMade = {});
    // A sticker stage: tile i places a sticker of filePrefix + i + ".png" at `placeAt()` (in the
    // decoration layer), at `zOrder` there, free to move where the capture keeps all of it.
    static DecorationStage sticker(int itemCount, std::string iconPrefix, std::string iconSuffix,
                                   std::string filePrefix, std::function<engine::Vec2()> placeAt, int zOrder);
    // A flying-item stage: tile i stores i in `index`, flies filePrefix + i + ".png" in from the
    // left to `targetInWorld()` and then hands that file to `apply`. Reset stores 1 and applies
    // the first picture.
    static DecorationStage flyingItem(int itemCount, std::string iconPrefix, std::string iconSuffix,
                                      std::string filePrefix, StoredIndex index,
                                      std::function<engine::Vec2()> targetInWorld,
                                      std::function<void(const std::string& file)> apply);
    // The wallpaper stage, the last of every decoration scene: 20 wallpapers, the chosen one kept
    // in `index`. `floor` shows under the scene's own backdrop and wallpaper 1, and hides under
    // any other chosen wallpaper.
    static DecorationStage wallpaper(StoredIndex index, engine::Node* floor);

    // The icon of tile `item`: iconPrefix + item + iconSuffix.
    std::string iconFile(int item) const;
    // The picture that tile `item` puts on the treat: filePrefix + item + ".png".
    std::string pickedFile(int item) const;

    Kind kind = Kind::Own;
    int itemCount = 0;
    std::string iconPrefix;
    std::string iconSuffix;
    // Sticker, FlyingItem, Wallpaper.
    std::string filePrefix;
    // Own.
    Choose choose;
    std::function<void()> reset;
    std::function<bool()> isChanged;
    Choose tileMade;
    // Sticker.
    std::function<engine::Vec2()> placeAt;
    int stickerZOrder = 0;
    // FlyingItem, Wallpaper.
    StoredIndex index;
    // FlyingItem.
    std::function<engine::Vec2()> targetInWorld;
    std::function<void(const std::string&)> apply;
    // Wallpaper.
    engine::Node* floor = nullptr;
};
