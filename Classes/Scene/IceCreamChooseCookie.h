#pragma once

#include "Scene/BaseScene.h"

namespace engine {
class ListView;
class Sprite;
}  // namespace engine

class IcePopFlavorButton;

// The first step of the sandwich: the player picks one of 20 cookies from a list of rows of three.
// A board drops in, the first rows fly into the list, the list runs to its end and back, and the
// title grows in; until then (4.2 s) nothing can be picked. A picked cookie flies to the middle
// over a dark mask and sparkles there; next and reset come out. Reset asks first, then takes the
// cookie and the mask away, so another can be picked.
class IceCreamChooseCookie : public BaseScene {
public:
    // The pieces and their entrance; starts the music of the treat flows.
    bool init() override;

protected:
    // A touch has ended on the button of cookie `cookie` in column `column`.
    void chooseCookie(IcePopFlavorButton* button, int column, int cookie);
    // The picked cookie rests in the middle: sparkles, and next and reset come out.
    void cookieLanded();
    // Yes to the reset question: the cookie and the mask go, next and reset hide.
    void resetCookie();

    // The title; it grows in at 3 s.
    engine::Sprite* _brandSprite = nullptr;
    // The rows of cookie buttons.
    engine::ListView* _listView = nullptr;
    // The button of the picked cookie, in the selected style; none when no cookie is picked.
    IcePopFlavorButton* _selectedButton = nullptr;
};
