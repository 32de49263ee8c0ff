/*
 * Builds the scene around one sandwich widget and hands DecorationScene a list of three stages,
 * described by data and callbacks. The order of that list gives the numbers passed to showStage,
 * so the show methods and the list must change together. The sprinkle stage is run by this class:
 * a tap goes to chooseSprinkle and a reset to resetSprinkle. Both write _sprinkleIndex, which the
 * stage's last callback compares with 1 to tell whether anything has changed.
 */
#include "Scene/IceCreamDecoration.h"

#include <string>

#include "App/AppManager.h"
#include "Scene/SceneParts.h"
#include "Widget/IceCreamSandwich.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

using Stage = DecorationStage;

constexpr int kDeskZOrder = 2;
// Counts within the decoration layer, which holds the sandwich; the desk and the burst are
// children of the scene itself, so their orders are not compared with this one.
constexpr int kSandwichZOrder = 1;
constexpr int kTopZOrder = 6;
constexpr int kBurstZOrder = 10;

// Design points.
constexpr float kDeskDesignY = 220.0f;
// With the offset below, a new top starts at design y 410 + 81 = 491.
constexpr float kSandwichDesignY = 410.0f;
// A new top lands this far above the sandwich's centre.
constexpr float kTopAboveSandwich = 81.0f;
// What the capture keeps around the sandwich.
const engine::Size kCaptureSize{500, 500};

constexpr int kSprinkleCount = 20;
constexpr int kTopCount = 20;

std::string sprinkleFile(int sprinkle) { return SceneParts::numberedFile("sprinkle", sprinkle, ".png"); }

}  // namespace

bool IceCreamDecoration::init() {
    if (!BaseScene::init()) return false;
    // Reset asks without a sound here.
    if (!initDecorationFrame("ice_cream_bg.png", false)) return false;

    const engine::Size size = getContentSize();
    _deskSprite = SceneParts::addSprite(this, "desk.png", {size.width / 2, _designOffsetY + kDeskDesignY}, kDeskZOrder);

    AppManager* app = AppManager::getInstance();
    _iceCreamSandwich = BaseNode::create<IceCreamSandwich>();
    if (!_iceCreamSandwich) return false;
    _iceCreamSandwich->setupWithIndex(app->getIceCreamCookieIndex(), app->getIceCreamCreamIndex());
    _iceCreamSandwich->showWithAnimation(false);
    // Its skin was peeled off in the step before.
    _iceCreamSandwich->removeCreamSkin(false);
    _iceCreamSandwich->setPosition(size.width / 2, _designOffsetY + kSandwichDesignY);
    _decorationLayer->addChild(_iceCreamSandwich, kSandwichZOrder);

    // Must follow the creation of the desk and the sandwich: both are handed over here as the
    // pointers the fields hold at this moment.
    startDecorating(
        {
            Stage::own(
                kSprinkleCount, "sprinkle_icon", ".png", [this](int item, engine::ImageButton*) { chooseSprinkle(item); },
                [this] { resetSprinkle(); }, [this] { return _sprinkleIndex != 1; }),
            Stage::sticker(kTopCount, "top_icon", ".png", "top",
                           [this] { return _iceCreamSandwich->getPosition() + engine::Vec2(0, kTopAboveSandwich); },
                           kTopZOrder),
            Stage::wallpaper({[app] { return app->getIceCreamWallpaperIndex(); },
                              [app](int index) { app->setIceCreamWallpaperIndex(index); }},
                             _deskSprite),
        },
        {_iceCreamSandwich, kCaptureSize, nullptr,
         [app](engine::Sprite* picture) { app->setIceCreamEatSprite(picture); }, EatScene::FoodType::IceCream});
    showSprinkleDecoration();
    return true;
}

void IceCreamDecoration::showSprinkleDecoration() { showStage(1); }

void IceCreamDecoration::showTopDecoration() { showStage(2); }

void IceCreamDecoration::showWallpaperDecoration() { showStage(3); }

void IceCreamDecoration::chooseSprinkle(int sprinkle) {
    _iceCreamSandwich->showSprinkle(sprinkleFile(sprinkle));
    _sprinkleIndex = sprinkle;
    SceneParts::addBurst(this, "choosedecoration.plist", _iceCreamSandwich->getPosition(), kBurstZOrder);
    revealReset();
}

// Draws sprinkle 1 instead of clearing the topping; with the index back at 1 the stage counts as
// unchanged again.
void IceCreamDecoration::resetSprinkle() {
    _sprinkleIndex = 1;
    _iceCreamSandwich->showSprinkle(sprinkleFile(1));
}
