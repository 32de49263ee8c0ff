/*
 * Runs a one-shot flavour picker from opening to removal, driven by timed action sequences.
 * showWithCallback creates the picker, whose init builds the mask, the panel and the shelves and
 * queues the preview, then stores the callback and hands the picker to the parent. Touches reach
 * pick through the button callbacks once the preview has enabled the list. pick changes the ice
 * and starts the closing animations, and the last step of the panel's sequence calls close, which
 * reports the number and removes the picker.
 */
#include "Layer/SlushyChooseFlavor.h"

#include <cstdint>
#include <new>
#include <string>

#include "App/AppManager.h"
#include "App/Utils.h"
#include "Scene/SceneParts.h"
#include "Scene/ShelfPanel.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kPickerZOrder = 100;
constexpr int kMaskZOrder = 1;
constexpr int kPanelZOrder = 2;
constexpr int kFlavorItemZOrder = 2;
// The flavour button sits between two ice pictures: one below it at 1 and one above it at 3.
constexpr int kIceUnderZOrder = 1;
constexpr int kFlavorButtonZOrder = 2;
constexpr int kIceOverZOrder = 3;
// The broken ice goes under the flavour button.
constexpr int kBrokenIceZOrder = 1;
constexpr int kIceBreakZOrder = 10;

constexpr std::uint8_t kMaskOpacity = 200;
constexpr float kMaskFadeSeconds = 0.3f;

constexpr int kFlavors = 20;
constexpr float kFlavorY = -90.0f;

// The preview: down to the last shelf and back up, then the flavours can be picked.
constexpr float kPreviewWaitSeconds = 1.0f;
constexpr float kPreviewScrollSeconds = 1.0f;
constexpr float kPreviewBetweenScrollsSeconds = 1.2f;
// Counted from the start of the first scroll, so the last wait is 3.0 - 1.2 = 1.8 s. Keep it at
// 1.2 + 1.0 = 2.2 s or more, or the list takes touches while it is still scrolling back up.
constexpr float kPreviewToEnabledSeconds = 3.0f;

constexpr float kIceBreakScale = 0.4f;
constexpr float kCloseWaitSeconds = 0.5f;
constexpr float kCloseSeconds = 0.3f;

// createFlavorItem stores the ice pictures under these names and pick finds them again by the same
// names.
constexpr const char* kIceUnderName = "iceDown";
constexpr const char* kIceOverName = "iceOn";

}  // namespace

void SlushyChooseFlavor::showWithCallback(const PickCallback& callback, engine::Node* parent) {
    ENGINE_ASSERT(parent != nullptr, "parent must not be nil!");
    if (!parent) return;
    SlushyChooseFlavor* picker = create();
    if (!picker) return;
    picker->_pickCallback = callback;
    // create() hands the picker out for deferred release, so it is the parent's hold that keeps it
    // on screen.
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

    _panel = ShelfPanel::create(size);
    if (!_panel) return false;
    addChild(_panel, kPanelZOrder);
    _listView = ShelfPanel::addList(_panel);
    if (!_listView) return false;
    for (int row = 0; row < ShelfPanel::kShelfCount; ++row) {
        engine::Widget* shelf = createShelf(row);
        if (!shelf) return false;
        _listView->pushBackCustomItem(shelf);
    }

    // Nothing can be picked until the preview has shown every shelf.
    _listView->setEnabled(false);
    // The scroll calls only start a scroll and return at once; the delays give each one time to
    // finish. The gap of 1.2 s after a scroll of 1.0 s leaves the last shelf resting for 0.2 s.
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
    engine::Widget* shelf = ShelfPanel::createShelf();
    if (!shelf) return nullptr;
    for (int column = 0; column < ShelfPanel::kItemsPerShelf; ++column) {
        // Numbers start at 1. With three items a shelf, row 6 starts at 6 * 3 + 0 + 1 = 19, so it
        // holds 19 and 20 and stops at 21. A row beyond the last flavour gives an empty shelf, not
        // null.
        const int flavorNumber = row * ShelfPanel::kItemsPerShelf + column + 1;
        if (flavorNumber > kFlavors) break;
        engine::Widget* item = createFlavorItem(flavorNumber, column);
        // One item that cannot be made fails the whole picker: the null passes through here to
        // init, which returns false, so no panel with gaps is shown.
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
    item->setPosition(ShelfPanel::columnX(column, button->getContentSize().width), kFlavorY);
    button->setTouchCallback([this, button, item, flavorNumber](engine::Widget*, engine::Widget::TouchEventType type) {
        // Only a touch that ends on the button counts; the other touch events, such as the press
        // itself, pick nothing.
        if (type == engine::Widget::TouchEventType::Ended) pick(button, item, flavorNumber);
    });
    return item;
}

void SlushyChooseFlavor::pick(engine::ImageButton* button, engine::Widget* item, int flavorNumber) {
    // The list stays enabled during the 0.8 s of closing, so further taps still arrive here.
    // Without this guard a second tap would start another closing sequence and report a second
    // flavour.
    if (_isPicking) return;
    _isPicking = true;
    AppManager::getInstance()->playEffect("23_iceBreak.mp3");
    const engine::Size buttonSize = button->getContentSize();
    // The splinters are decoration: when no burst can be made, the pick carries on without them.
    if (engine::ParticleSystem* splinters = SceneParts::addBurst(
            button, "iceBreak.plist", {buttonSize.width / 2, buttonSize.height / 2}, kIceBreakZOrder)) {
        splinters->setScale(kIceBreakScale);
    }
    if (auto* iceOver = dynamic_cast<engine::ImageView*>(item->getChildByName(kIceOverName))) {
        iceOver->setImage("ice2_slushy.png");
        // The broken ice drops from z 3 to 1, below the button at 2, which leaves the flavour
        // uncovered. The lower ice picture is hidden because the broken one takes its place.
        iceOver->setLocalZOrder(kBrokenIceZOrder);
    }
    if (engine::Node* iceUnder = item->getChildByName(kIceUnderName)) iceUnder->setVisible(false);

    // The mask and the panel share the same wait and duration, so both are done 0.5 + 0.3 = 0.8 s
    // after the pick. Only the panel's sequence goes on to close the picker.
    _maskLayer->runAction(engine::Sequence::create({
        engine::Delay::create(kCloseWaitSeconds),
        engine::FadeOut::create(kCloseSeconds),
    }));
    _panel->runAction(engine::Sequence::create({
        engine::Delay::create(kCloseWaitSeconds),
        SceneParts::createEasedMove(kCloseSeconds, ShelfPanel::waitingPosition(_panel, getContentSize())),
        engine::CallStep::create([this, flavorNumber] { close(flavorNumber); }),
    }));
}

void SlushyChooseFlavor::close(int flavorNumber) {
    // The parent may hold the last reference; the picker and its callback stay until the end.
    engine::RefPtr<SlushyChooseFlavor> keepAlive(this);
    const PickCallback callback = _pickCallback;
    // Called before the removal, so the callback still finds the picker on its parent. An empty
    // callback is skipped and the picker is removed all the same.
    if (callback) callback(flavorNumber);
    removeFromParent();
}
