#include "Scene/IceCreamChooseCream.h"

#include <string>

#include "App/AppManager.h"
#include "Scene/IceCreamCut.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kBackgroundZOrder = 1;
constexpr int kPanelZOrder = 2;
constexpr int kBoardZOrder = 1;
constexpr int kListZOrder = 2;
constexpr int kFrameZOrder = 3;
constexpr int kShelfBoardZOrder = 1;
constexpr int kPackageZOrder = 2;
constexpr int kHookZOrder = 0;
constexpr int kBurstZOrder = 20;

constexpr float kListWidth = 540.0f;
constexpr float kListHeight = 490.0f;
// The list's lower-left corner in the panel, whose origin is the board's centre.
constexpr float kListLeft = -270.0f;
constexpr float kListBottom = -260.0f;
// Shelves have no size of their own: they stand this far apart and hang below their origin.
constexpr float kShelfSpacing = 155.0f;
constexpr int kShelfCount = 8;
constexpr int kPackagesPerShelf = 3;
constexpr int kPackageCount = 20;
constexpr float kShelfBoardScale = 0.96f;
constexpr float kShelfBoardY = -140.0f;
constexpr float kPackageY = -80.0f;
// Blocks lie on their side, small.
constexpr float kPackageRotation = -90.0f;
constexpr float kPackageScale = 0.4f;
// The mark stands upright on the turned block.
constexpr float kHookScale = 2.2f;
constexpr float kHookRotation = 90.0f;
constexpr float kBurstSeconds = 1.0f;

constexpr float kPanelWaitSeconds = 0.3f;
constexpr float kPanelDropSeconds = 0.3f;
constexpr float kPreviewScrollSeconds = 1.0f;
constexpr float kPreviewTurnSeconds = 1.2f;
constexpr float kPreviewSeconds = 3.2f;

}  // namespace

bool IceCreamChooseCream::init() {
    if (!BaseScene::init()) return false;

    StepFrame::setupCornerButton(_topRightButton, "btn_next.png", StepFrame::ButtonStart::ScaledOut,
                                 [] { StepFrame::goForward<IceCreamCut>(); });
    refreshButtonsPosition();

    const engine::Size size = getContentSize();
    SceneParts::addSprite(this, "ice_cream_bg.png", {size.width / 2, size.height / 2}, kBackgroundZOrder);

    _packagePanel = engine::Node::create();
    addChild(_packagePanel, kPanelZOrder);
    engine::Sprite* board = SceneParts::addSprite(_packagePanel, "slush_bg1.png", engine::Vec2::ZERO, kBoardZOrder);
    SceneParts::addSprite(_packagePanel, "frame_slushy.png", engine::Vec2::ZERO, kFrameZOrder);
    const float boardHeight = board ? board->getContentSize().height : 0.0f;
    _packagePanel->setPosition(size.width / 2, size.height + boardHeight);
    _packagePanel->runAction(engine::Sequence::create({
        engine::Delay::create(kPanelWaitSeconds),
        engine::Ease::create(engine::MoveTo::create(kPanelDropSeconds, {size.width / 2, size.height / 2}),
                             engine::Easing::exponentialInOut()),
    }));

    engine::ListView* list = engine::ListView::create();
    if (!list) return false;
    list->setContentSize({kListWidth, kListHeight});
    list->setItemsMargin(kShelfSpacing);
    list->setBounceEnabled(true);
    list->setDirection(engine::ListView::Direction::Vertical);
    list->setPosition(kListLeft, kListBottom);
    _packagePanel->addChild(list, kListZOrder, "listview");
    for (int shelf = 0; shelf < kShelfCount; ++shelf) addShelf(shelf);
    return true;
}

void IceCreamChooseCream::addShelf(int shelf) {
    auto* list = static_cast<engine::ListView*>(_packagePanel->getChildByName("listview"));
    engine::Widget* item = engine::Widget::create();
    if (engine::Sprite* board = engine::Sprite::create("board_slushy.png")) {
        board->setScale(kShelfBoardScale);
        board->setPosition(board->getContentSize().width / 2, kShelfBoardY);
        item->addChild(board, kShelfBoardZOrder);
    }
    for (int k = 0; k < kPackagesPerShelf; ++k) {
        const int index = shelf * kPackagesPerShelf + k;
        if (index >= kPackageCount) break;
        const std::string picture = SceneParts::numberedFile("ice_cream_package", index + 1, ".png");
        engine::ImageButton* package = engine::ImageButton::create(picture, picture, "");
        if (!package) continue;
        package->setRotation(kPackageRotation);
        package->setScale(kPackageScale);
        package->setTag(index);
        package->setTouchCallback(StepFrame::onTouchEnd([this, package] { choosePackage(package); }));

        // The three blocks share the shelf's width with equal gaps around them.
        const float width = kPackageScale * package->getContentSize().width;
        const float gap = (kListWidth - kPackagesPerShelf * width) / (kPackagesPerShelf + 1);
        engine::Widget* holder = engine::Widget::create();
        holder->setPosition(static_cast<float>(k + 1) * gap + static_cast<float>(k) * width + width / 2, kPackageY);
        holder->addChild(package, kPackageZOrder);
        item->addChild(holder, kPackageZOrder);
    }
    list->pushBackCustomItem(item);
}

void IceCreamChooseCream::choosePackage(engine::ImageButton* package) {
    AppManager* app = AppManager::getInstance();
    app->playEffect("select.mp3");
    if (_selectedPackage) _selectedPackage->removeChildByName("hook");

    const engine::Size size = package->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    if (engine::Sprite* hook = engine::Sprite::create("selected.png")) {
        hook->setScale(kHookScale);
        hook->setRotation(kHookRotation);
        hook->setPosition(centre);
        package->addChild(hook, kHookZOrder, "hook");
    }
    _selectedPackage = package;
    app->setIceCreamCreamIndex(package->getTag() + 1);

    if (engine::ParticleSystem* burst = SceneParts::addBurst(package, "iceBreak.plist", centre, kBurstZOrder)) {
        burst->setDuration(kBurstSeconds);
    }
    StepFrame::showScaledOutButton(_topRightButton, StepFrame::ShowWhen::ScaleBelowTenth);
}

void IceCreamChooseCream::onEntryTransitionFinished() {
    BaseScene::onEntryTransitionFinished();
    auto* list = dynamic_cast<engine::ListView*>(_packagePanel->getChildByName("listview"));
    if (!list) return;
    list->scrollToBottom(kPreviewScrollSeconds, false);
    list->runAction(engine::Sequence::create({
        engine::Delay::create(kPreviewTurnSeconds),
        engine::CallStep::create([list] { list->scrollToTop(kPreviewScrollSeconds, false); }),
    }));
    // The blocks keep their touches: one can be picked while the list shows itself.
    list->setTouchEnabled(false);
    runAction(engine::Sequence::create({
        engine::Delay::create(kPreviewSeconds),
        engine::CallStep::create([list] { list->setTouchEnabled(true); }),
    }));
}
