#include "Scene/IcePopDecoration.h"

#include <string>

#include "App/AppManager.h"
#include "App/ZoVisibleRect.h"
#include "Model/v2.0/ScribblePatternNode.h"
#include "Model/v2.0/ScribbleUtil.h"
#include "Scene/SceneParts.h"
#include "engine/events/Touch.h"
#include "engine/math/Color.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

using Stage = DecorationStage;

constexpr int kStickZOrder = 1;
constexpr int kPopZOrder = 2;
constexpr int kSauceZOrder = 3;
constexpr int kMouldOutlineZOrder = 6;
constexpr int kToppingZOrder = 7;
constexpr int kTableZOrder = 2;

// The pop stands at this design point; the table under it.
constexpr float kPopDesignX = 320.0f;
constexpr float kPopDesignY = 550.0f;
constexpr float kTableDesignY = 248.0f;
constexpr float kStickBelowPop = 80.0f;
// The freezer's snapshot, and what the capture keeps around the pop.
const engine::Size kPopSize{420, 520};

constexpr int kSauceCount = 20;
constexpr int kToppingCount = 19;
constexpr int kStickCount = 20;

constexpr const char* kFirstStick = "Ice Pop Sticks1.png";
constexpr const char* kBrush = "solid_brush.png";
constexpr const char* kSauceMark = "selected.png";

std::string mouldFile(int mould, const std::string& suffix) {
    return SceneParts::numberedFile("decorate_model", mould, suffix);
}

}  // namespace

bool IcePopDecoration::init() {
    if (!BaseScene::init()) return false;
    setTouchEnable(true);
    if (!initDecorationFrame("", true)) return false;

    const engine::Size size = getContentSize();
    _tableSprite = SceneParts::addSprite(this, "table.png", {size.width / 2, _designOffsetY + kTableDesignY},
                                         kTableZOrder);
    setupScribble();

    AppManager* app = AppManager::getInstance();
    startDecorating(
        {
            Stage::own(
                kSauceCount, "sauces_icon", ".png", [this](int item, engine::ImageButton* tile) { chooseSauce(item, tile); },
                [this] {
                    // The paint goes; the chosen sauce and its mark stay.
                    _isSaucePainted = false;
                    if (_scribbleNode) _scribbleNode->resetCanvas();
                },
                [this] { return _isSaucePainted; },
                [this](int item, engine::ImageButton* tile) {
                    if (item == _sauceIndex) markSauceTile(tile);
                }),
            Stage::sticker(kToppingCount, "Toppings_icon", ".png", "Toppings",
                           [this] {
                               const engine::Size scene = getContentSize();
                               return engine::Vec2(scene.width / 2, scene.height / 2);
                           },
                           kToppingZOrder),
            Stage::flyingItem(
                kStickCount, "ice-pop-sticks_icon", ".png", "Ice Pop Sticks",
                {[app] { return app->getIcePopStickIndex(); }, [app](int index) { app->setIcePopStickIndex(index); }},
                [this] {
                    const engine::Size stick = _stickSprite->getContentSize();
                    return _stickSprite->convertToWorldSpace({stick.width / 2, stick.height / 2});
                },
                [this](const std::string& file) { _stickSprite->setTexture(file); }),
            Stage::wallpaper({[app] { return app->getIcePopWallpaperIndex(); },
                              [app](int index) { app->setIcePopWallpaperIndex(index); }},
                             _tableSprite),
        },
        {_icePopSprite, kPopSize, _stickSprite, [app](engine::Sprite* picture) { app->setIcePopEatSprite(picture); },
         EatScene::FoodType::IcePop});
    showSauceDecoration();
    return true;
}

void IcePopDecoration::setupScribble() {
    AppManager* app = AppManager::getInstance();
    const int mould = app->getIcePopCup();
    const engine::Vec2 popAt =
        namespaceZo::ZoVisibleRect::getRealPositionForDesignPosition({kPopDesignX, kPopDesignY}, false, false, false, false);

    // The snapshot comes from a render texture, whose rows run bottom first.
    engine::Sprite* snapshot = app->getIcePopSprite();
    _icePopSprite = snapshot ? engine::Sprite::createWithTexture(snapshot->getTexture()) : nullptr;
    if (_icePopSprite) {
        _icePopSprite->setFlippedY(true);
    } else {
        // Without a pop from the freezer there is nothing to show, but the stages still work.
        _icePopSprite = engine::Sprite::create();
        _icePopSprite->setContentSize(kPopSize);
    }
    _icePopSprite->setPosition(popAt);

    SceneParts::addSprite(_decorationLayer, mouldFile(mould, "_1.png"), popAt, kMouldOutlineZOrder);

    _stickSprite = engine::Sprite::create(kFirstStick);
    if (!_stickSprite) _stickSprite = engine::Sprite::create();
    _stickSprite->setPosition(popAt.x, popAt.y - kStickBelowPop);
    _decorationLayer->addChild(_stickSprite, kStickZOrder);

    _decorationLayer->addChild(_icePopSprite, kPopZOrder);
    _scribbleNode = ScribblePatternNode::create(_icePopSprite->getContentSize());
    if (!_scribbleNode) return;
    _scribbleNode->setPosition(popAt);
    _decorationLayer->addChild(_scribbleNode, kSauceZOrder);
    _scribbleNode->antiAliasing();
    // The region map: one flat colour for each band of the mould, transparent off the pop.
    _scribbleNode->setPattern(mouldFile(mould, "_mask4.png"));
    _scribbleNode->useBrush(kBrush, Scribble::BrushType::Paint, 1.0f);
    // The canvas decodes the map's pixels once; a map that cannot be read leaves none, and then
    // every point reads transparent and nothing is painted.
    _maskImage = _scribbleNode->getPatternImage();
}

void IcePopDecoration::showSauceDecoration() { showStage(1); }

void IcePopDecoration::showToppingDecoration() { showStage(2); }

void IcePopDecoration::showStickDecoration() { showStage(3); }

void IcePopDecoration::showWallpaperDecoration() { showStage(4); }

void IcePopDecoration::chooseSauce(int item, engine::ImageButton* tile) {
    _sauceIndex = item;
    engine::Sprite* sauce = engine::Sprite::create(SceneParts::numberedFile("Sauces", item, ".png"));
    if (sauce && _scribbleNode) _scribbleNode->useTarget(sauce);
    markSauceTile(tile);
    // Reset comes out with the first paint, not with the choice.
}

void IcePopDecoration::markSauceTile(engine::ImageButton* tile) {
    if (!_selectedMark) {
        _selectedMark = engine::Sprite::create(kSauceMark);
        if (!_selectedMark) return;
        // Centred on the first tile it marks; every tile is the same size.
        const engine::Size tileSize = tile->getContentSize();
        _selectedMark->setPosition(tileSize.width / 2, tileSize.height / 2);
    }
    _selectedMark->removeFromParent();
    tile->addChild(_selectedMark.get());
}

bool IcePopDecoration::pickBandAt(const engine::Vec2& worldPoint) {
    const engine::Rgba band = ScribbleUtil::getColor(_maskImage.get(), _icePopSprite->convertToNodeSpace(worldPoint));
    if (band.a == 0 || !_scribbleNode) return false;
    _isColorPicked = true;
    _isPainting = true;
    _isSaucePainted = true;
    _scribbleNode->setPatternColor({band.r / 255.0f, band.g / 255.0f, band.b / 255.0f, band.a / 255.0f});
    revealReset();
    return true;
}

bool IcePopDecoration::dispatchTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (_sauceIndex == -1 || _stage != 1) return false;
    // Claimed also off the pop, so that a stroke from outside paints once it reaches the pop.
    if (pickBandAt(touch->getLocation())) _scribbleNode->paint(touch->getLocation());
    return true;
}

void IcePopDecoration::dispatchTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!_isColorPicked) pickBandAt(touch->getLocation());
    if (_isPainting) _scribbleNode->paint(touch->getLocation(), touch->getPreviousLocation());
}

void IcePopDecoration::dispatchTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    _isColorPicked = false;
    _isPainting = false;
}

void IcePopDecoration::dispatchTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    _isColorPicked = false;
    _isPainting = false;
}
