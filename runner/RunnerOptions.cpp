/*
 * Turns the command line into RunnerOptions and writes the help text. parseRunnerOptions starts
 * from the caller's defaults and goes through the arguments once: switches act at once, the other
 * options take the next argument and check it with the helpers above. A bad argument ends the
 * parsing with its error, and the options read so far stay in the result, so callers must look at
 * ok() first. Rules between options wait until the loop is over. The help text is filled from the
 * same kind of defaults.
 */
#include "RunnerOptions.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <optional>

#include "RoadParser.h"

namespace {

// "WxH" with two whole numbers above 0.
std::optional<engine::Size> parseFrameSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    // Refuses "720", "x1280" and "720x". A second cross, as in "720x12x80", lands in the second
    // part and fails the digit test.
    if (cross == std::string::npos || cross == 0 || cross + 1 >= text.size()) return std::nullopt;
    long sides[2] = {0, 0};
    const std::string parts[2] = {text.substr(0, cross), text.substr(cross + 1)};
    for (int i = 0; i < 2; ++i) {
        // Five digits at most, up to 99999: std::stol then cannot overflow and throw, and a float
        // holds the value exactly.
        if (parts[i].size() > 5) return std::nullopt;
        for (char c : parts[i]) {
            // The cast matters: std::isdigit is undefined for a negative char, which a byte above
            // 127 can be. Signs and spaces fail here as well.
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        }
        sides[i] = std::stol(parts[i]);
        if (sides[i] <= 0) return std::nullopt;
    }
    return engine::Size(float(sides[0]), float(sides[1]));
}

// A whole number of at most `maximum`, digits only.
std::optional<std::uint64_t> parseWholeNumber(const std::string& text, std::uint64_t maximum) {
    if (text.empty()) return std::nullopt;
    // Needed because std::strtoull takes a minus sign and wraps the value: "-1" would come back as
    // 18446744073709551615.
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    // std::strtoull sets errno on failure but does not clear it on success. The flag is needed
    // beside the comparison: 18446744073709551616 comes back as the largest 64-bit value, which
    // would pass when that is also the maximum, as it is for a seed.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value > maximum) return std::nullopt;
    return value;
}

// The most events one monkey run plays, and the most rounds of a road.
constexpr std::uint64_t kMaxMonkeyEvents = 100000000;
// This bound and the one above fit an int, which the casts in parseRunnerOptions rely on.
constexpr std::uint64_t kMaxRounds = 10000;

}  // namespace

ParsedOptions parseRunnerOptions(const std::vector<std::string>& arguments, const RunnerOptions& defaults) {
    ParsedOptions parsed{defaults, ""};
    RunnerOptions& options = parsed.options;
    bool roadGiven = false;
    bool eventsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Parsing goes on after the help switch, so a bad option further along still gives an
        // error.
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--fixed-step") {
            options.fixedStep = true;
            continue;
        }
        if (option == "--no-java") {
            options.javaSide = false;
            continue;
        }
        if (option == "--no-drawing") {
            options.drawScreen = false;
            continue;
        }
        // Options whose value is stored as it stands share one path through this pointer; it is
        // null for the others, which check their value.
        std::string* folderOrFile = option == "--resources" ? &options.resourceRoot
                                    : option == "--writable" ? &options.writablePath
                                    : option == "--road"     ? &options.roadFile
                                    : option == "--out"      ? &options.outFolder
                                                             : nullptr;
        // Tested before the value is looked for, so an unknown option in last place is called
        // unknown, not short of a value.
        if (!folderOrFile && option != "--size" && option != "--monkey" && option != "--events" && option != "--rounds") {
            parsed.error = "unknown option '" + option + "' (see --help)";
            return parsed;
        }
        // The next argument is taken as the value whatever it looks like, but it may not be empty.
        // The increment below then skips it in the loop.
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            parsed.error = option + " needs a value (see --help)";
            return parsed;
        }
        const std::string& value = arguments[++i];
        if (folderOrFile) {
            *folderOrFile = value;
            // Remembered apart, because roadFile may hold a default and cannot show whether the
            // user named a road.
            roadGiven = roadGiven || option == "--road";
            continue;
        }
        if (option == "--monkey") {
            // The whole 64-bit range is allowed. Seed 0 counts as given, since the optional, not
            // the number, says whether there is a monkey.
            options.monkeySeed = parseWholeNumber(value, std::numeric_limits<std::uint64_t>::max());
            if (!options.monkeySeed) {
                parsed.error = "--monkey wants a seed, a whole number like 7; got '" + value + "'";
                return parsed;
            }
            continue;
        }
        if (option == "--rounds") {
            const std::optional<std::uint64_t> rounds = parseWholeNumber(value, kMaxRounds);
            if (!rounds || *rounds == 0) {
                parsed.error = "--rounds wants a whole number from 1 to " + std::to_string(kMaxRounds) + "; got '" +
                               value + "'";
                return parsed;
            }
            options.rounds = static_cast<int>(*rounds);
            continue;
        }
        if (option == "--events") {
            const std::optional<std::uint64_t> events = parseWholeNumber(value, kMaxMonkeyEvents);
            if (!events || *events == 0) {
                parsed.error = "--events wants a whole number from 1 to " + std::to_string(kMaxMonkeyEvents) +
                               "; got '" + value + "'";
                return parsed;
            }
            options.monkeyEvents = static_cast<int>(*events);
            eventsGiven = true;
            continue;
        }
        // Only --size can get this far; the other options have continued or returned.
        std::optional<engine::Size> size = parseFrameSize(value);
        if (!size) {
            parsed.error = "--size wants WIDTHxHEIGHT in pixels, like 720x1280; got '" + value + "'";
            return parsed;
        }
        options.frameSize = *size;
    }
    // Checked after the loop, so the order of the options on the command line does not matter. A
    // later test overwrites an earlier message: "--monkey 7 --road a.road --rounds 2" is answered
    // with the one about rounds.
    if (eventsGiven && !options.monkeySeed) parsed.error = "--events goes with --monkey SEED (see --help)";
    if (roadGiven && options.monkeySeed) parsed.error = "--monkey plays events of its own: it takes no --road";
    if (options.rounds > 1 && options.monkeySeed) parsed.error = "--rounds plays a road: it does not go with --monkey";
    // Forced even without --fixed-step, because the monkey's replay command names that switch and
    // its frames must match.
    if (options.monkeySeed) options.fixedStep = true;
    return parsed;
}

// Defaults are read from the argument, so the text shows the values a run would start from if the
// same ones are given to parseRunnerOptions.
std::string runnerUsage(const RunnerOptions& defaults) {
    auto pixels = [](float side) { return std::to_string(static_cast<long>(side)); };
    return "Usage: icetreats [options]\n"
           "Starts the game headless on a screen of the given size, plays a road (a small script of\n"
           "touches, keys and waits) and saves screenshots where the road asks for them.\n"
           "\n"
           "Options:\n"
           "  --size WxH        the screen in pixels (default " +
           pixels(defaults.frameSize.width) + "x" + pixels(defaults.frameSize.height) +
           ")\n"
           "  --resources DIR   the resource root, holding every file of the manifest (default " +
           defaults.resourceRoot +
           ")\n"
           "  --writable DIR    the folder the game writes to (default: a fresh temporary folder)\n"
           "  --road FILE       the road to play (default " +
           defaults.roadFile +
           ")\n"
           "  --out DIR         where `shot NAME` writes NAME.png (default " +
           defaults.outFolder +
           ")\n"
           "  --fixed-step      frames of exactly 1/60 s, the same shots on every run (default: real time)\n"
           "  --no-java         without the app's Java side: no JNI environment, no ad ever shows, no\n"
           "                    permission is ever granted (nothing is saved or shared)\n"
           "                    (default: the stand-in Java side runs in a Java VM)\n"
           "  --no-drawing      the screen is not drawn (render textures are), many times quicker; no shots\n"
           "  --monkey SEED     plays a seeded stream of random events in place of a road, at the fixed step, and\n"
           "                    writes them to monkey-SEED.road in the --out folder, to be replayed as a road\n"
           "  --events N        how many events the monkey plays (default " +
           std::to_string(defaults.monkeyEvents) +
           ")\n"
           "  --rounds N        plays the road N times in one process, saying after each round how many pictures,\n"
           "                    objects and KiB of memory the game holds (a soak; its road takes no shots; default 1)\n"
           "  --help            this text\n"
           "\n"
           "Road steps, one a line (points in world units: 640 x 960 design space plus the screen's margins):\n" +
           roadStepsHelp() +
           "\n"
           "Every input step is followed by one frame. A bad line, an unknown picture or a resource\n"
           "file that is missing or cut short stops the runner before anything is played; the shots\n"
           "are written only when the whole road played.\n";
}
