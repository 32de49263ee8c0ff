/*
 * Runs the decorating of a treat as a walk through stages that are described as data. A derived
 * scene calls initDecorationFrame, startDecorating and showStage(1), in that order; after that
 * back and next call showStage, which slides the old panel out and has buildList slide in a new
 * one. A tapped tile goes through chooseItem to the handler for its stage's kind, and a confirmed
 * reset goes through resetStage in the same way. The panel slides and the capture share _isBusy
 * with back, next and reset. Next in the last stage draws the treat into a picture and pushes the
 * eating screen.
 */
#include "Scene/DecorationScene.h"

#include <algorithm>
#include <utility>

#include "App/AppManager.h"
#include "App/Utils.h"
#include "Layer/IcePopBgLayer.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/DecorationWidget.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/base/Log.h"
#include "engine/math/Rect.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"

namespace {

using Kind = DecorationStage::Kind;

constexpr int kBackgroundZOrder = 1;
// Below the decoration layer's 3, so an item in flight passes behind the treat and the stickers,
// while the burst at its landing, at 10, covers them.
constexpr int kFlyingItemZOrder = 2;
constexpr int kDecorationLayerZOrder = 3;
// Equal to the decoration layer's, but a panel is added later and therefore draws over the treat.
constexpr int kListPanelZOrder = 3;
constexpr int kSparklesZOrder = 10;

constexpr const char* kListPanel = "decoration_bg0.png";
// The panel rests with its centre this high above the bottom edge; the list sits in it.
constexpr float kListPanelRestY = 173.0f;
// Used for both the slide out and the slide in. createListView can run the two at once and each
// clears _isBusy at its end, so with different lengths the shorter one would free the buttons
// while the other panel still moves.
constexpr float kListSlideSeconds = 0.3f;
const engine::Size kListSize{540, 107};
const engine::Vec2 kListInPanel{29, 20};
constexpr float kListItemsMargin = 30.0f;

constexpr float kFlightSeconds = 0.3f;
constexpr const char* kItemSparkles = "choosedecoration.plist";

constexpr const char* kItemSound = "add.mp3";
constexpr const char* kBackSound = "previous page.mp3";
constexpr const char* kNextSound = "next page.mp3";

}  // namespace

bool DecorationScene::initDecorationFrame(const std::string& backdrop, bool resetWithSound) {
    _resetWithSound = resetWithSound;
    // Back starts invisible because showStage switches it with setVisible; reset starts scaled out
    // because it is shown and hidden by its scale.
    StepFrame::setupCornerButton(_topLeftButton, "btn_back.png", StepFrame::ButtonStart::Invisible,
                                 [this] { onBack(); });
    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::Shown, [this] { onNext(); });
    StepFrame::setupCornerButton(_topRightButton2, "btn_reset.png", StepFrame::ButtonStart::ScaledOut,
                                 [this] { onReset(); });
    refreshButtonsPosition();

    _decorationLayer = engine::Layer::create();
    if (!_decorationLayer) return false;
    addChild(_decorationLayer, kDecorationLayerZOrder);

    _bgLayer = IcePopBgLayer::create();
    if (!_bgLayer) return false;
    if (!backdrop.empty()) _bgLayer->setCustomBg(backdrop);
    addChild(_bgLayer, kBackgroundZOrder);
    return true;
}

void DecorationScene::startDecorating(std::vector<DecorationStage> stages, Treat treat) {
    ENGINE_ASSERT(!stages.empty(), "A decoration scene needs a stage");
    ENGINE_ASSERT(treat.node != nullptr, "A decoration scene needs its treat");
    _stages = std::move(stages);
    _treat = std::move(treat);
    for (const DecorationStage& stage : _stages) {
        // isChanged takes a stored 1 as untouched, so a choice left over from an earlier treat
        // would make reset show on the first entry. Own and sticker stages have no index to put
        // back here.
        if ((stage.kind == Kind::FlyingItem || stage.kind == Kind::Wallpaper) && stage.index.set) stage.index.set(1);
    }
}

void DecorationScene::onEntryTransitionFinished() {
    BaseScene::onEntryTransitionFinished();
    // captureTreat leaves the flag set when it pushes the eating screen; without this line back,
    // next and reset would stay dead after the return.
    _isBusy = false;
}

// Stages count from 1 and the vector from 0, so stage 3 is element 2. A number outside the list,
// such as _stage while it is still 0, makes at() throw.
const DecorationStage& DecorationScene::stageAt(int stage) const { return _stages.at(stage - 1); }

bool DecorationScene::isChanged(const DecorationStage& stage) const {
    switch (stage.kind) {
        case Kind::Own:
            return stage.isChanged && stage.isChanged();
        case Kind::Sticker:
            return !_decorationWidgets.empty();
        // Both kinds leave the switch for the comparison below it: a stored 4 counts as changed, a
        // stored 1 or a missing getter as unchanged.
        case Kind::FlyingItem:
        case Kind::Wallpaper:
            break;
    }
    return stage.index.get && stage.index.get() != 1;
}

void DecorationScene::showStage(int stage) {
    // A number outside 1 to the number of stages changes nothing, so the stage on show stays.
    if (stage < 1 || stage > static_cast<int>(_stages.size())) return;
    const DecorationStage& entered = stageAt(stage);
    const bool changed = isChanged(entered);
    // A reveal or hide still running would carry the button past the scale set here.
    _topRightButton2->stopAllActions();
    _topRightButton2->setScale(changed ? 1.0f : 0.0f);
    if (entered.kind == Kind::Wallpaper && entered.floor) entered.floor->setVisible(!changed);
    // Set before the old panel starts to slide out, because placeSticker compares it with the
    // stage of the tapped tile to recognise a tile of the stage just left.
    _stage = stage;
    setDecorationWidgetEnable(entered.kind == Kind::Sticker);
    // On the first entry there is no panel and buildList runs within this call; later it runs 0.3
    // s on, when the old panel is down. The stage number is captured by value to last that long.
    removeListView([this, stage] { buildList(stage); });
    _topLeftButton->setVisible(stage != 1);
}

void DecorationScene::setDecorationWidgetEnable(bool enable) {
    for (engine::Node* child : _decorationLayer->getChildren()) {
        // The layer holds the treat as well as the stickers, and the cast picks out the stickers.
        if (auto* widget = dynamic_cast<DecorationWidget*>(child)) widget->setEnable(enable);
    }
}

void DecorationScene::removeListView(const std::function<void()>& done) {
    if (!_listPanel) {
        if (done) done();
        return;
    }
    _isBusy = true;
    // The panel is placed by its centre, so one 200 high ends at y -200 with its top edge at -100,
    // wholly below the screen.
    const engine::Vec2 below(_listPanel->getPositionX(), -_listPanel->getContentSize().height);
    _listPanel->runAction(engine::Sequence::create({
        engine::Together::create({
            engine::MoveTo::create(kListSlideSeconds, below),
            engine::FadeOut::create(kListSlideSeconds),
        }),
        engine::CallStep::create([this, done] {
            // Cleared before `done` runs, because buildList sets the flag again for the slide in;
            // clearing it afterwards would free the buttons during that slide.
            _isBusy = false;
            if (done) done();
        }),
    }));
}

void DecorationScene::createListView() {
    // Coming from showStage the old panel is already below the edge and this slide shows nothing;
    // it counts when createListView is called while a panel is still up.
    removeListView({});
    // Cleared first so that buildList finds null and stops when the panel or its list cannot be
    // made, instead of adding tiles to the old list.
    _listView = nullptr;
    _listPanel = engine::Sprite::create(kListPanel);
    if (!_listPanel) return;
    const float width = getContentSize().width;
    _listPanel->setPosition(width / 2, -_listPanel->getContentSize().height);
    addChild(_listPanel, kListPanelZOrder);

    _listView = engine::ListView::create();
    if (!_listView) return;
    _listView->setContentSize(kListSize);
    _listView->setItemsMargin(kListItemsMargin);
    _listView->setBounceEnabled(true);
    _listView->setDirection(engine::ListView::Direction::Horizontal);
    _listView->setPosition(kListInPanel);
    _listPanel->addChild(_listView);

    _isBusy = true;
    _listPanel->runAction(engine::Sequence::create({
        engine::Together::create({
            engine::MoveTo::create(kListSlideSeconds, {width / 2, kListPanelRestY}),
            engine::FadeIn::create(kListSlideSeconds),
        }),
        engine::CallStep::create([this] { _isBusy = false; }),
    }));
}

void DecorationScene::buildList(int stage) {
    createListView();
    if (!_listView) return;
    const DecorationStage& built = stageAt(stage);
    for (int item = 1; item <= built.itemCount; ++item) {
        engine::ImageButton* button = Utils::createDecoration(built.iconFile(item));
        // A tile whose button cannot be made is left out and the others keep their own numbers:
        // without tile 4, the next one still picks item 5.
        if (!button) continue;
        // What goes into the list is the button's parent, so createDecoration must return a button
        // that already sits inside a widget.
        _listView->pushBackCustomItem(static_cast<engine::Widget*>(button->getParent()));
        // The tile remembers the stage it was built for instead of reading _stage, since it still
        // acts while its panel slides out after a switch.
        button->setTouchCallback(
            StepFrame::onTouchEnd([this, stage, item, button] { chooseItem(stage, item, button); }));
        if (built.tileMade) built.tileMade(item, button);
    }
}

void DecorationScene::onBack() {
    if (_isBusy || _stage <= 1) return;
    AppManager::getInstance()->playEffect(kBackSound);
    showStage(_stage - 1);
}

void DecorationScene::onNext() {
    if (_isBusy) return;
    // With three stages, next moves on from 1 and 2 and captures in 3. captureTreat plays the
    // sound itself, so this branch returns before reaching it.
    if (_stage < static_cast<int>(_stages.size())) {
        AppManager::getInstance()->playEffect(kNextSound);
        showStage(_stage + 1);
        return;
    }
    captureTreat();
}

void DecorationScene::onReset() {
    if (_isBusy) return;
    // Nothing changes until the answer is yes. resetStage then reads _stage at that moment, not
    // when the question opened.
    StepFrame::askReset(
        this,
        [this] {
            hideReset();
            resetStage();
        },
        _resetWithSound);
}

void DecorationScene::revealReset() { StepFrame::showScaledOutButton(_topRightButton2, StepFrame::ShowWhen::ScaleBelowOne); }

void DecorationScene::hideReset() { StepFrame::hideScaledOutButton(_topRightButton2); }

void DecorationScene::chooseItem(int stage, int item, engine::ImageButton* tile) {
    AppManager::getInstance()->playEffect(kItemSound);
    const DecorationStage& chosen = stageAt(stage);
    switch (chosen.kind) {
        case Kind::Own:
            if (chosen.choose) chosen.choose(item, tile);
            break;
        case Kind::Sticker:
            placeSticker(stage, item);
            break;
        case Kind::FlyingItem:
            flyItem(chosen, item);
            break;
        case Kind::Wallpaper:
            chooseWallpaper(chosen, item);
            break;
    }
}

void DecorationScene::placeSticker(int stage, int item) {
    const DecorationStage& chosen = stageAt(stage);
    DecorationWidget* widget = DecorationWidget::create(chosen.pickedFile(item));
    if (!widget) return;
    if (chosen.placeAt) widget->setPosition(chosen.placeAt());
    // The sticker's centre stays where its whole picture lies inside what the capture keeps.
    const engine::Vec2 centre = _treat.node->getPosition();
    const engine::Size area = _treat.captureSize;
    const engine::Size size = widget->getSize();
    // The box limits the sticker's centre, so it is the capture area shrunk by half the sticker on
    // each side. With the treat at (320, 500), an area of 600 x 600 and a sticker of 100 x 80, it
    // starts at (70, 240) and measures 500 x 520; the centre's x runs from 70 to 570 and the
    // picture's edges from 20 to 620, exactly the area's.
    widget->setMoveBoundingBox(engine::Rect(centre.x - area.width / 2 + size.width / 2,
                                            centre.y - area.height / 2 + size.height / 2, area.width - size.width,
                                            area.height - size.height));
    // A tile tapped while its panel slides out (back or next already pressed) places a sticker
    // that must stay put in the stage that follows.
    widget->setEnable(_stage == stage);
    // The list holds plain pointers that do not keep a sticker alive, so one that deletes itself
    // must leave the list before a later loop touches it.
    widget->setDeleteCallback([this, widget] { forgetSticker(widget); });
    _decorationWidgets.push_back(widget);
    _decorationLayer->addChild(widget, chosen.stickerZOrder);
    revealReset();
}

void DecorationScene::forgetSticker(DecorationWidget* widget) {
    const auto found = std::find(_decorationWidgets.begin(), _decorationWidgets.end(), widget);
    if (found != _decorationWidgets.end()) _decorationWidgets.erase(found);
    if (_decorationWidgets.empty()) hideReset();
}

void DecorationScene::flyItem(const DecorationStage& stage, int item) {
    const std::string file = stage.pickedFile(item);
    // The choice is stored at the tap, while `apply` changes the treat only when the picture lands
    // 0.3 s later.
    if (stage.index.set) stage.index.set(item);
    // This world point is used directly as a position in the scene, which holds while the scene
    // itself is neither moved nor scaled.
    const engine::Vec2 target = stage.targetInWorld ? stage.targetInWorld() : engine::Vec2::ZERO;
    if (engine::Sprite* flying = engine::Sprite::create(file)) {
        // In from just beyond the left edge, at the target's height.
        flying->setPosition(-flying->getContentSize().width, target.y);
        addChild(flying, kFlyingItemZOrder);
        // A copy, so that the call step owns its function and does not depend on the stage
        // reference when the flight ends.
        const std::function<void(const std::string&)> apply = stage.apply;
        flying->runAction(engine::Sequence::create({
            engine::MoveTo::create(kFlightSeconds, target),
            engine::CallStep::create([this, flying, file, apply] {
                // The burst reads the sprite's position, so it has to come before the removal,
                // which can free the sprite.
                SceneParts::addBurst(this, kItemSparkles, flying->getPosition(), kSparklesZOrder);
                flying->removeFromParent();
                if (apply) apply(file);
            }),
        }));
    }
    revealReset();
}

void DecorationScene::chooseWallpaper(const DecorationStage& stage, int item) {
    if (stage.index.set) stage.index.set(item);
    _bgLayer->setCustomBg(stage.pickedFile(item));
    // With reset already shown the floor has already gone.
    if (_topRightButton2->getScale() < 1.0f) {
        revealReset();
        if (stage.floor) stage.floor->setVisible(false);
    }
}

void DecorationScene::resetStage() {
    const DecorationStage& stage = stageAt(_stage);
    switch (stage.kind) {
        case Kind::Own:
            if (stage.reset) stage.reset();
            break;
        case Kind::Sticker:
            // Quietly: no delete sound, no delete callback.
            for (DecorationWidget* widget : _decorationWidgets) widget->removeFromParent();
            // No delete callback has taken these stickers out of the list, so it is emptied by
            // hand; its pointers must not be used after the removal. The loop above relies on the
            // same quietness, since forgetSticker would erase from the vector being walked.
            _decorationWidgets.clear();
            break;
        case Kind::FlyingItem:
            if (stage.index.set) stage.index.set(1);
            // The first picture is applied directly, without a flight or a burst.
            if (stage.apply) stage.apply(stage.pickedFile(1));
            break;
        case Kind::Wallpaper:
            if (stage.index.set) stage.index.set(1);
            _bgLayer->setCustomBg(stage.pickedFile(1));
            if (stage.floor) stage.floor->setVisible(true);
            break;
    }
}

void DecorationScene::captureTreat() {
    AppManager::getInstance()->playEffect(kNextSound);
    // A selection frame stays up to two seconds after the last touch: the eaten treat shows none.
    for (DecorationWidget* widget : _decorationWidgets) widget->setFrameVisible(false);
    if (_treat.hiddenInCapture) _treat.hiddenInCapture->setVisible(false);
    // Exactly the capture size of the screen, centred on the treat.
    const engine::Vec2 centre = _treat.node->getParent()->convertToWorldSpace(_treat.node->getPosition());
    engine::RenderTexture* texture = engine::RenderTexture::captureAround(_decorationLayer, centre, _treat.captureSize);
    // Comes before the check of the texture, so a failed capture also leaves the treat complete;
    // _isBusy is still clear then and next can be pressed again.
    if (_treat.hiddenInCapture) _treat.hiddenInCapture->setVisible(true);
    if (!texture) return;
    // Busy until the scene shows again after the eating screen.
    _isBusy = true;

    engine::Sprite* picture = texture->getSprite();
    // Taken off the render texture so that it can go under another parent. From here on it lives
    // past the frame only if `store` keeps it.
    picture->removeFromParent();
    if (_treat.store) _treat.store(picture);
    StepFrame::pushEatScene(_treat.foodType);
}
