#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scene/BaseScene.h"
#include "Scene/DecorationStage.h"
#include "Scene/EatScene.h"
#include "engine/math/Size.h"

namespace engine {
class ImageButton;
class Layer;
class ListView;
class Node;
class Sprite;
}  // namespace engine

class DecorationWidget;
class IcePopBgLayer;

// The last step of every treat: the treat is decorated in stages that back and next walk
// through, each with a panel of tiles sliding up from the bottom edge; reset shows once the stage
// differs from its start and, after a question, resets that stage alone; the last next captures
// the treat and pushes the eating screen, whose back button returns here, in the last stage, to
// capture again.
//
// A decoration scene derives from this frame and gives it its stages and its treat:
//
//   bool SlushyDecoration::init() {
//       if (!BaseScene::init()) return false;
//       if (!initDecorationFrame("bg_slushy.jpg", true)) return false;  // buttons, layers
//       ... the floor sprite and the treat, in _decorationLayer ...
//       startDecorating({DecorationStage::sticker(...), DecorationStage::flyingItem(...),
//                        DecorationStage::wallpaper(...)},
//                       {_slushyCup, {600, 600}, _slushyCup, storeCapture, EatScene::FoodType::Slushy});
//       showStickerDecoration();  // showStage(1)
//       return true;
//   }
//
// Back is _topLeftButton, next _topRightButton and reset _topRightButton2. Back, next and reset
// do nothing while a panel slides (about 0.6 s at each switch) and from the capture until the
// scene shows again; the tiles always act. Placed stickers take touches only in the sticker
// stage.
class DecorationScene : public BaseScene {
public:
    // The treat a decoration scene decorates, and how its last next hands it on.
    struct Treat {
        // The treat in _decorationLayer: the capture, and the move box of every sticker, centre on
        // its position.
        engine::Node* node = nullptr;
        // The area around the treat that the capture keeps, in points; a sticker's whole picture
        // stays inside it.
        engine::Size captureSize;
        // Left out of the capture (the ice pop's stick, the slushy's cup); none when null.
        engine::Node* hiddenInCapture = nullptr;
        // Takes the captured picture, a sprite that the frame holds only until the end of the
        // frame (AppManager's setters keep it).
        std::function<void(engine::Sprite*)> store;
        EatScene::FoodType foodType = EatScene::FoodType::IcePop;
    };

    // The scene shows again (first, or back from the eating screen): back, next and reset listen.
    void onEntryTransitionFinished() override;

    // Slides a new, empty panel of tiles up from the bottom edge in 0.3 s (busy meanwhile).
    void createListView();
    // Slides the panel down below the bottom edge in 0.3 s (busy meanwhile) and then runs `done`
    // (when set); runs it at once when there is no panel yet. The panel stays in the scene.
    void removeListView(const std::function<void()>& done);
    // Lets every placed sticker take touches, or none.
    void setDecorationWidgetEnable(bool enable);

    // Enters stage `stage` (1 to the number of stages): reset shows at once when the stage differs
    // from its start, the stickers listen only in a sticker stage, the old panel slides out and
    // the stage's own slides in, and back shows except in stage 1.
    void showStage(int stage);
    // The stage on show, from 1; 0 before the first.
    int getStage() const { return _stage; }

protected:
    // The first part of the set-up, after BaseScene::init: back (hidden), next (shown) and reset
    // (at scale 0) in their corners, _decorationLayer at z 3 and _bgLayer at z 1 showing
    // `backdrop` (the animated default scene when empty). `resetWithSound` plays "reset.mp3"
    // before the reset question. False when a layer cannot be made.
    bool initDecorationFrame(const std::string& backdrop, bool resetWithSound);
    // The last part of the set-up, before entering stage 1: the stages in order (at least one; the
    // last one is the wallpaper stage) and the treat. Stores 1 as every choice the stages keep in
    // AppManager, matching the pictures the scene starts with.
    void startDecorating(std::vector<DecorationStage> stages, Treat treat);

    // Reset grows to full size in 0.5 s when it is not yet there.
    void revealReset();
    // Reset shrinks away in 0.5 s.
    void hideReset();

    // Holds the treat and the placed stickers; the capture draws it alone.
    engine::Layer* _decorationLayer = nullptr;
    // The scene's own backdrop, or the chosen wallpaper.
    IcePopBgLayer* _bgLayer = nullptr;
    // The tiles of the stage on show, on _listPanel.
    engine::ListView* _listView = nullptr;
    // The panel carrying _listView; a new one at every stage switch, the old one left below the edge.
    engine::Sprite* _listPanel = nullptr;
    // The stage on show, from 1; 0 before the first.
    int _stage = 0;
    // The stickers placed in this scene, in placing order; the decoration layer owns them.
    std::vector<DecorationWidget*> _decorationWidgets;

private:
    const DecorationStage& stageAt(int stage) const;
    // Whether the stage differs from its start: reset shows when it is entered.
    bool isChanged(const DecorationStage& stage) const;
    // The panel of stage `stage` with its tiles.
    void buildList(int stage);

    void onBack();
    void onNext();
    void onReset();
    // A touch has ended on tile `item` of stage `stage`.
    void chooseItem(int stage, int item, engine::ImageButton* tile);
    void placeSticker(int stage, int item);
    void flyItem(const DecorationStage& stage, int item);
    void chooseWallpaper(const DecorationStage& stage, int item);
    // A sticker deleted itself: it leaves the list, and reset hides with the last one.
    void forgetSticker(DecorationWidget* widget);
    // The yes of the reset question: the stage on show goes back to its start.
    void resetStage();
    // The last next: the treat into a picture for AppManager, then the eating screen.
    void captureTreat();

    std::vector<DecorationStage> _stages;
    Treat _treat;
    bool _resetWithSound = true;
};
