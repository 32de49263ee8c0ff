// What every scene of the game costs a frame: see scripts/scene-costs.sh, which runs this program
// once per scene and kind of measurement (under callgrind for the instructions, on its own for
// the drawn frames) and then prints the table from what the runs left in a folder.
//
//   scene_costs list                  the measurements the table asks for: INDEX KIND NAME
//   scene_costs logic INDEX KIND      under callgrind: one labelled dump per measured frame
//   scene_costs draw INDEX KIND       drawn frames: WINDOW<TAB>FRAMES<TAB>MEAN_MS<TAB>DEAREST_MS<TAB>CLEAR_MS
//   scene_costs table FOLDER          the Markdown table of the runs left in FOLDER
//   scene_costs road INDEX            a row as one road (way there, lead-in, moment), to play and look
//
// KIND is `steady` (5 s and 60 s after the way there) or `busy` (the row's moment).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CallgrindDump.h"
#include "CostTable.h"
#include "FrameMeter.h"
#include "SceneRun.h"
#include "SceneTable.h"

namespace fs = std::filesystem;

namespace {

constexpr int kClearOnlyFrames = 60;

int usage() {
    std::cerr << "usage: scene_costs list | logic INDEX KIND | draw INDEX KIND | table FOLDER | road INDEX\n"
                 "       KIND is steady or busy\n";
    return 2;
}

bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    return true;
}

// The folder a measurement's runs leave their files in.
std::string measurementFolder(std::size_t index, const std::string& kind) {
    char name[32];
    std::snprintf(name, sizeof name, "%02zu-%s", index, kind.c_str());
    return name;
}

// The windows a kind of measurement opens, in order.
std::vector<std::string> windowsOf(const SceneRow& row, const std::string& kind) {
    if (kind == "busy") return {row.moment};
    return {SceneRun::steadyWindowName(SceneRun::kEarlySteadySeconds),
            SceneRun::steadyWindowName(SceneRun::kLateSteadySeconds)};
}

int list(const SceneTable& table) {
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (table.rows[i].measuresSteadyState()) std::cout << i << " steady " << table.rows[i].name << "\n";
        if (!table.rows[i].moment.empty()) std::cout << i << " busy " << table.rows[i].name << "\n";
    }
    return 0;
}

int road(const SceneRow& row) {
    std::cout << "# " << row.name << ": the way there\n" << row.wayThere;
    if (row.moment.empty()) return 0;
    std::cout << "# the lead-in\n" << row.leadIn << "# " << row.moment << "\n" << row.measured;
    return 0;
}

int measure(const SceneRow& row, const std::string& kind, SceneRun& run) {
    std::string error;
    const bool measured = run.launch(error) && (kind == "busy" ? run.measureBusyMoment(error)
                                                               : run.measureSteadyState(error));
    if (!measured) {
        std::cerr << "scene_costs: " << row.name << ": " << error << "\n";
        return 1;
    }
    return 0;
}

int logic(const SceneRow& row, const std::string& kind) {
    if (!InstructionMeter::isAvailable() || !InstructionMeter::isRunningUnderValgrind()) {
        std::cerr << "scene_costs: logic runs under valgrind --tool=callgrind --instr-atstart=no "
                     "(this build needs valgrind's headers)\n";
        return 1;
    }
    InstructionMeter meter;
    SceneRun run(row, SceneRun::kPhoneShapedThumbnail, meter);
    return measure(row, kind, run);
}

int draw(const SceneRow& row, const std::string& kind) {
    WallClockMeter meter;
    SceneRun run(row, SceneRun::kPhoneShapedThumbnail, meter);
    if (int failed = measure(row, kind, run)) return failed;
    const double clear = run.clearOnlyFrameMilliseconds(kClearOnlyFrames);
    for (const WallClockMeter::Window& window : meter.windows()) {
        std::printf("%s\t%d\t%.4f\t%.4f\t%.4f\n", window.name.c_str(), window.frames, window.meanMilliseconds,
                    window.dearestMilliseconds, clear);
    }
    return 0;
}

// The callgrind files of the main thread (those of separate threads end in -01), in dump order.
std::vector<fs::path> mainThreadDumps(const fs::path& folder) {
    std::vector<fs::path> dumps;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("callgrind.out", 0) != 0) continue;
        const std::size_t dash = name.rfind('-');
        if (dash != std::string::npos && name.substr(dash) != "-01") continue;
        dumps.push_back(entry.path());
    }
    std::sort(dumps.begin(), dumps.end());
    return dumps;
}

void gather(CostTable& costs, const SceneRow& row, const std::string& kind, const fs::path& folder) {
    for (const std::string& window : windowsOf(row, kind)) costs.addWindow(row.name, window);
    if (!fs::is_directory(folder)) return;
    for (const fs::path& path : mainThreadDumps(folder)) {
        std::ifstream in(path);
        std::optional<CallgrindDump> dump = readCallgrindDump(in, isPlatformObject);
        if (dump && !dump->label.empty()) costs.addFrameInstructions(row.name, dump->label, dump->ownInstructions());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("draw-", 0) != 0) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string window;
            std::string frames;
            double frame = 0;
            double dearest = 0;
            double clear = 0;
            if (std::getline(fields, window, '\t') && std::getline(fields, frames, '\t') &&
                fields >> frame >> dearest >> clear) {
                costs.addDrawnRun(row.name, window, frame, dearest, clear);
            }
        }
    }
}

int table(const SceneTable& scenes, const fs::path& folder) {
    CostTable costs;
    for (std::size_t i = 0; i < scenes.rows.size(); ++i) {
        const SceneRow& row = scenes.rows[i];
        if (row.measuresSteadyState()) gather(costs, row, "steady", folder / measurementFolder(i, "steady"));
        if (!row.moment.empty()) gather(costs, row, "busy", folder / measurementFolder(i, "busy"));
    }
    std::cout << costs.markdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) return usage();

    std::string text;
    if (!readText(ICETREATS_SCENE_TABLE, text)) {
        std::cerr << "scene_costs: cannot read " << ICETREATS_SCENE_TABLE << "\n";
        return 1;
    }
    SceneTable scenes = parseSceneTable(text);
    if (!scenes.ok()) {
        std::cerr << ICETREATS_SCENE_TABLE << ": " << scenes.error << "\n";
        return 2;
    }

    const std::string& mode = arguments[0];
    if (mode == "list" && arguments.size() == 1) return list(scenes);
    if (mode == "table" && arguments.size() == 2) return table(scenes, arguments[1]);
    if (mode == "road" && arguments.size() == 2) {
        std::size_t index = 0;
        std::istringstream number(arguments[1]);
        if (!(number >> index) || index >= scenes.rows.size()) return usage();
        return road(scenes.rows[index]);
    }
    if ((mode == "logic" || mode == "draw") && arguments.size() == 3) {
        const std::string& kind = arguments[2];
        std::size_t index = 0;
        std::istringstream number(arguments[1]);
        if (!(number >> index) || index >= scenes.rows.size() || (kind != "steady" && kind != "busy")) return usage();
        if (kind == "steady" && !scenes.rows[index].measuresSteadyState()) return usage();
        return mode == "logic" ? logic(scenes.rows[index], kind) : draw(scenes.rows[index], kind);
    }
    return usage();
}
