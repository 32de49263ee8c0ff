#pragma once

#include <string>

#include "engine/math/Vec2.h"

// One line of a road: what the player's finger, keys or device do next, or a screenshot.
struct RoadStep {
    enum class Kind {
        Tap,         // tap X Y: a finger down and up at a world point
        Drag,        // drag X1 Y1 X2 Y2 SECONDS: a finger moved evenly from one point to another
        TapImage,    // tap-image NAME: a tap on the centre of what shows that picture
        DragImage,   // drag-image FROM TO SECONDS: a drag from the centre of one shown picture to another's
        Wait,        // wait SECONDS: frames run
        Back,        // back: the back key
        Tilt,        // tilt X Y Z: the device held at that acceleration (in g) from now on
        Background,  // background: the game goes to the background
        Foreground,  // foreground: the game comes back
        Shot,        // shot NAME: the screen saved as NAME.png
        Treat,       // treat icepop|icecream|slushy: the finished treat served on the eating screen
        Open,        // open STEP: that step of a treat's flow replaces the running scene
        Ad,          // ad KIND ANSWER [SECONDS]: how the Java side answers the next requests for that ad
        Down,        // down FINGER X Y: another finger goes down at a world point and stays down
        Move,        // move FINGER X Y: that finger moves to a world point
        Up,          // up FINGER X Y: that finger lifts at a world point
        Permission,  // permission grant|refuse: how the player answers the game's next permission requests
    };

    // The finger that tap and drag use; down, move and up name the others.
    static constexpr int kTapFinger = 0;
    // The fingers down, move and up may name: 1 to kLastFinger.
    static constexpr int kLastFinger = 9;

    Kind kind = Kind::Wait;
    int line = 0;              // 1-based line of the road file
    int finger = kTapFinger;   // down, move, up
    engine::Vec2 from;         // tap, drag: where the finger goes down, in world points; down, move,
                               // up: where the finger goes
    engine::Vec2 to;           // drag: where it lifts
    double seconds = 0.0;      // drag, drag-image, wait; ad: how long a ready ad shows, or when a late one loads
    double tiltX = 0.0;        // tilt
    double tiltY = 0.0;
    double tiltZ = 0.0;
    std::string name;          // tap-image: the picture's file name; drag-image: the picture the drag
                               // starts on; shot: the PNG's name without ".png"; treat: icepop,
                               // icecream or slushy; open: the step's name; ad: interstitial,
                               // crosspromo or rewarded
    std::string toName;        // drag-image: the picture the drag ends on
    std::string answer;        // ad: ready, none, late or fail; permission: grant or refuse

    // The road line that reads back as this step, without its line number: numbers in their
    // shortest exact form, so that a written road replays exactly what was played.
    std::string toLine() const;
};
