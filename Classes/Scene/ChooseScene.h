#pragma once

#include "Scene/BaseScene.h"
#include "engine/widgets/Widget.h"

namespace engine {
class ListView;
}

// Where the player picks the treat to make. A table rises from the bottom, a row of three treat
// buttons slides in from the right and shows that it scrolls by running to its right end and
// back; then a tap on a treat bursts sparkles on it and, a second later, opens that treat's
// first step. Every sixth second the treats wiggle, whatever the player does.
class ChooseScene : public BaseScene {
public:
    // True when the player comes from the home screen's play button; the set-up's last step
    // reads it and clears it. False when the game starts.
    static bool needShowCrossAds;

    // The scene's pieces and its entrance; busy until the list's demo is over (about 3.1 s).
    bool init() override;
    // Every item of the list wiggles: +10, -20, +10 degrees over 0.8 s, then rests 5.0 s.
    void fiveScondsNoAction() override;

protected:
    // The treats, in list order from left to right.
    enum class Treat { IcePop, IceCream, Slushy };

    // The table has arrived: the list slides in, then shows off its scrolling.
    void slideInList();
    // The list runs to its right end and back with its buttons off.
    void showListScrolling();
    // A touch on a treat's button; acts when the touch ends on it.
    void onTreatTouched(engine::Widget* button, engine::Widget::TouchEventType type, Treat treat);
    // The second after a treat tap: on to the treat's first step.
    void openFlow(Treat treat);

    // The row of the three treat buttons.
    engine::ListView* _listView = nullptr;
};
