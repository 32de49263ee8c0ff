#pragma once

#include <string>
#include <vector>

#include "RoadStep.h"

// A problem with one line of a road.
struct RoadError {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: message".
    std::string toString() const;
};

// A road read from text: its steps in order, or every error found (then the steps mean nothing).
struct ParsedRoad {
    std::vector<RoadStep> steps;
    std::vector<RoadError> errors;

    bool ok() const { return errors.empty(); }
};

// Reads a road, one step a line. Blank lines are skipped; `#` at the start of a line or after a
// blank starts a comment. Words are separated by blanks; a picture name is the rest of its line.
// Numbers are decimal; seconds lie between 0 and 3600 (one hour); shot names are plain file
// names (no folder, no ".png"), each used once. `fileName` only labels the errors.
ParsedRoad parseRoad(const std::string& text, const std::string& fileName);

// The word that starts a road line of that kind of step: "tap", "drag-image", ...
const char* roadStepWord(RoadStep::Kind kind);

// The road steps and their arguments, one a line, for the runner's help.
const char* roadStepsHelp();
