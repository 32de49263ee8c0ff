/*
 * Switches a list button between two looks by changing its icon's picture, its glow and whether it
 * takes touches together. The icon is made without a picture, so a style call must follow setup.
 */
#include "Widget/IcePopFlavorButton.h"

#include "engine/widgets/ImageView.h"

namespace {

constexpr int kProjectionZOrder = 1;
constexpr int kIconZOrder = 2;

}  // namespace

void IcePopFlavorButton::setup(const std::string& unselectedIcon, const std::string& selectedIcon) {
    _unselectedIcon = unselectedIcon;
    _selectedIcon = selectedIcon;
    // The names are stored before this return, so a repeated setup still renews them without
    // adding a second icon and glow.
    if (_iconView) return;

    const engine::Size size = getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    _iconView = engine::ImageView::create();
    if (_iconView) {
        _iconView->setPosition(centre);
        addChild(_iconView, kIconZOrder);
    }
    _projection = engine::ImageView::create("projection.png");
    if (_projection) {
        _projection->setPosition(centre);
        addChild(_projection, kProjectionZOrder);
    }
}

void IcePopFlavorButton::changeToUnSelectStyle() {
    if (!_iconView || !_projection) return;
    setEnabled(true);
    _projection->setVisible(false);
    _iconView->setImage(_unselectedIcon);
}

void IcePopFlavorButton::changeToSelectStyle() {
    if (!_iconView || !_projection) return;
    // A chosen button is disabled, so it cannot be chosen again until changeToUnSelectStyle
    // enables it.
    setEnabled(false);
    _projection->setVisible(true);
    _iconView->setImage(_selectedIcon);
}
