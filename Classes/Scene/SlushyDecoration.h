#pragma once

#include "Scene/DecorationScene.h"

namespace engine {
class Sprite;
}

class SlushyCup;

// The last step of the slushy: the filled cup is decorated in three stages. 1: stickers placed on
// and around the cup; 2: a straw, flown into the cup; 3: a wallpaper. The last next captures the
// stickers alone (the cup is left out) and a snapshot of the slush for the eating screen, which
// builds the cup, lid and chosen straw again and lets the player drink the slush.
class SlushyDecoration : public DecorationScene {
public:
    // The cup with the filling step's slush and straw 1 on the table, in front of the slushy
    // room's backdrop; straw 1 and wallpaper 1 stored; the sticker stage.
    bool init() override;

    // The three stages, each entered as DecorationScene::showStage says.
    void showStickerDecoration();
    void showStrawDecoration();
    void showWallpaperDecoration();

protected:
    // The last next's picture of the stickers goes to AppManager, and with it a new snapshot of
    // the cup's slush for the drink.
    void storeCapture(engine::Sprite* stickers);

    // The cup being decorated, in the decoration layer.
    SlushyCup* _slushyCup = nullptr;
    // The floor; it hides under a chosen wallpaper other than the first.
    engine::Sprite* _floorSprite = nullptr;
};
