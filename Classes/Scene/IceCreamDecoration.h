#pragma once

#include "Scene/DecorationScene.h"

namespace engine {
class Sprite;
}

class IceCreamSandwich;

// The last step of the sandwich: the peeled sandwich is decorated in three stages, a sprinkle on
// top, tops placed as stickers, and a wallpaper; the last next captures the 500 x 500 square
// around the sandwich and serves it on the eating screen.
class IceCreamDecoration : public DecorationScene {
public:
    // The desk, the sandwich of the chosen cookie and cream without its skin, and the first stage.
    bool init() override;

    // Stage 1: the sprinkles.
    void showSprinkleDecoration();
    // Stage 2: the tops, placed as stickers.
    void showTopDecoration();
    // Stage 3: the wallpapers.
    void showWallpaperDecoration();

protected:
    // A sprinkle tile was tapped.
    void chooseSprinkle(int sprinkle);
    // Yes to the reset question in the sprinkle stage: sprinkle 1 again.
    void resetSprinkle();

    // The floor under the scene's own backdrop.
    engine::Sprite* _deskSprite = nullptr;
    // The chosen sprinkle, 1 to 20. The sandwich starts without one, yet 1 counts as unchanged.
    int _sprinkleIndex = 1;
    // The sandwich being decorated, in the decoration layer.
    IceCreamSandwich* _iceCreamSandwich = nullptr;
};
