#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

// What the running scene offers a player's finger at this moment, as the monkey sees it: where
// touches may do something, what can be dragged where, and whether the scene can take input at
// all. Taken fresh before every monkey event; it holds no node.
struct SceneSurvey {
    // What lies under a spot, which says how often the monkey picks it.
    enum class SpotKind {
        Button,     // a touch-enabled widget outside lists: next, reset, back, the dialog's answers
        Tile,       // a touch-enabled widget in a list: one of the choices
        Component,  // a piece the game moves, bites or sips: the owner of one of its touch components, a
                    // picture inside a game object listening for touches, the wheel, the sandwich's skin
        Sticker,    // a sticker that takes touches
        List,       // a list, dragged along to scroll it
        Picture,    // any other picture a touch reaches
    };
    struct Spot {
        SpotKind kind;
        engine::Vec2 worldPoint;
        // Where dropping it does something (a dragged owner's target, the end of a swipe that peels),
        // when the scene has such a place.
        std::optional<engine::Vec2> dropPoint;
        // A dialog's no.
        bool isNo = false;
    };

    // The class of the running scene's game layer ("HomeScene"); "" while there is none.
    std::string sceneName;
    // The running scene is fading in or out: no input is delivered.
    bool fading = false;
    // A yes/no dialog is open on the running scene.
    bool dialogOpen = false;
    // That dialog is the home screen's quit question.
    bool quitQuestionOpen = false;
    // The scene's layer is busy with an animation or a scene change.
    bool busy = false;
    // Whether a touch can reach anything that takes it: a widget, a touch component, a sticker,
    // the wheel, a list, the sandwich's skin, or the scene's own listener.
    bool touchable = false;
    // The places a touch may do something, topmost first.
    std::vector<Spot> spots;
    // The visible world, where every touch lands.
    engine::Rect screen;

    // Looks at the running scene now.
    static SceneSurvey take();
    // Whether the scene takes input now: it is not busy and a touch can reach something.
    bool takesInput() const { return !busy && touchable; }
};
