/*
 * Sets the decorating step up as data: the cup is rebuilt from the choices and slush kept in
 * AppManager, then startDecorating gets the list of stages and what to capture at the end. The
 * stages read and write the straw and wallpaper choices through AppManager, and a picked straw is
 * drawn by the cup itself. After the last stage the capture comes back to storeCapture, which
 * leaves the stickers and the slush for the eating screen.
 */
#include "Scene/SlushyDecoration.h"

#include <string>

#include "App/AppManager.h"
#include "Scene/SceneParts.h"
#include "Widget/SlushyCup.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

using Stage = DecorationStage;

constexpr int kFloorZOrder = 2;
constexpr int kTableZOrder = 2;
// Counts among the children of _decorationLayer, where the cup is added, not against the floor and
// table, which are children of the scene.
constexpr int kCupZOrder = 1;
constexpr int kStickerZOrder = 6;

constexpr float kFloorDesignY = 250.0f;
constexpr float kTableDesignX = 300.0f;
constexpr float kTableDesignY = 170.0f;
constexpr float kCupDesignY = 452.0f;
// Where a straw flies to in the cup; the cup itself draws its straw at (25, 130).
constexpr engine::Vec2 kStrawTarget{22.0f, 130.0f};
// What the capture keeps around the cup: the stickers alone.
const engine::Size kCaptureSize{600, 600};

constexpr int kStickerCount = 20;
constexpr int kStrawCount = 20;
constexpr const char* kFirstStraw = "straw1.png";

}  // namespace

bool SlushyDecoration::init() {
    if (!BaseScene::init()) return false;
    if (!initDecorationFrame("bg_slushy.jpg", true)) return false;

    const engine::Size size = getContentSize();
    _floorSprite = SceneParts::addSprite(this, "floor.png", {size.width / 2, _designOffsetY + kFloorDesignY},
                                         kFloorZOrder);
    // The table stays under every wallpaper.
    SceneParts::addSprite(this, "table_slushy.png", {_designOffsetX + kTableDesignX, _designOffsetY + kTableDesignY},
                          kTableZOrder);

    AppManager* app = AppManager::getInstance();
    _slushyCup = SlushyCup::create();
    if (!_slushyCup) return false;
    // The cup and lid come first from the two stored indexes, then the filling step's slush goes
    // in, then the first straw.
    _slushyCup->setupWithCupIndex(app->getSlushyCupIndex(), app->getSlushyCoverIndex());
    _slushyCup->showWithSlushySprite(app->getSlushySprite());
    _slushyCup->setPosition(size.width / 2, _designOffsetY + kCupDesignY);
    _slushyCup->showStraw(kFirstStraw);
    _decorationLayer->addChild(_slushyCup, kCupZOrder);

    // The lambdas keep `this` and the AppManager pointer, and ask for positions and indexes when
    // they are called, so a cup or choice that has changed since init is seen as it is then.
    startDecorating(
        {
            Stage::sticker(kStickerCount, "Stickers", "_icon.png", "Stickers",
                           [this] {
                               const engine::Size scene = getContentSize();
                               return engine::Vec2(scene.width / 2, scene.height / 2);
                           },
                           kStickerZOrder),
            Stage::flyingItem(
                kStrawCount, "straw", "_icon.png", "straw",
                {[app] { return app->getSlushyStrawIndex(); }, [app](int index) { app->setSlushyStrawIndex(index); }},
                [this] { return _slushyCup->convertToWorldSpace(kStrawTarget); },
                [this](const std::string& file) { _slushyCup->showStraw(file); }),
            Stage::wallpaper({[app] { return app->getSlushyWallpaperIndex(); },
                              [app](int index) { app->setSlushyWallpaperIndex(index); }},
                             _floorSprite),
        },
        {_slushyCup, kCaptureSize, _slushyCup, [this](engine::Sprite* stickers) { storeCapture(stickers); },
         EatScene::FoodType::Slushy});
    // Comes after startDecorating, which hands over the list that the stage numbers refer to.
    showStickerDecoration();
    return true;
}

// Stage numbers count from 1 in the order of the list in init: stickers 1, straw 2, wallpaper 3.
// Inserting or moving a stage there means changing these numbers too.
void SlushyDecoration::showStickerDecoration() { showStage(1); }

void SlushyDecoration::showStrawDecoration() { showStage(2); }

void SlushyDecoration::showWallpaperDecoration() { showStage(3); }

// When the cup gives no slush, the stickers are still stored and the slush kept earlier in
// AppManager stays as it was.
void SlushyDecoration::storeCapture(engine::Sprite* stickers) {
    AppManager* app = AppManager::getInstance();
    app->setSlushyDecorationSprite(stickers);
    // The drink gets a slush of its own; the cup here keeps showing its slush.
    if (engine::Sprite* slush = _slushyCup->getSlushySprite()) {
        // A node has one parent at a time, so the slush is detached before another scene adds it
        // to a node of its own.
        slush->removeFromParent();
        app->setSlushyEatSprite(slush);
    }
}
