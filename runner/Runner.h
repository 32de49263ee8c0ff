#pragma once

#include <iosfwd>

#include "RunnerOptions.h"

// What the runner's exit code says.
enum RunnerExitCode {
    kRunnerPlayed = 0,      // the whole road played and its shots are written
    kRunnerFailed = 1,      // the launch ran no scene, or the game or a step failed while playing (no shot
                            // is written), or a shot could not be moved into the out folder
    kRunnerBadInput = 2,    // a bad command line, an unreadable road, a bad line, an unknown picture, or a
                            // resource root with files missing or cut short
};

// Starts the game through the platform glue as the options say, plays the road and writes its
// shots; progress goes to `out`, problems ("file:line: what is wrong") to `errors`. Returns the
// exit code. Runs once per process, as the game does.
int runRoad(const RunnerOptions& options, std::ostream& out, std::ostream& errors);
