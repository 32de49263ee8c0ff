#pragma once

#include <string>

#include "Widget/BaseButton.h"

namespace engine {
class ImageView;
}

// A button of the flavour and cookie lists: a frame with an icon that switches between an
// unselected and a selected picture, over a glow that shows only while it is selected. Made with
// BaseButton::create<IcePopFlavorButton>, then setup() and changeToUnSelectStyle().
class IcePopFlavorButton : public BaseButton {
public:
    // Keeps the two icon pictures. The first call also makes the empty icon (z 2) and the glow
    // "projection.png" (z 1) at the button's centre; a later one only changes the names, and the
    // icon keeps its picture until the next style call.
    void setup(const std::string& unselectedIcon, const std::string& selectedIcon);
    // Not chosen: the button takes touches, the glow hides, the icon shows the unselected picture.
    // Nothing before setup().
    void changeToUnSelectStyle();
    // Chosen: the button takes no touches, the glow shows, the icon shows the selected picture.
    // Nothing before setup().
    void changeToSelectStyle();

private:
    std::string _unselectedIcon;
    std::string _selectedIcon;
    engine::ImageView* _projection = nullptr;
    engine::ImageView* _iconView = nullptr;
};
