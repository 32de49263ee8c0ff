#pragma once

#include <string>

// Opens a step of a treat's flow straight away, for roads that start there without playing the
// steps before it: the step replaces the running scene with the 0.5 s fade of a step forward, and
// reads the choices AppManager holds (its defaults, or what earlier steps stored).
class StepOpener {
public:
    StepOpener() = delete;

    // True for the steps a road can open: "IcePopMixJuice" and "IcePopFroozen".
    static bool knows(const std::string& step);
    // The steps it knows, for help and errors: "IcePopMixJuice|IcePopFroozen".
    static const char* names();

    // Opens the step; an empty string when it replaces the running scene, else what went wrong
    // (no running scene, an unknown step, a step that could not be made).
    static std::string open(const std::string& step);
};
