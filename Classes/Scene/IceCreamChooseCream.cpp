/*
 * Fills the shelves with touchable blocks and turns a touch into a mark, a stored number and a
 * visible next button. A block's tag carries its 0-based index from addShelf to choosePackage,
 * which needs nothing else to know what was picked. init has to build the panel first, because
 * onEntryTransitionFinished looks the list up in it by name to run the preview. The choice has no
 * busy flag: a later touch simply moves the mark and overwrites the number.
 */
#include "Scene/IceCreamChooseCream.h"

#include <string>

#include "App/AppManager.h"
#include "Scene/IceCreamCut.h"
#include "Scene/SceneParts.h"
#include "Scene/ShelfPanel.h"
#include "Scene/StepFrame.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kBackgroundZOrder = 1;
constexpr int kPanelZOrder = 2;
constexpr int kPackageZOrder = 2;
constexpr int kHookZOrder = 0;
constexpr int kBurstZOrder = 20;

constexpr int kPackageCount = 20;
constexpr float kPackageY = -80.0f;
// Blocks lie on their side, small.
constexpr float kPackageRotation = -90.0f;
constexpr float kPackageScale = 0.4f;
// The mark stands upright on the turned block.
constexpr float kHookScale = 2.2f;
// Cancels the block's own -90, since a child adds its turn to its parent's. Scales multiply in the
// same way: 2.2 x 0.4 shows the mark at 0.88 of its picture's size.
constexpr float kHookRotation = 90.0f;
constexpr float kBurstSeconds = 1.0f;

constexpr float kPreviewScrollSeconds = 1.0f;
constexpr float kPreviewTurnSeconds = 1.2f;
// The list is back at the top after 1.2 + 1.0 = 2.2 s, and dragging returns one second later. Keep
// this above that sum, or a drag could meet the running scroll.
constexpr float kPreviewSeconds = 3.2f;

}  // namespace

bool IceCreamChooseCream::init() {
    if (!BaseScene::init()) return false;

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::ScaledOut,
                                 [] { StepFrame::goForward<IceCreamCut>(); });
    refreshButtonsPosition();

    const engine::Size size = getContentSize();
    SceneParts::addSprite(this, "ice_cream_bg.png", {size.width / 2, size.height / 2}, kBackgroundZOrder);

    _packagePanel = ShelfPanel::create(size);
    if (!_packagePanel) return false;
    addChild(_packagePanel, kPanelZOrder);
    engine::ListView* list = ShelfPanel::addList(_packagePanel);
    if (!list) return false;
    for (int shelf = 0; shelf < ShelfPanel::kShelfCount; ++shelf) addShelf(list, shelf);
    return true;
}

void IceCreamChooseCream::addShelf(engine::ListView* list, int shelf) {
    engine::Widget* item = ShelfPanel::createShelf();
    if (!item) return;
    for (int k = 0; k < ShelfPanel::kItemsPerShelf; ++k) {
        const int index = shelf * ShelfPanel::kItemsPerShelf + k;
        // Eight shelves of three have room for 24, but there are 20 blocks. Shelf 6 takes indices
        // 18 and 19 and stops; shelf 7 would begin at 21 and stays an empty board.
        if (index >= kPackageCount) break;
        // The pictures count from 1: index 0 shows number 1 and index 19 shows number 20.
        const std::string picture = SceneParts::numberedFile("ice_cream_package", index + 1, ".png");
        engine::ImageButton* package = engine::ImageButton::create(picture, picture, "");
        // A block that cannot be made leaves a gap. The others keep their places and numbers, as
        // both come from `k` and not from a running count.
        if (!package) continue;
        package->setRotation(kPackageRotation);
        package->setScale(kPackageScale);
        package->setTag(index);
        package->setTouchCallback(StepFrame::onTouchEnd([this, package] { choosePackage(package); }));

        // The holder stands where the block, shrunk on its side, takes its column.
        engine::Widget* holder = engine::Widget::create();
        if (!holder) continue;
        holder->setPosition(ShelfPanel::columnX(k, kPackageScale * package->getContentSize().width), kPackageY);
        // Turn and scale belong to the block alone. The holder stays plain, so its position is in
        // the shelf's own units.
        holder->addChild(package, kPackageZOrder);
        item->addChild(holder, kPackageZOrder);
    }
    list->pushBackCustomItem(item);
}

void IceCreamChooseCream::choosePackage(engine::ImageButton* package) {
    AppManager* app = AppManager::getInstance();
    app->playEffect("select.mp3");
    // Also right when the same block is touched again: its old mark goes before a new one is
    // added, so there is one "hook" at a time.
    if (_selectedPackage) _selectedPackage->removeChildByName("hook");

    // The block's own unscaled size, because mark and burst are its children and are placed in its
    // coordinates, whatever its turn and scale.
    const engine::Size size = package->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    if (engine::Sprite* hook = engine::Sprite::create("selected.png")) {
        hook->setScale(kHookScale);
        hook->setRotation(kHookRotation);
        hook->setPosition(centre);
        package->addChild(hook, kHookZOrder, "hook");
    }
    _selectedPackage = package;
    // Back to counting from 1: tag 0 is stored as 1, the number in the block's picture name. The
    // cutting and sandwich steps pass it on unchanged.
    app->setIceCreamCreamIndex(package->getTag() + 1);

    if (engine::ParticleSystem* burst = SceneParts::addBurst(package, "iceBreak.plist", centre, kBurstZOrder)) {
        burst->setDuration(kBurstSeconds);
    }
    StepFrame::showScaledOutButton(_topRightButton, StepFrame::ShowWhen::ScaleBelowTenth);
}

void IceCreamChooseCream::onEntryTransitionFinished() {
    BaseScene::onEntryTransitionFinished();
    // Gives null if the child is missing or is not a list; then there is no preview and dragging
    // is never switched off.
    auto* list = dynamic_cast<engine::ListView*>(_packagePanel->getChildByName(ShelfPanel::kListName));
    if (!list) return;
    list->scrollToBottom(kPreviewScrollSeconds, false);
    list->runAction(engine::Sequence::create({
        engine::Delay::create(kPreviewTurnSeconds),
        engine::CallStep::create([list] { list->scrollToTop(kPreviewScrollSeconds, false); }),
    }));
    // The blocks keep their touches: one can be picked while the list shows itself.
    list->setTouchEnabled(false);
    // Runs on the scene, beside the list's own action. The step holds a plain pointer, so the list
    // must stay in the panel until it has run.
    runAction(engine::Sequence::create({
        engine::Delay::create(kPreviewSeconds),
        engine::CallStep::create([list] { list->setTouchEnabled(true); }),
    }));
}
