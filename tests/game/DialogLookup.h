#pragma once

#include <string>

#include "Layer/DialogLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"

namespace testsupport {

// Finding the parts of a yes/no dialog that a test reads or taps: the dialog sits on its container,
// the mask on the dialog, the board on the mask, and the message and buttons on the board.

// How many dialogs are open on `container`.
inline int dialogsOn(const engine::Node* container) {
    int dialogs = 0;
    for (engine::Node* child : container->getChildren()) dialogs += dynamic_cast<DialogLayer*>(child) != nullptr;
    return dialogs;
}

// The first dialog open on `container`, or null.
inline DialogLayer* dialogOn(const engine::Node* container) {
    for (engine::Node* child : container->getChildren()) {
        if (auto* dialog = dynamic_cast<DialogLayer*>(child)) return dialog;
    }
    return nullptr;
}

// The board that holds the dialog's message and buttons.
inline engine::Sprite* boardOf(const DialogLayer* dialog) {
    return static_cast<engine::Sprite*>(dialog->getChildren().at(0)->getChildren().at(0));
}

// The label of the dialog's message, or null.
inline engine::Label* messageLabelOf(const DialogLayer* dialog) {
    for (engine::Node* child : boardOf(dialog)->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
    }
    return nullptr;
}

// The dialog's button showing `picture` ("btn_yes.png", "btn_no.png"), or null.
inline engine::ImageButton* answerButtonOf(const DialogLayer* dialog, const std::string& picture) {
    return dynamic_cast<engine::ImageButton*>(engine::PictureFinder::findShowing(boardOf(dialog), picture));
}

}  // namespace testsupport
