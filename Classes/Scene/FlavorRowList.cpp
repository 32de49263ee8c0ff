/*
 * Builds the board and the scrolling rows of buttons that a choosing step puts into its scene, and
 * animates their arrival. The caller's MakeButton supplies the buttons, createRow lays them out,
 * and addToScene gives each row a list item through landRow. Items enter the list at once and in
 * row order, so the list has its full length and its indexes from the start, while the first rows
 * reach their items only when their flight ends. pickStart relies on the resulting nesting of
 * button, row and item. No state is kept here: it lives in the scene's nodes and their running
 * actions.
 */
#include "Scene/FlavorRowList.h"

#include <utility>

#include "App/AppManager.h"
#include "Scene/SceneParts.h"
#include "Scene/StepFrame.h"
#include "Widget/IcePopFlavorButton.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kBoardZOrder = 2;
constexpr int kStoneZOrder = 3;
constexpr int kFlyingRowZOrder = 10;
constexpr int kRowInItemZOrder = 10;
constexpr int kButtonInRowZOrder = 10;
constexpr int kListZOrder = 11;

// Seven rows of three give 21 places, so the last row holds only items 19 and 20. A count above 21
// needs another row, or the extra items are not made.
constexpr int kItemCount = 20;
constexpr int kRowCount = 7;
constexpr int kColumns = 3;
// The first rows fly into the list; the others wait in it.
constexpr int kFlyingRows = 3;
constexpr float kRowWidth = 485.0f;
constexpr float kRowHeight = 195.0f;
constexpr float kListHeight = 460.0f;
// Neighbouring rows overlap by this much.
constexpr float kRowOverlap = 35.0f;
constexpr float kButtonGap = 30.0f;
// Design points.
constexpr float kBoardDesignY = 415.0f;
constexpr float kStoneDesignY = 440.0f;
constexpr float kListDesignY = 285.0f;
constexpr float kFirstFlyingRowDesignY = 658.0f;
// The row height of 195 less the overlap of 35, so the waiting rows stand at the list's own
// spacing: design heights 658, 498 and 338.
constexpr float kFlyingRowStep = 160.0f;
// From a chosen button to where its picture sets off.
constexpr float kPickStartShiftX = 20.0f;
constexpr float kPickStartRowGap = 25.0f;

constexpr float kBoardDropSeconds = 0.3f;
constexpr float kBoardElasticPeriod = 0.7f;
constexpr float kRowFlyStaggerSeconds = 0.2f;
constexpr float kRowShrinkSeconds = 0.3f;
constexpr float kRowElasticPeriod = 1.0f;
constexpr float kRowStartScale = 2.0f;
constexpr float kScrollHintSeconds = 0.7f;

}  // namespace

bool FlavorRowList::addBoard(engine::Node* scene, float designOffsetY, float dropWaitSeconds, const std::string& sound) {
    const engine::Size size = scene->getContentSize();
    engine::Sprite* board = engine::Sprite::create("brand.png");
    if (!board) return false;
    // The stone stands by the board's height, at the foot of where the board comes to rest.
    const float boardHeight = board->getContentSize().height;
    board->setPosition(size.width / 2, size.height + boardHeight / 2);
    scene->addChild(board, kBoardZOrder);
    // The sound name is captured by value because the step runs after this call has returned.
    board->runAction(engine::Sequence::create({
        engine::Delay::create(dropWaitSeconds),
        engine::CallStep::create([sound] { AppManager::getInstance()->playEffect(sound); }),
        engine::Ease::create(engine::MoveTo::create(kBoardDropSeconds, {size.width / 2, designOffsetY + kBoardDesignY}),
                             engine::Easing::elasticInOut(kBoardElasticPeriod)),
    }));
    // Unlike the board, the stone is in place from the start. Its centre lies 25 above the lower
    // edge of the resting board: for a board 300 high, 440 - 150 = 290 against 415 - 150 = 265.
    SceneParts::addSprite(scene, "stone.png", {size.width / 2, designOffsetY + kStoneDesignY - boardHeight / 2},
                          kStoneZOrder);
    return true;
}

IcePopFlavorButton* FlavorRowList::createButton(const std::string& unselectedIcon, const std::string& selectedIcon,
                                                std::function<void(IcePopFlavorButton*)> onChosen) {
    auto* button = BaseButton::create<IcePopFlavorButton>("flavor_frame.png", "flavor_frame.png", "");
    if (!button) return nullptr;
    button->setup(unselectedIcon, selectedIcon);
    button->changeToUnSelectStyle();
    // The callback belongs to the button, so a plain pointer back to it is enough; a counted one
    // would make the button keep itself alive.
    button->setTouchCallback(StepFrame::onTouchEnd([button, onChosen = std::move(onChosen)] {
        if (onChosen) onChosen(button);
    }));
    return button;
}

engine::ListView* FlavorRowList::addToScene(engine::Node* scene, float designOffsetY, float flyWaitSeconds,
                                            const MakeButton& makeButton) {
    engine::ListView* list = engine::ListView::create();
    if (!list) return nullptr;
    list->setContentSize({kRowWidth, kListHeight});
    // The negative margin makes the overlap. Seven rows take 7 x 195 - 6 x 35 = 1155 of height, of
    // which 460 show.
    list->setItemsMargin(-kRowOverlap);
    list->setDirection(engine::ListView::Direction::Vertical);
    list->setPosition(scene->getContentSize().width / 2 - kRowWidth / 2, designOffsetY + kListDesignY);
    scene->addChild(list, kListZOrder);

    for (int row = 0; row < kRowCount; ++row) {
        engine::Widget* rowNode = createRow(row, makeButton);
        if (!rowNode) return nullptr;
        // Three rows span 195 + 2 x 160 = 515, more than the list shows, so the later ones start
        // out of view and go straight into their items.
        if (row < kFlyingRows) {
            rowNode->setOpacity(0);
            scene->addChild(rowNode, kFlyingRowZOrder);
            if (!landRow(scene, list, rowNode, row, designOffsetY, flyWaitSeconds)) return nullptr;
        } else {
            engine::Widget* item = landRow(scene, list, rowNode, -1, designOffsetY, flyWaitSeconds);
            if (!item) return nullptr;
            rowNode->setPosition(kRowWidth / 2, kRowHeight / 2);
            item->addChild(rowNode, kRowInItemZOrder);
        }
    }
    return list;
}

engine::Vec2 FlavorRowList::pickStart(const engine::ListView* list, const IcePopFlavorButton* button, int column) {
    // Two steps up lead from the button over its row to the list item, which is true only once the
    // row has landed. Where the cast finds no widget, the start is counted from zero.
    const auto* item = dynamic_cast<const engine::Widget*>(button->getParent()->getParent());
    const engine::Size buttonSize = button->getContentSize();
    const auto itemCount = static_cast<float>(list->getItems().size());
    const auto itemIndex = static_cast<float>(list->getIndex(item));
    engine::Vec2 start = item ? item->convertToWorldSpace(item->getPosition()) : engine::Vec2::ZERO;
    // The middle column is the reference: column 0 moves one button and gap to the left, column 2
    // one to the right. Downwards, the item at index 2 of 7 moves by four button heights with
    // their gaps, the last item by none.
    start.x += static_cast<float>(column - 1) * (buttonSize.width + kButtonGap) + kPickStartShiftX;
    start.y -= (itemCount - itemIndex - 1) * (buttonSize.height + kPickStartRowGap);
    return start;
}

engine::Widget* FlavorRowList::createRow(int row, const MakeButton& makeButton) {
    engine::Widget* rowNode = engine::Widget::create();
    if (!rowNode) return nullptr;
    rowNode->setContentSize({kRowWidth, kRowHeight});
    for (int column = 0; column < kColumns; ++column) {
        // Items count from 1 along the rows: row 0 has 1 to 3, row 6 has 19 and 20, and 21 ends
        // the loop.
        const int item = kColumns * row + column + 1;
        if (item > kItemCount) break;
        IcePopFlavorButton* button = makeButton(item, column);
        if (!button) return nullptr;
        const float width = button->getContentSize().width;
        // One gap stands before each button. With buttons 100 wide the centres fall at 80, 210 and
        // 340.
        button->setPosition(static_cast<float>(column + 1) * kButtonGap + static_cast<float>(column) * width + width / 2,
                            kRowHeight / 2);
        rowNode->addChild(button, kButtonInRowZOrder);
    }
    return rowNode;
}

// Pushes an empty row-sized item at the end of the list and returns it. For n from 0, `row` (a
// child of the scene) flies into it as the n-th flying row; the third starts the scroll hint.
engine::Widget* FlavorRowList::landRow(engine::Node* scene, engine::ListView* list, engine::Widget* row, int n,
                                       float designOffsetY, float flyWaitSeconds) {
    engine::Widget* item = engine::Widget::create();
    if (!item) return nullptr;
    item->setContentSize({kRowWidth, kRowHeight});
    // Pushed even for a row that has yet to fly, which keeps its place. The order of calls is the
    // order in the list, so rows must come here from first to last.
    list->pushBackCustomItem(item);
    if (n < 0) return item;

    row->setScale(kRowStartScale);
    row->setPosition(scene->getContentSize().width / 2,
                     designOffsetY + kFirstFlyingRowDesignY - kFlyingRowStep * static_cast<float>(n));
    // The fade takes no time: the row appears at once at double size, then shrinks. The third row
    // starts 0.4 s after the first and lands 0.3 s later, so the scroll hint begins 0.7 s after
    // the fly wait.
    row->runAction(engine::Sequence::create({
        engine::Delay::create(flyWaitSeconds + kRowFlyStaggerSeconds * static_cast<float>(n)),
        engine::FadeIn::create(0.0f),
        engine::Ease::create(engine::ScaleTo::create(kRowShrinkSeconds, 1.0f), engine::Easing::elasticOut(kRowElasticPeriod)),
        engine::CallStep::create([list, row, item, n] {
            // The row leaves the scene for its item; it must outlive the move.
            const engine::RefPtr<engine::Widget> keep(row);
            row->removeFromParent(false);
            // The position now counts in the item's space, where (242.5, 97.5) is the middle.
            row->setPosition(kRowWidth / 2, kRowHeight / 2);
            item->addChild(row, kRowInItemZOrder);
            if (n != kFlyingRows - 1) return;
            list->scrollToBottom(kScrollHintSeconds, true);
            // Waits as long as the scroll down takes, so that the way back sets off from the end
            // of the list.
            list->runAction(engine::Sequence::create({
                engine::Delay::create(kScrollHintSeconds),
                engine::CallStep::create([list] { list->scrollToTop(kScrollHintSeconds, true); }),
            }));
        }),
    }));
    return item;
}
