#include "Layer/SlushyChooseFlavor.h"

#include <cstdint>
#include <new>
#include <string>

#include "App/AppManager.h"
#include "App/Utils.h"
#include "Scene/SceneParts.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kPickerZOrder = 100;
constexpr int kMaskZOrder = 1;
constexpr int kPanelZOrder = 2;
constexpr int kPanelBackgroundZOrder = 1;
constexpr int kListZOrder = 2;
constexpr int kFrameZOrder = 3;
constexpr int kShelfBoardZOrder = 1;
constexpr int kFlavorItemZOrder = 2;
constexpr int kIceUnderZOrder = 1;
constexpr int kFlavorButtonZOrder = 2;
constexpr int kIceOverZOrder = 3;
// The broken ice goes under the flavour button.
constexpr int kBrokenIceZOrder = 1;
constexpr int kIceBreakZOrder = 10;

constexpr std::uint8_t kMaskOpacity = 200;
constexpr float kMaskFadeSeconds = 0.3f;
constexpr float kPanelWaitSeconds = 0.3f;
constexpr float kPanelMoveSeconds = 0.3f;

constexpr float kListWidth = 540.0f;
constexpr float kListHeight = 490.0f;
constexpr float kListMargin = 155.0f;
constexpr engine::Vec2 kListCorner{-270.0f, -260.0f};
constexpr int kShelves = 8;
constexpr int kFlavorsPerShelf = 3;
constexpr int kFlavors = 20;
constexpr float kShelfBoardScale = 0.96f;
constexpr float kShelfBoardY = -140.0f;
constexpr float kFlavorY = -90.0f;

// The preview: down to the last shelf and back up, then the flavours can be picked.
constexpr float kPreviewWaitSeconds = 1.0f;
constexpr float kPreviewScrollSeconds = 1.0f;
constexpr float kPreviewBetweenScrollsSeconds = 1.2f;
constexpr float kPreviewToEnabledSeconds = 3.0f;

constexpr float kIceBreakScale = 0.4f;
constexpr float kCloseWaitSeconds = 0.5f;
constexpr float kCloseSeconds = 0.3f;

constexpr const char* kListName = "listview";
constexpr const char* kPanelBackgroundName = "background";
constexpr const char* kIceUnderName = "iceDown";
constexpr const char* kIceOverName = "iceOn";

}  // namespace

void SlushyChooseFlavor::showWithCallback(const PickCallback& callback, engine::Node* parent) {
    ENGINE_ASSERT(parent != nullptr, "parent must not be nil!");
    if (!parent) return;
    SlushyChooseFlavor* picker = create();
    if (!picker) return;
    picker->_pickCallback = callback;
    parent->addChild(picker, kPickerZOrder);
}

SlushyChooseFlavor* SlushyChooseFlavor::create() {
    return engine::createAutoreleased(new (std::nothrow) SlushyChooseFlavor(),
                                      [](SlushyChooseFlavor* picker) { return picker->init(); });
}

bool SlushyChooseFlavor::init() {
    if (!Layer::init()) return false;
    const engine::Size size = getContentSize();

    _maskLayer = Utils::createMaskLayer(0);
    if (!_maskLayer) return false;
    _maskLayer->runAction(engine::FadeTo::create(kMaskFadeSeconds, kMaskOpacity));
    addChild(_maskLayer, kMaskZOrder);

    _panel = engine::Node::create();
    if (!_panel) return false;
    engine::Sprite* background = SceneParts::addSprite(_panel, "slush_bg1.png", {0, 0}, kPanelBackgroundZOrder);
    if (!background) return false;
    background->setName(kPanelBackgroundName);
    if (!SceneParts::addSprite(_panel, "frame_slushy.png", {0, 0}, kFrameZOrder)) return false;
    // The panel waits just above the top edge.
    _panel->setPosition(size.width / 2, size.height + background->getContentSize().height);
    _panel->runAction(engine::Sequence::create({
        engine::Delay::create(kPanelWaitSeconds),
        engine::Ease::create(engine::MoveTo::create(kPanelMoveSeconds, {size.width / 2, size.height / 2}),
                             engine::Easing::exponentialInOut()),
    }));
    addChild(_panel, kPanelZOrder);

    _listView = engine::ListView::create();
    if (!_listView) return false;
    _listView->setDirection(engine::ListView::Direction::Vertical);
    _listView->setContentSize({kListWidth, kListHeight});
    _listView->setItemsMargin(kListMargin);
    _listView->setBounceEnabled(true);
    _listView->setPosition(kListCorner);
    _panel->addChild(_listView, kListZOrder, kListName);
    for (int row = 0; row < kShelves; ++row) {
        engine::Widget* shelf = createShelf(row);
        if (!shelf) return false;
        _listView->pushBackCustomItem(shelf);
    }

    // Nothing can be picked until the preview has shown every shelf.
    _listView->setEnabled(false);
    runAction(engine::Sequence::create({
        engine::Delay::create(kPreviewWaitSeconds),
        engine::CallStep::create([this] { _listView->scrollToBottom(kPreviewScrollSeconds, false); }),
        engine::Delay::create(kPreviewBetweenScrollsSeconds),
        engine::CallStep::create([this] { _listView->scrollToTop(kPreviewScrollSeconds, false); }),
        engine::Delay::create(kPreviewToEnabledSeconds - kPreviewBetweenScrollsSeconds),
        engine::CallStep::create([this] { _listView->setEnabled(true); }),
    }));
    return true;
}

engine::Widget* SlushyChooseFlavor::createShelf(int row) {
    // A shelf has no size: the list spaces the shelves by its margin alone, each origin on the
    // list's left edge.
    engine::Widget* shelf = engine::Widget::create();
    if (!shelf) return nullptr;
    engine::Sprite* board = engine::Sprite::create("board_slushy.png");
    if (!board) return nullptr;
    board->setScale(kShelfBoardScale);
    board->setPosition(board->getContentSize().width / 2, kShelfBoardY);
    shelf->addChild(board, kShelfBoardZOrder);

    for (int column = 0; column < kFlavorsPerShelf; ++column) {
        const int flavorNumber = row * kFlavorsPerShelf + column + 1;
        if (flavorNumber > kFlavors) break;
        engine::Widget* item = createFlavorItem(flavorNumber, column);
        if (!item) return nullptr;
        shelf->addChild(item, kFlavorItemZOrder);
    }
    return shelf;
}

engine::Widget* SlushyChooseFlavor::createFlavorItem(int flavorNumber, int column) {
    const std::string picture = "taste_choose" + std::to_string(flavorNumber) + ".png";
    engine::Widget* item = engine::Widget::create();
    engine::ImageView* iceUnder = engine::ImageView::create("ice1_down.png");
    engine::ImageButton* button = engine::ImageButton::create(picture, picture, "");
    engine::ImageView* iceOver = engine::ImageView::create("ice1_on.png");
    if (!item || !iceUnder || !button || !iceOver) return nullptr;
    item->addChild(iceUnder, kIceUnderZOrder, kIceUnderName);
    item->addChild(button, kFlavorButtonZOrder);
    item->addChild(iceOver, kIceOverZOrder, kIceOverName);
    // Three flavours spread over the list's width with equal gaps at both ends and between them.
    const float buttonWidth = button->getContentSize().width;
    const float gap = (kListWidth - kFlavorsPerShelf * buttonWidth) / (kFlavorsPerShelf + 1);
    const auto c = static_cast<float>(column);
    item->setPosition((c + 1) * gap + c * buttonWidth + buttonWidth / 2, kFlavorY);
    button->setTouchCallback([this, button, item, flavorNumber](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) pick(button, item, flavorNumber);
    });
    return item;
}

void SlushyChooseFlavor::pick(engine::ImageButton* button, engine::Widget* item, int flavorNumber) {
    if (_isPicking) return;
    _isPicking = true;
    AppManager::getInstance()->playEffect("23_iceBreak.mp3");
    const engine::Size buttonSize = button->getContentSize();
    if (engine::ParticleSystem* splinters = SceneParts::addBurst(
            button, "iceBreak.plist", {buttonSize.width / 2, buttonSize.height / 2}, kIceBreakZOrder)) {
        splinters->setScale(kIceBreakScale);
    }
    if (auto* iceOver = dynamic_cast<engine::ImageView*>(item->getChildByName(kIceOverName))) {
        iceOver->setImage("ice2_slushy.png");
        iceOver->setLocalZOrder(kBrokenIceZOrder);
    }
    if (engine::Node* iceUnder = item->getChildByName(kIceUnderName)) iceUnder->setVisible(false);

    _maskLayer->runAction(engine::Sequence::create({
        engine::Delay::create(kCloseWaitSeconds),
        engine::FadeOut::create(kCloseSeconds),
    }));
    const float height = getContentSize().height;
    const float backgroundHeight = _panel->getChildByName(kPanelBackgroundName)->getContentSize().height;
    _panel->runAction(engine::Sequence::create({
        engine::Delay::create(kCloseWaitSeconds),
        engine::Ease::create(engine::MoveTo::create(kCloseSeconds, {_panel->getPositionX(), height + backgroundHeight}),
                             engine::Easing::exponentialInOut()),
        engine::CallStep::create([this, flavorNumber] { close(flavorNumber); }),
    }));
}

void SlushyChooseFlavor::close(int flavorNumber) {
    // The parent may hold the last reference; the picker and its callback stay until the end.
    engine::RefPtr<SlushyChooseFlavor> keepAlive(this);
    const PickCallback callback = _pickCallback;
    if (callback) callback(flavorNumber);
    removeFromParent();
}
