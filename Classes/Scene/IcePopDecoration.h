#pragma once

#include "Scene/DecorationScene.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

namespace engine {
class Event;
class ImageButton;
class Sprite;
class Touch;
}  // namespace engine

class ScribblePatternNode;

// The last step of the ice pop: the frozen pop is decorated in four stages. 1: sauce, painted with
// a finger one band of the mould at a time; 2: toppings, placed as stickers; 3: a stick, flown in
// under the pop; 4: a wallpaper. The last next captures the pop with its sauce, mould outline
// and toppings (no stick, no background) for the eating screen, which puts the chosen stick and
// wallpaper back.
class IcePopDecoration : public DecorationScene {
public:
    // The pop from the freezer (AppManager's snapshot) on the table under the animated outdoor
    // backdrop, its painting canvas, stick 1 and wallpaper 1 stored, and the sauce stage.
    bool init() override;

    // The pop on its stick with its mould outline and its painting canvas over it; once, from init.
    void setupScribble();

    // The four stages, each entered as DecorationScene::showStage says.
    void showSauceDecoration();
    void showToppingDecoration();
    void showStickDecoration();
    void showWallpaperDecoration();

    // A stroke of sauce: claimed only in the sauce stage once a sauce is chosen, also where it
    // starts off the pop; it paints the band of the first pop pixel it reaches, in that band alone.
    bool dispatchTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void dispatchTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void dispatchTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void dispatchTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    // Tile `item` of the sauce stage: later paint takes that sauce, and its tile the mark.
    void chooseSauce(int item, engine::ImageButton* tile);
    // Puts the chosen-sauce mark on that tile.
    void markSauceTile(engine::ImageButton* tile);
    // Picks the band under the world point for the stroke, when there is one there; true then.
    bool pickBandAt(const engine::Vec2& worldPoint);

    // The pop being decorated: a sprite on the snapshot's texture.
    engine::Sprite* _icePopSprite = nullptr;
    // The stick under the pop; left out of the capture.
    engine::Sprite* _stickSprite = nullptr;
    // The sauce canvas over the pop.
    ScribblePatternNode* _scribbleNode = nullptr;
    // The pop's region map, read under the finger.
    engine::RefPtr<engine::Image> _maskImage;
    // The mark on the chosen sauce's tile, kept while the tiles come and go with the stages.
    engine::RefPtr<engine::Sprite> _selectedMark;
    // The table; it hides under a chosen wallpaper other than the first.
    engine::Sprite* _tableSprite = nullptr;
    // The stroke under way paints.
    bool _isPainting = false;
    // Sauce was painted since the set-up or the last reset of the sauce stage.
    bool _isSaucePainted = false;
    // The chosen sauce, 1 to 20; -1 before the first choice.
    int _sauceIndex = -1;
    // The stroke under way has picked its band.
    bool _isColorPicked = false;
};
