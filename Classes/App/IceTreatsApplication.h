#pragma once

#include "engine/scene/Application.h"

// The game's application object: made once by the native start entry and never deleted. It
// answers the engine's three hooks and keeps the engine's defaults for everything else.
class IceTreatsApplication : public engine::Application {
public:
    IceTreatsApplication() = default;

    // The class name of the scene the launch runs first ("HomeScene"), for reports of a launch
    // that left none running.
    static const char* getFirstSceneName();

    // Makes the "My Game" view when the platform has none, fits the design space to the screen,
    // installs the search paths, runs the first scene at once, then loads the ads and asks for
    // the banner. Always true.
    bool onLaunchFinished() override;
    // Stops the frame loop, then pauses the music.
    void onEnterBackground() override;
    // Starts the frame loop again, resumes the music, then asks for an interstitial.
    void onEnterForeground() override;
};
