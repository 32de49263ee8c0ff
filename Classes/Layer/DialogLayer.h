#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The game's one yes/no pop-up: a dark mask that swallows every touch, and on it a board with a
// message and the yes and no buttons. The board bounces open; an answer plays a click, shrinks
// the board away when asked to, runs that answer's callback and removes the dialog. A dialog
// answers once.
class DialogLayer : public engine::Layer {
public:
    using Callback = std::function<void()>;

    // Opens a dialog on `container` at z 100: the only way the game asks a question. Empty
    // callbacks only close it. With `closeAnimated` the board shrinks for 0.3 s before the
    // answer's callback runs; without, the callback runs at once in the button's own touch handler
    // and the dialog is gone when it returns. True when the dialog opened; false, with nothing
    // opened, when its board's picture or its font cannot be loaded, and for a null container,
    // which also asserts ("container must not be nil!"). A caller changes its own state only
    // when the dialog opened.
    static bool showWithMessage(const std::string& message, const Callback& yes, const Callback& no,
                                engine::Node* container, bool closeAnimated);

    // A dialog with an empty message and no callbacks, handed out for deferred release; null when
    // its set-up fails.
    static DialogLayer* create();

    // The set-up: the mask (alpha 200) at z 1, the board "dialog_bg.png" at the centre of the
    // screen at z 2 on the mask, the message label and the two buttons on the board. False when
    // the layer's own set-up fails or the board's picture or the font cannot be loaded (a button
    // without its picture is an empty button, as the engine's buttons are).
    bool init() override;
    // Shows `message` (centred, wrapped at 464 units, inside words too) and keeps the callbacks.
    void setupWithMessage(const std::string& message, const Callback& yes, const Callback& no);
    // Bounces the board open from nothing to full size over 0.5 s.
    void show();

protected:
    DialogLayer() = default;

private:
    // A touch event on one of the buttons; only the end of a touch answers.
    void onAnswer(engine::Widget::TouchEventType type, bool yes);
    // Runs the callback of that answer, when set, then takes the dialog off its parent.
    void finish(bool yes);

    Callback _yesCallback;
    Callback _noCallback;
    engine::Label* _messageLabel = nullptr;
    engine::Sprite* _board = nullptr;
    // Whether the board shrinks before the answer is carried out; set by showWithMessage().
    bool _closeAnimated = false;
    // Set by the first answer, so that a second tap while the board shrinks cannot run an answer again.
    bool _answered = false;
};
