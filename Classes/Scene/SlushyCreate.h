#pragma once

#include "Scene/BaseScene.h"

class SlushyCup;
class SlushyMachine;

// The third step of the slushy, the filling: the slush machine stands over the cup with the
// chosen cup and lid. The player picks a flavour on the machine and holds its lever to pour;
// a change of flavour between pours makes a stripe. Once the cup is full the machine switches
// off, the slush is kept in AppManager, and next and reset come out. Reset starts again with an
// empty cup.
class SlushyCreate : public BaseScene {
public:
    // The backdrop, the empty cup and the machine, wired so that the lever fills the cup.
    bool init() override;

    // Puts a new, empty cup of the chosen cup and lid in place of the one there.
    void setupCup();

protected:
    // The machine's lever is back up: the cup stops filling, and a full cup completes the step.
    void onPourStopped();
    // Yes to the reset question: an empty cup, the machine on again with its flavour, and the
    // buttons going back in.
    void resetCup();

    SlushyCup* _slushyCup = nullptr;
    SlushyMachine* _slushyMachine = nullptr;
};
