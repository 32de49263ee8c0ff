#pragma once

#include <optional>
#include <string>
#include <vector>

#include "RoadParser.h"
#include "RoadStep.h"
#include "android/PlatformGlue.h"

class ShotFolder;

// Plays a road's steps on a launched game: touches, keys and tilts go in through the platform's
// input between frames, waits run frames, shots save the screen into the shot folder.
//
// Every input step (tap, drag, tap-image, back, background, foreground, treat, down, move, up) is
// followed by one frame; an ad or permission step tells the Java side how to answer, between
// frames; a tap is a finger down, one frame, the finger up; a drag moves the finger once a frame.
// Taps and drags use finger 0; down, move and up the finger they name.
//
// When the player quits the game, the process does not end: the player takes the game's exit
// while it lives, and the step during which the game quit is the last one played.
class RoadPlayer {
public:
    // How the game left: during which line of the road, and with what exit status.
    struct Quit {
        int line;
        int status;
    };

    // Takes over the game's process exit until the player is destroyed.
    RoadPlayer(android::PlatformGlue& glue, android::FramePacing pacing, ShotFolder& shots);
    // Gives the process exit back to the game.
    ~RoadPlayer();
    RoadPlayer(const RoadPlayer&) = delete;
    RoadPlayer& operator=(const RoadPlayer&) = delete;

    // What can be checked only once the game has installed its search paths: every picture
    // that tap-image names is one of the game's files. Every problem found, in line order.
    std::vector<RoadError> check(const std::vector<RoadStep>& steps, const std::string& roadFile) const;

    // Plays the steps in order and stops at the first one that cannot be done, returning its error.
    // It also stops, with no error, after the step during which the game quit.
    std::optional<RoadError> play(const std::vector<RoadStep>& steps, const std::string& roadFile);
    // Set once the game has asked to end the process; none while it runs.
    const std::optional<Quit>& getQuit() const { return _quit; }

private:
    // An empty string when the step was done, else what went wrong.
    std::string playStep(const RoadStep& step);
    void tapAt(const engine::Vec2& point);
    void drag(const RoadStep& step);

    android::PlatformGlue& _glue;
    android::FramePacing _pacing;
    ShotFolder& _shots;
    // The line being played, for the quit.
    int _currentLine = 0;
    std::optional<Quit> _quit;
};
