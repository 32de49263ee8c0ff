/*
 * Builds the pieces of a shelf panel, which the caller puts together: create gives the panel with
 * its board and frame, addList puts the list between them, and createShelf with columnX serve to
 * fill it. No state is kept here; what the functions share is the constants and the board's name,
 * by which waitingPosition finds the board in the panel again.
 */
#include "Scene/ShelfPanel.h"

#include "Scene/SceneParts.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ListView.h"

namespace {

constexpr int kBoardZOrder = 1;
constexpr int kListZOrder = 2;
constexpr int kFrameZOrder = 3;
constexpr int kShelfBoardZOrder = 1;

constexpr float kDropWaitSeconds = 0.3f;
constexpr float kDropSeconds = 0.3f;

// With its corner at (-270, -260) the list spans -270 to 270 across and -260 to 230 upwards,
// measured from the board's centre.
constexpr float kListWidth = 540.0f;
constexpr float kListHeight = 490.0f;
// The list's lower-left corner in the panel, whose origin is the board's centre.
constexpr engine::Vec2 kListCorner{-270.0f, -260.0f};
// Shelves have no size of their own: the list spaces them by its margin alone.
constexpr float kShelfSpacing = 155.0f;
constexpr float kShelfBoardScale = 0.96f;
constexpr float kShelfBoardY = -140.0f;

constexpr const char* kBoardName = "board";

}  // namespace

engine::Node* ShelfPanel::create(const engine::Size& screen) {
    engine::Node* panel = engine::Node::create();
    if (!panel) return nullptr;
    engine::Sprite* board = SceneParts::addSprite(panel, "slush_bg1.png", engine::Vec2::ZERO, kBoardZOrder);
    if (!board) return nullptr;
    // The name has to be set before waitingPosition is called below, or the board's height would
    // count as 0.
    board->setName(kBoardName);
    SceneParts::addSprite(panel, "frame_slushy.png", engine::Vec2::ZERO, kFrameZOrder);
    panel->setPosition(waitingPosition(panel, screen));
    panel->runAction(engine::Sequence::create({
        engine::Delay::create(kDropWaitSeconds),
        SceneParts::createEasedMove(kDropSeconds, {screen.width / 2, screen.height / 2}),
    }));
    return panel;
}

engine::Vec2 ShelfPanel::waitingPosition(const engine::Node* panel, const engine::Size& screen) {
    const engine::Node* board = panel->getChildByName(kBoardName);
    // A whole board height is added although the panel is centred on its position, which leaves
    // half a board of clearance: on a screen 960 high a board of 600 waits at 1560, its lower edge
    // at 1260.
    return {screen.width / 2, screen.height + (board ? board->getContentSize().height : 0.0f)};
}

engine::ListView* ShelfPanel::addList(engine::Node* panel) {
    engine::ListView* list = engine::ListView::create();
    if (!list) return nullptr;
    list->setDirection(engine::ListView::Direction::Vertical);
    list->setContentSize({kListWidth, kListHeight});
    list->setItemsMargin(kShelfSpacing);
    list->setBounceEnabled(true);
    list->setPosition(kListCorner);
    panel->addChild(list, kListZOrder, kListName);
    return list;
}

engine::Widget* ShelfPanel::createShelf() {
    engine::Widget* shelf = engine::Widget::create();
    if (!shelf) return nullptr;
    if (engine::Sprite* board = engine::Sprite::create("board_slushy.png")) {
        board->setScale(kShelfBoardScale);
        board->setPosition(board->getContentSize().width / 2, kShelfBoardY);
        shelf->addChild(board, kShelfBoardZOrder);
    }
    return shelf;
}

float ShelfPanel::columnX(int column, float itemWidth) {
    // Three items leave four gaps. For items 120 wide the gap is (540 - 360) / 4 = 45 and the
    // centres fall at 105, 270 and 435. Items wider than 180 make the gap negative and overlap.
    const float gap = (kListWidth - kItemsPerShelf * itemWidth) / (kItemsPerShelf + 1);
    const auto c = static_cast<float>(column);
    return (c + 1) * gap + c * itemWidth + itemWidth / 2;
}
