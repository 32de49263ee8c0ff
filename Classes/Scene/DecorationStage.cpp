/*
 * Builds the stage descriptions that DecorationScene walks through. Each factory starts from the
 * same helper, which sets the kind, the tile count and the icon names, and then fills in the
 * fields its own kind needs. The others keep their defaults, where an empty function or a null
 * pointer means there is nothing to do. File names are put together from a prefix and an item
 * number when asked for.
 */
#include "Scene/DecorationStage.h"

#include <utility>

#include "Scene/SceneParts.h"

namespace {

// Items count from 1, so icons and pictures are needed for the numbers 1 to 20.
constexpr int kWallpaperCount = 20;

// A stage of `kind` showing `itemCount` tiles with those icons.
DecorationStage tiles(DecorationStage::Kind kind, int itemCount, std::string iconPrefix, std::string iconSuffix) {
    DecorationStage stage;
    stage.kind = kind;
    stage.itemCount = itemCount;
    stage.iconPrefix = std::move(iconPrefix);
    stage.iconSuffix = std::move(iconSuffix);
    return stage;
}

}  // namespace

DecorationStage DecorationStage::own(int itemCount, std::string iconPrefix, std::string iconSuffix, Choose choose,
                                     std::function<void()> reset, std::function<bool()> isChanged, Choose tileMade) {
    DecorationStage stage = tiles(Kind::Own, itemCount, std::move(iconPrefix), std::move(iconSuffix));
    // filePrefix stays empty here, because the frame asks no stage of this kind for a picked file.
    stage.choose = std::move(choose);
    stage.reset = std::move(reset);
    stage.isChanged = std::move(isChanged);
    stage.tileMade = std::move(tileMade);
    return stage;
}

DecorationStage DecorationStage::sticker(int itemCount, std::string iconPrefix, std::string iconSuffix,
                                         std::string filePrefix, std::function<engine::Vec2()> placeAt, int zOrder) {
    DecorationStage stage = tiles(Kind::Sticker, itemCount, std::move(iconPrefix), std::move(iconSuffix));
    stage.filePrefix = std::move(filePrefix);
    stage.placeAt = std::move(placeAt);
    stage.stickerZOrder = zOrder;
    return stage;
}

DecorationStage DecorationStage::flyingItem(int itemCount, std::string iconPrefix, std::string iconSuffix,
                                            std::string filePrefix, StoredIndex index,
                                            std::function<engine::Vec2()> targetInWorld,
                                            std::function<void(const std::string&)> apply) {
    DecorationStage stage = tiles(Kind::FlyingItem, itemCount, std::move(iconPrefix), std::move(iconSuffix));
    stage.filePrefix = std::move(filePrefix);
    stage.index = std::move(index);
    stage.targetInWorld = std::move(targetInWorld);
    stage.apply = std::move(apply);
    return stage;
}

DecorationStage DecorationStage::wallpaper(StoredIndex index, engine::Node* floor) {
    DecorationStage stage = tiles(Kind::Wallpaper, kWallpaperCount, "wallpaper", "_icon.png");
    stage.filePrefix = "wallpaper";
    stage.index = std::move(index);
    // Borrowed and possibly null: the frame tests it before use, and the node has to live as long
    // as the stage.
    stage.floor = floor;
    return stage;
}

std::string DecorationStage::iconFile(int item) const { return SceneParts::numberedFile(iconPrefix, item, iconSuffix); }

// Item 7 of the wallpaper stage gives "wallpaper7.png", next to its icon "wallpaper7_icon.png".
std::string DecorationStage::pickedFile(int item) const { return SceneParts::numberedFile(filePrefix, item, ".png"); }
