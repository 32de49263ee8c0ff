/*
 * Carries one run from parsed options to an exit code. What can be refused without the game (the
 * road, the resource root, the folders) is looked at first; then the platform glue launches the
 * game, the pictures are checked and the first frame runs. From there either the monkey or the
 * soak plays through the one RoadPlayer. Shots reach the out folder only at the end of a road that
 * did not fail. Failures are reported where they are found and return at once, so cleaning up is
 * left to the destructors of the locals, whose order of declaration matters.
 */
#include "Runner.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>

#include "App/IceTreatsApplication.h"
#include "JavaSideFiles.h"
#include "Monkey.h"
#include "RoadParser.h"
#include "RoadPlayer.h"
#include "ShotFolder.h"
#include "Soak.h"
#include "TemporaryFolder.h"
#include "android/JavaVirtualMachine.h"
#include "android/PlatformGlue.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/Renderer.h"

namespace {

// The file is read in binary, so line ends reach the parser unchanged. `text` is assigned before
// the last check and means something only when the result is true.
bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    return !in.bad();
}

void report(std::ostream& errors, const std::vector<RoadError>& problems) {
    for (const RoadError& problem : problems) errors << problem.toString() << "\n";
}

// Whatever the Java VM printed while the game ran (checked JNI's warnings, above all) goes to the
// errors once the runner is done, each line as "java: ...".
class JavaOutputReport {
public:
    explicit JavaOutputReport(std::ostream& errors) : _errors(errors) {}
    // Working from the destructor covers the early returns of runRoad as well as the good one.
    ~JavaOutputReport() {
        std::istringstream lines(android::JavaVirtualMachine::takeOutput());
        for (std::string line; std::getline(lines, line);) _errors << "java: " << line << "\n";
    }
    JavaOutputReport(const JavaOutputReport&) = delete;
    JavaOutputReport& operator=(const JavaOutputReport&) = delete;

private:
    std::ostream& _errors;
};

// The cast drops the float's decimals: 720.0 by 1280.0 gives "720x1280", the form that --size
// reads.
std::string screenSize(const RunnerOptions& options) {
    return std::to_string(static_cast<long>(options.frameSize.width)) + "x" +
           std::to_string(static_cast<long>(options.frameSize.height));
}

// The monkey on the launched game, its road written into the out folder as it plays.
int playMonkey(const RunnerOptions& options, RoadPlayer& player, std::ostream& out, std::ostream& errors) {
    // The caller must have checked that a seed is set.
    const std::uint64_t seed = *options.monkeySeed;
    std::error_code folderFailure;
    std::filesystem::create_directories(options.outFolder, folderFailure);
    const std::string roadFile =
        (std::filesystem::path(options.outFolder) / ("monkey-" + std::to_string(seed) + ".road")).string();
    std::ofstream road(roadFile);
    // The error code keeps create_directories from throwing; its failure and that of opening the
    // road are answered together here.
    if (folderFailure || !road) {
        errors << "icetreats: cannot write the monkey's road " << roadFile << "\n";
        return kRunnerFailed;
    }
    // With seed 7 and the default size and folder this is "icetreats --road shots/monkey-7.road
    // --size 720x1280 --fixed-step". The two switches are added only when this run used them.
    const std::string replay = "icetreats --road " + roadFile + " --size " + screenSize(options) + " --fixed-step" +
                               (options.drawScreen ? "" : " --no-drawing") + (options.javaSide ? "" : " --no-java");
    road << "# The monkey's road: seed " << seed << ", " << options.monkeyEvents << " events on a "
         << screenSize(options) << " screen, frames at the fixed step.\n# Replay: " << replay << "\n";
    // Flushed before the first event, so that the seed and the road's path are already out if the
    // process dies while playing.
    out << "monkey: seed " << seed << ", " << options.monkeyEvents << " events; its road is " << roadFile << "\n"
        << std::flush;

    Monkey monkey(player, seed);
    const std::optional<RoadError> fault = monkey.play(options.monkeyEvents, road, roadFile);
    out << "monkey: " << monkey.summary() << "\n";
    if (fault) {
        errors << fault->toString() << "\nicetreats: the monkey found a fault; replay it with: " << replay << "\n";
        return kRunnerFailed;
    }
    return kRunnerPlayed;
}

}  // namespace

int runRoad(const RunnerOptions& options, std::ostream& out, std::ostream& errors) {
    // Left without steps in a monkey run, which reads no road file.
    ParsedRoad road;
    if (!options.monkeySeed) {
        std::string roadText;
        if (!readFile(options.roadFile, roadText) || std::filesystem::is_directory(options.roadFile)) {
            errors << "icetreats: cannot read the road " << options.roadFile << "\n";
            return kRunnerBadInput;
        }
        road = parseRoad(roadText, options.roadFile);
        if (!road.ok()) {
            report(errors, road.errors);
            return kRunnerBadInput;
        }
        // Refused before the launch, at the first shot in the road. When both reasons hold, the
        // missing drawing is the one named.
        for (const RoadStep& step : road.steps) {
            if (step.kind != RoadStep::Kind::Shot) continue;
            const char* why = !options.drawScreen ? "a shot needs the screen drawn: play it without --no-drawing"
                              : options.rounds > 1 ? "a road played in rounds takes no shots"
                                                   : nullptr;
            if (!why) continue;
            errors << RoadError{options.roadFile, step.line, why}.toString() << "\n";
            return kRunnerBadInput;
        }
    }
    if (!std::filesystem::is_directory(options.resourceRoot)) {
        errors << "icetreats: the resource root " << options.resourceRoot << " is not a folder\n";
        return kRunnerBadInput;
    }

    // The game writes into a fresh folder, gone at the end, unless the command line names one.
    TemporaryFolder temporaryWritable("icetreats-writable-");
    // Both temporary folders are declared ahead of the glue, so they are removed only after the
    // glue is destroyed.
    android::GlueConfig config;
    config.frameSizeInPixels = options.frameSize;
    config.resourceRoot = std::filesystem::absolute(options.resourceRoot).string();
    config.writablePath = options.writablePath.empty() ? temporaryWritable.path() : options.writablePath;
    config.resourceManifest = options.resourceManifest;
    config.javaSide = options.javaSide;
    // The device's external storage, where the game saves and shares its pictures: fresh for each
    // run; what the road left there goes to the out folder with the shots.
    TemporaryFolder temporaryStorage("icetreats-storage-");
    config.storagePath = temporaryStorage.path();
    // A fixed-step run reads the time of day from its frames too, so that ads time out alike.
    config.clockFollowsFrames = options.fixedStep;
    std::error_code folderFailure;
    std::filesystem::create_directories(config.writablePath, folderFailure);
    // The result of create_directories is no use here, since it is also false for a folder that
    // already exists; the error code tells a real failure.
    if (folderFailure || config.writablePath.empty()) {
        errors << "icetreats: cannot make the writable folder " << config.writablePath << "\n";
        return kRunnerFailed;
    }

    // Opened before the launch, so an out folder that cannot be used ends the run before the game
    // starts.
    ShotFolder shots(options.outFolder);
    std::string problem;
    if (!shots.open(problem)) {
        errors << "icetreats: " << problem << "\n";
        return kRunnerFailed;
    }

    android::PlatformGlue glue(config);
    // Declared after the glue and before the launch: what Java prints during a failed launch is
    // reported too, and the report is made while the glue still exists.
    const JavaOutputReport javaOutput(errors);
    if (!glue.launch()) {
        // The cause decides the exit code: resource files that fail are bad input, while a Java
        // problem or a launch without a known cause is a failed run.
        if (!glue.getResourceProblems().empty()) {
            errors << "icetreats: the resource root " << options.resourceRoot
                   << " cannot be played; these files are missing or cannot be loaded:\n";
            for (const std::string& problem : glue.getResourceProblems()) errors << "  " << problem << "\n";
            return kRunnerBadInput;
        }
        if (!glue.getJavaProblem().empty()) {
            errors << "icetreats: " << glue.getJavaProblem() << "\n";
            return kRunnerFailed;
        }
        errors << "icetreats: the game did not launch\n";
        return kRunnerFailed;
    }
    const android::FramePacing pacing =
        options.fixedStep ? android::FramePacing::FixedStep : android::FramePacing::RealTime;
    // Declared after the glue it refers to, so it is destroyed first and hands the process exit
    // back while the glue is still there.
    RoadPlayer player(glue, pacing, shots);
    std::vector<RoadError> unknownPictures = player.check(road.steps, options.roadFile);
    if (!unknownPictures.empty()) {
        report(errors, unknownPictures);
        return kRunnerBadInput;
    }

    // Switched off ahead of the first frame, so that no frame run from here is drawn on the
    // screen.
    if (!options.drawScreen) engine::SceneManager::getInstance()->getRenderer()->setDrawingEnabled(false);
    // The road begins on the game's first frame, which runs the first scene.
    glue.frame();
    if (!engine::SceneManager::getInstance()->getRunningScene()) {
        errors << "icetreats: the launch left no running scene: the game's first scene, "
               << IceTreatsApplication::getFirstSceneName() << ", could not be made\n";
        return kRunnerFailed;
    }
    // A monkey run ends here: it neither stages Java files nor commits shots.
    if (options.monkeySeed) return playMonkey(options, player, out, errors);
    // A single round takes this way too; only its figures are not printed.
    Soak soak(player);
    const std::optional<RoadError> failure = soak.play(road.steps, options.roadFile, options.rounds);
    if (options.rounds > 1) {
        // Printed before the failure is looked at, so the figures gathered up to a failing round
        // are not lost.
        for (const Soak::RoundFigures& figures : soak.getFigures()) out << Soak::describe(figures) << "\n";
    }
    if (failure) {
        errors << failure->toString() << "\n";
        return kRunnerFailed;
    }
    // A quit with status 0 counts as played: the note names the line, such as "my.road:12", and
    // the shots taken so far are still written. Any other status returns before the commit.
    if (const std::optional<RoadPlayer::Quit>& quit = player.getQuit()) {
        const std::string where = options.roadFile + ":" + std::to_string(quit->line);
        if (quit->status != 0) {
            errors << "icetreats: the game quit with status " << quit->status << " during " << where << "\n";
            return kRunnerFailed;
        }
        out << "the game quit during " << where << "; the rest of the road was not played\n";
    }
    // Staged before the commit, so the Java side's files leave together with the shots, and a
    // failure here leaves nothing committed.
    if (!JavaSideFiles::stage(glue, shots, problem)) {
        errors << "icetreats: " << problem << "\n";
        return kRunnerFailed;
    }
    // Files that did get written are listed even when `problem` is set, so a partly finished
    // commit shows what it left behind.
    const std::vector<std::string> written = shots.commit(problem);
    for (const std::string& path : written) out << "wrote " << path << "\n";
    if (!problem.empty()) {
        errors << "icetreats: " << problem << "\n";
        return kRunnerFailed;
    }
    return kRunnerPlayed;
}
