/*
 * Parses the command line on top of defaults set by build-time macros, then reports bad input,
 * prints the usage or runs the road; whichever path is taken gives the process its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "Runner.h"
#include "RunnerOptions.h"

int main(int argc, char** argv) {
    RunnerOptions defaults;
    defaults.resourceRoot = ICETREATS_RESOURCE_DIR;
    defaults.resourceManifest = ICETREATS_RESOURCE_MANIFEST;
    defaults.roadFile = ICETREATS_DEFAULT_ROAD;

    // argv + 1 leaves out the program name.
    ParsedOptions parsed = parseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), defaults);
    if (!parsed.ok()) {
        std::cerr << "icetreats: " << parsed.error << "\n";
        return kRunnerBadInput;
    }
    if (parsed.options.help) {
        std::cout << runnerUsage(defaults);
        return kRunnerPlayed;
    }
    return runRoad(parsed.options, std::cout, std::cerr);
}
