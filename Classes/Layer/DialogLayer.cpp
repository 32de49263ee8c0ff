/*
 * Builds a modal question from a touch-blocking mask, a board and two buttons, and turns the first
 * finished tap into one answer. showWithMessage() sets the order: create() builds the nodes
 * through init(), setupWithMessage() fills in the text and callbacks, the dialog joins the
 * container and show() starts the opening. After that the buttons lead to onAnswer(), which
 * reaches finish() directly or after the closing animation.
 */
#include "Layer/DialogLayer.h"

#include <new>

#include "App/AppManager.h"
#include "App/Utils.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Ease.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"

namespace {

// These three orders do not compete with each other: the first counts among the container's
// children, the second among the dialog's and the third among the mask's.
constexpr int kDialogZOrder = 100;
constexpr int kMaskZOrder = 1;
constexpr int kBoardZOrder = 2;
constexpr float kMaskAlpha = 200.0f;

constexpr const char* kFontFile = "427-CAI978.ttf";
constexpr float kFontSize = 48.0f;
constexpr float kMessageWidth = 464.0f;
// The message height and the button positions are in the board's own space, since those nodes are
// added to the board.
constexpr float kMessageY = 280.0f;
constexpr engine::Rgba kMessageColor{210, 248, 255, 255};
constexpr engine::Vec2 kYesPosition{157.0f, 113.0f};
constexpr engine::Vec2 kNoPosition{412.0f, 113.0f};

constexpr float kOpenSeconds = 0.5f;
constexpr float kOpenElasticPeriod = 0.7f;
constexpr float kCloseSeconds = 0.3f;

}  // namespace

bool DialogLayer::showWithMessage(const std::string& message, const Callback& yes, const Callback& no,
                                  engine::Node* container, bool closeAnimated) {
    ENGINE_ASSERT(container != nullptr, "container must not be nil!");
    if (!container) return false;

    DialogLayer* dialog = create();
    if (!dialog) return false;
    dialog->setupWithMessage(message, yes, no);
    container->addChild(dialog, kDialogZOrder);
    dialog->_closeAnimated = closeAnimated;
    dialog->show();
    return true;
}

DialogLayer* DialogLayer::create() {
    return engine::createAutoreleased(new (std::nothrow) DialogLayer(), [](DialogLayer* dialog) {
        return dialog->init();
    });
}

// The other methods use _board and _messageLabel without a null check, so a failure to make either
// must end in false here.
bool DialogLayer::init() {
    if (!Layer::init()) return false;

    engine::ColorLayer* mask = Utils::createMaskLayer(kMaskAlpha);
    if (!mask) return false;
    addChild(mask, kMaskZOrder);

    _board = engine::Sprite::create("dialog_bg.png");
    if (!_board) return false;
    const engine::Size& screen = getContentSize();
    _board->setPosition(screen.width / 2, screen.height / 2);
    // As a child of the mask the board is drawn above it, so its buttons are offered a touch
    // before the mask swallows it.
    mask->addChild(_board, kBoardZOrder);

    _messageLabel = engine::Label::createWithTTF("", kFontFile, kFontSize);
    if (!_messageLabel) return false;
    _messageLabel->setAlignment(engine::TextAlignment::Center);
    _messageLabel->setMaxLineWidth(kMessageWidth);
    _messageLabel->setLineBreakWithoutSpace(true);
    _messageLabel->setTextColor(kMessageColor);
    _messageLabel->setPosition(_board->getContentSize().width / 2, kMessageY);
    _board->addChild(_messageLabel);

    const struct {
        const char* picture;
        engine::Vec2 position;
        bool yes;
    } buttons[] = {{"btn_yes.png", kYesPosition, true}, {"btn_no.png", kNoPosition, false}};
    for (const auto& piece : buttons) {
        engine::ImageButton* button = engine::ImageButton::create(piece.picture, "", "");
        if (!button) return false;
        button->setPosition(piece.position);
        // The touch callback outlives this loop, so it captures a copy of the flag and not a
        // reference to the table entry.
        const bool yes = piece.yes;
        button->setTouchCallback([this, yes](engine::Widget*, engine::Widget::TouchEventType type) {
            onAnswer(type, yes);
        });
        _board->addChild(button);
    }
    return true;
}

void DialogLayer::setupWithMessage(const std::string& message, const Callback& yes, const Callback& no) {
    _messageLabel->setString(message);
    _yesCallback = yes;
    _noCallback = no;
}

void DialogLayer::show() {
    // The scale is set to zero before the action starts, so the board cannot show at full size
    // first. The elastic easing then swings past 1 before settling there.
    _board->setScale(0.0f);
    _board->runAction(
        engine::Ease::create(engine::ScaleTo::create(kOpenSeconds, 1.0f), engine::Easing::elasticOut(kOpenElasticPeriod)));
}

void DialogLayer::onAnswer(engine::Widget::TouchEventType type, bool yes) {
    if (type != engine::Widget::TouchEventType::Ended || _answered) return;
    // Set before the sound and the animation, and not set back by this class: a tap on yes
    // followed by one on no during the 0.3 s closing leaves yes standing.
    _answered = true;
    AppManager::getInstance()->playEffect("add.mp3");
    if (!_closeAnimated) {
        finish(yes);
        return;
    }
    _board->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kCloseSeconds, 0.0f),
        engine::CallStep::create([this, yes] { finish(yes); }),
    }));
}

void DialogLayer::finish(bool yes) {
    // The dialog may be the last owner of itself and of the callback; both stay until the end.
    engine::RefPtr<DialogLayer> keepAlive(this);
    const Callback answer = yes ? _yesCallback : _noCallback;
    // Calling an empty std::function would throw, and a dialog may have no callback for this
    // answer.
    if (answer) answer();
    // Removal comes after the callback, so the dialog is still on its container while the answer
    // runs; a callback that opens another dialog there adds it beside this one.
    removeFromParent();
}
