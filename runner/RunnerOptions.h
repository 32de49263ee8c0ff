#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Size.h"

// How the runner was asked to play.
struct RunnerOptions {
    // --size WxH: the screen in pixels. The default is 720 x 1280.
    engine::Size frameSize{720.0f, 1280.0f};
    // --resources DIR: the resource root. The default is the generated set of the build.
    std::string resourceRoot;
    // The manifest of the files the resource root must hold (the project's manifest.tsv); no
    // option sets it. Empty: the root is not checked.
    std::string resourceManifest;
    // --writable DIR: the folder the game writes to. Empty (the default): a fresh temporary
    // folder, removed when the runner ends.
    std::string writablePath;
    // --road FILE: the road to play. The default is the project's default road.
    std::string roadFile;
    // --out DIR: where `shot NAME` writes NAME.png. The default is "shots".
    std::string outFolder = "shots";
    // --fixed-step: frames of exactly 1/60 s back to back, the same shots on every run. Off by
    // default: frames follow the wall clock, as a person would see them.
    bool fixedStep = false;
    // --no-java: plays without the app's Java side (the start entry gets no JNI environment and no
    // ad ever shows). Off by default: the Java side runs in a Java VM.
    bool javaSide = true;
    // --no-drawing: false. The frames are not drawn on the screen, which makes them many times
    // quicker; render textures are drawn as ever, so the game plays the same. On by default.
    bool drawScreen = true;
    // --monkey SEED: a seeded stream of random events in place of a road (frames at the fixed
    // step, so that the road it writes replays them); none by default.
    std::optional<std::uint64_t> monkeySeed;
    // --events N: how many events the monkey plays. The default is 1000.
    int monkeyEvents = 1000;
    // --rounds N: the road played N times over in one process, with what each round leaves behind
    // reported (a soak). The default is 1.
    int rounds = 1;
    // --help
    bool help = false;
};

struct ParsedOptions {
    RunnerOptions options;
    std::string error;  // empty when the command line was fine

    bool ok() const { return error.empty(); }
};

// Reads the command line (without the program name) over `defaults`.
ParsedOptions parseRunnerOptions(const std::vector<std::string>& arguments, const RunnerOptions& defaults);

// The --help text: the options with their defaults, then the road steps.
std::string runnerUsage(const RunnerOptions& defaults);
