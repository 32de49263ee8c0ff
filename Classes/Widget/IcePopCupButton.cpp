/*
 * Fits a button with its mould's clip and icon, placed from the button's current content size, and
 * keeps the mould's picture name for the owner to read.
 */
#include "Widget/IcePopCupButton.h"

#include "engine/widgets/ImageView.h"

namespace {

constexpr int kPiecesZOrder = 10;
constexpr float kClipAboveTop = 5.0f;

// A new picture of `file` at that place on `button`, over its frame.
engine::ImageView* addPiece(engine::Node* button, const std::string& file, const engine::Vec2& position) {
    engine::ImageView* piece = engine::ImageView::create(file);
    if (!piece) return nullptr;
    piece->setPosition(position);
    button->addChild(piece, kPiecesZOrder);
    return piece;
}

}  // namespace

void IcePopCupButton::setup(const std::string& clipFile, const std::string& iconFile, const std::string& cupFile) {
    _cupFile = cupFile;
    const engine::Size size = getContentSize();
    // The old piece leaves the button before its pointer is overwritten; otherwise a second setup
    // would stack pictures.
    if (_clip) _clip->removeFromParent();
    // On a 100 x 120 button the clip goes to (50, 125) and the icon to (50, 60).
    _clip = addPiece(this, clipFile, {size.width / 2, size.height + kClipAboveTop});
    if (_cupIcon) _cupIcon->removeFromParent();
    _cupIcon = addPiece(this, iconFile, {size.width / 2, size.height / 2});
}
