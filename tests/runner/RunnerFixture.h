#pragma once

#include <sstream>
#include <string>

#include "Runner.h"
#include "game/GameLaunchFixture.h"
#include "support/TempFolder.h"

namespace testsupport {

// The runner started in-process on the generated resources, with frames at a fixed step, its
// progress and errors kept. Plays without the Java side unless `javaSide` is set (a process keeps
// its one Java VM: the cases with the Java side run in processes of their own, *.jvm.test.cpp).
class RunnerFixture : public GameLaunchFixture {
protected:
    // Plays the road on a small phone unless told otherwise, as small frames are quick to draw.
    int run(const std::string& road, const engine::Size& frame = {360, 640},
            const std::string& resourceRoot = ICETREATS_RESOURCE_DIR) {
        RunnerOptions options;
        options.frameSize = frame;
        options.resourceRoot = resourceRoot;
        options.resourceManifest = ICETREATS_RESOURCE_MANIFEST;
        options.writablePath = writable.path();
        options.roadFile = folder.write("test.road", road);
        options.outFolder = folder.at("shots");
        options.fixedStep = true;
        options.javaSide = javaSide;
        options.rounds = rounds;
        return runRoad(options, out, errors);
    }

    bool javaSide = false;
    // How many times the road plays in the one process.
    int rounds = 1;
    TempFolder folder;
    std::ostringstream out;
    std::ostringstream errors;
};

}  // namespace testsupport
