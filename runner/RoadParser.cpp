/*
 * Turns the text of a road into steps, or into errors that name the line at fault. One table,
 * kSteps, drives everything here: parseRoad looks up a line's first word in it, a LineParser made
 * for that line reads the remaining words in the shape the row asks for, and the help and error
 * texts quote the same row. A bad line does not stop the reading, so one pass collects an error
 * for each bad line. A step is checked alone, except that parseRoad also remembers the shot names
 * taken so far. Nothing is played here.
 */
#include "RoadParser.h"

#include "StepOpener.h"
#include "TreatServer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

namespace {

// The longest wait or drag a road may ask for. Longer ones are surely typing mistakes, and the
// frame loop's pacing could not even measure them.
constexpr double kMaxStepSeconds = 3600.0;

// What a step's arguments are, for parsing and for the help text.
enum class Arguments {
    // Steps with the same shape share a value: down, move and up all use Finger, so one case in
    // LineParser::parse reads all three. A new value needs a case there, or its steps would come
    // back with nothing but their kind filled in.
    None, Point, Drag, Seconds, Tilt, Picture, PictureDrag, ShotName, Treat, Step, AdAnswer, PermissionAnswer, Finger
};

// One row of the step table. The word must match the first word of a line exactly, usage is quoted
// at the end of argument errors as well as in the help, and meaning appears in the help alone.
struct StepSyntax {
    const char* word;
    RoadStep::Kind kind;
    Arguments arguments;
    const char* usage;
    const char* meaning;
};

// Each kind has exactly one row, which lets roadStepWord go back from a kind to its word. The
// order of the rows is the order of the help and of the list in the "unknown step" error; lookup
// does not depend on it.
constexpr StepSyntax kSteps[] = {
    {"tap", RoadStep::Kind::Tap, Arguments::Point, "tap X Y", "a finger down and up at the world point (X, Y)"},
    {"drag", RoadStep::Kind::Drag, Arguments::Drag, "drag X1 Y1 X2 Y2 SECONDS",
     "a finger down at (X1, Y1), moved evenly to (X2, Y2) over SECONDS, then up"},
    {"tap-image", RoadStep::Kind::TapImage, Arguments::Picture, "tap-image NAME",
     "a tap on the centre of the topmost visible, enabled widget or sprite showing picture NAME, where a "
     "touch reaches it"},
    {"drag-image", RoadStep::Kind::DragImage, Arguments::PictureDrag, "drag-image FROM TO SECONDS",
     "a drag, as drag does, from the centre of what shows picture FROM to the centre of what shows picture TO "
     "(names without blanks)"},
    {"wait", RoadStep::Kind::Wait, Arguments::Seconds, "wait SECONDS", "frames run for SECONDS"},
    {"back", RoadStep::Kind::Back, Arguments::None, "back", "the back key"},
    {"tilt", RoadStep::Kind::Tilt, Arguments::Tilt, "tilt X Y Z",
     "the device held at acceleration (X, Y, Z) in g from now on (sampled while the game's accelerometer is on)"},
    {"background", RoadStep::Kind::Background, Arguments::None, "background", "the game goes to the background"},
    {"foreground", RoadStep::Kind::Foreground, Arguments::None, "foreground", "the game comes back to the foreground"},
    {"shot", RoadStep::Kind::Shot, Arguments::ShotName, "shot NAME",
     "the screen saved as NAME.png in the --out folder"},
    {"treat", RoadStep::Kind::Treat, Arguments::Treat, "treat icepop|icecream|slushy",
     "that treat, made from the game's pictures as its decoration step leaves it, served on the eating "
     "screen over the running scene (a 0.5 s fade)"},
    {"ad", RoadStep::Kind::Ad, Arguments::AdAnswer, "ad interstitial|crosspromo|rewarded ready [SECONDS]|none|late SECONDS|fail",
     "how the Java side answers the game's next requests for that full-screen ad: ready (it opens at once "
     "and closes after SECONDS, 1 by default), none (no ad, no answer: the loading layer waits 5 s), "
     "late (no ad, then one loads SECONDS after the request) or fail (no ad, said at once: the start's answer); "
     "nothing without the Java side"},
    {"permission", RoadStep::Kind::Permission, Arguments::PermissionAnswer, "permission grant|refuse",
     "how the player answers the game's next requests for a permission (saving or sharing a picture): "
     "grant (the start's answer) or refuse, just after each request; nothing without the Java side"},
    {"open", RoadStep::Kind::Open, Arguments::Step, "open IcePopMixJuice|IcePopFroozen",
     "that step of the ice pop replaces the running scene (a 0.5 s fade), with the choices the game holds"},
    {"down", RoadStep::Kind::Down, Arguments::Finger, "down FINGER X Y",
     "another finger (1 to 9; tap and drag use finger 0) goes down at (X, Y) and stays down"},
    {"move", RoadStep::Kind::Move, Arguments::Finger, "move FINGER X Y", "that finger, while down, moves to (X, Y)"},
    {"up", RoadStep::Kind::Up, Arguments::Finger, "up FINGER X Y", "that finger, while down, lifts at (X, Y)"},
};

// The whole word is compared, case included, so "tap" never matches "tap-image" and "Tap" is
// unknown. The pointer leads into the static table and stays valid, which LineParser relies on
// when it keeps a reference to the row.
const StepSyntax* findStep(const std::string& word) {
    for (const StepSyntax& step : kSteps) {
        if (word == step.word) return &step;
    }
    return nullptr;
}

std::string stepWords() {
    std::string words;
    for (const StepSyntax& step : kSteps) words += (words.empty() ? "" : ", ") + std::string(step.word);
    return words;
}

// The line without its comment and without blanks at either end.
std::string stripCommentAndBlanks(const std::string& line) {
    std::size_t end = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word is kept, so a picture named "cake#2.png" can be written, while in
        // "tap 10 20 # start" the text is cut at index 10. The cast matters because isspace is
        // undefined for negative char values, which bytes outside ASCII can have.
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            end = i;
            break;
        }
    }
    // Both trims stop where begin meets end, so a line of blanks, or of a comment alone, gives an
    // empty string.
    std::size_t begin = 0;
    while (begin < end && std::isspace(static_cast<unsigned char>(line[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
    return line.substr(begin, end - begin);
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Gives the value only when the entire word is a finite number. Exponents are allowed, so "1e3" is
// 1000, while "0x10", "inf" and "12s" are refused by the character check before strtod sees them.
std::optional<double> parseNumber(const std::string& word) {
    // Plain decimal only: strtod alone would also take "inf", "nan" and hexadecimal.
    for (char c : word) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') {
            return std::nullopt;
        }
    }
    // strtod sets errno on a range error but never clears it, so an old ERANGE would make a good
    // number look bad.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use: for "1-2" it returns 1 with end at the
    // '-', and comparing end with the end of the word catches that. An overflowing word such as
    // "1e999" is caught by ERANGE.
    if (word.empty() || end != word.c_str() + word.size() || errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Without separators, and with no dot in front, a name can neither be a path nor be "..", so it
// stays a name within the folder it is joined to. Dots further in are fine, as in "step.2".
bool isPlainFileName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') return false;
    }
    return true;
}

// The size is compared first because the subtraction is unsigned and would wrap around for a text
// shorter than the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Reads the arguments of one road line. An object serves for a single parse: expectNumbers appends
// to _numbers, so a second call would read the numbers of the first. When parse returns no step,
// it has put the reason in error.
class LineParser {
public:
    LineParser(const StepSyntax& syntax, std::vector<std::string> arguments, std::string rest)
        : _syntax(syntax), _arguments(std::move(arguments)), _rest(std::move(rest)) {}

    // The step, or the error message.
    std::optional<RoadStep> parse(std::string& error) {
        RoadStep step;
        step.kind = _syntax.kind;
        switch (_syntax.arguments) {
            case Arguments::None:
                if (!expectNumbers(0, error)) return std::nullopt;
                break;
            case Arguments::Point: {
                if (!expectNumbers(2, error)) return std::nullopt;
                step.from = {float(_numbers[0]), float(_numbers[1])};
                break;
            }
            case Arguments::Drag:
                if (!expectNumbers(5, error) || !checkSeconds(_numbers[4], error)) return std::nullopt;
                step.from = {float(_numbers[0]), float(_numbers[1])};
                step.to = {float(_numbers[2]), float(_numbers[3])};
                step.seconds = _numbers[4];
                break;
            case Arguments::Seconds:
                if (!expectNumbers(1, error) || !checkSeconds(_numbers[0], error)) return std::nullopt;
                step.seconds = _numbers[0];
                break;
            case Arguments::Tilt:
                if (!expectNumbers(3, error)) return std::nullopt;
                step.tiltX = _numbers[0];
                step.tiltY = _numbers[1];
                step.tiltZ = _numbers[2];
                break;
            case Arguments::Picture:
                if (_rest.empty()) {
                    error = std::string(_syntax.word) + " needs a picture name: " + _syntax.usage;
                    return std::nullopt;
                }
                step.name = _rest;
                break;
            case Arguments::PictureDrag: {
                // A wrong count of words and a third word that is no number both end as an empty
                // optional and share one message. Because words are split at blanks, a picture
                // name containing one raises the count and is refused here, though tap-image
                // accepts it.
                std::optional<double> seconds = _arguments.size() == 3 ? parseNumber(_arguments[2]) : std::nullopt;
                if (!seconds) {
                    error = std::string(_syntax.word) + " takes two picture names and the seconds: " + _syntax.usage;
                    return std::nullopt;
                }
                if (!checkSeconds(*seconds, error)) return std::nullopt;
                step.name = _arguments[0];
                step.toName = _arguments[1];
                step.seconds = *seconds;
                break;
            }
            case Arguments::ShotName:
                if (_arguments.size() != 1) {
                    error = std::string("shot takes one name: ") + _syntax.usage;
                    return std::nullopt;
                }
                step.name = _arguments[0];
                // Tested before the plain-name check, which "cake.png" would pass, since dots are
                // allowed. The message offers the name with its last four characters removed:
                // "shot cake".
                if (endsWith(step.name, ".png")) {
                    error = "write the shot name without \".png\": shot " + step.name.substr(0, step.name.size() - 4);
                    return std::nullopt;
                }
                if (!isPlainFileName(step.name)) {
                    error = "'" + step.name +
                            "' is not a plain file name (letters, digits, '-', '_' and '.', not first)";
                    return std::nullopt;
                }
                break;
            case Arguments::Treat:
                // This check is what lets RoadPlayer dereference the result of foodTypeFor for the
                // same name without testing it again.
                if (_arguments.size() != 1 || !TreatServer::foodTypeFor(_arguments[0])) {
                    error = std::string("treat takes one of icepop, icecream, slushy: ") + _syntax.usage;
                    return std::nullopt;
                }
                step.name = _arguments[0];
                break;
            case Arguments::AdAnswer:
                if (!parseAdAnswer(step, error)) return std::nullopt;
                break;
            case Arguments::PermissionAnswer:
                if (_arguments.size() != 1 || (_arguments[0] != "grant" && _arguments[0] != "refuse")) {
                    error = std::string("permission takes grant or refuse: ") + _syntax.usage;
                    return std::nullopt;
                }
                step.answer = _arguments[0];
                break;
            case Arguments::Step:
                if (_arguments.size() != 1 || !StepOpener::knows(_arguments[0])) {
                    error = std::string("open takes one of ") + StepOpener::names() + ": " + _syntax.usage;
                    return std::nullopt;
                }
                step.name = _arguments[0];
                break;
            case Arguments::Finger:
                if (!expectNumbers(3, error)) return std::nullopt;
                // Refuses 2.5 as well as 0, the finger that tap and drag use. The range is tested
                // before the cast below, so the conversion to int cannot overflow.
                if (_numbers[0] != std::floor(_numbers[0]) || _numbers[0] < 1 || _numbers[0] > RoadStep::kLastFinger) {
                    error = "FINGER is a whole number from 1 to " + std::to_string(RoadStep::kLastFinger) + ": " +
                            _syntax.usage;
                    return std::nullopt;
                }
                step.finger = static_cast<int>(_numbers[0]);
                step.from = {float(_numbers[1]), float(_numbers[2])};
                break;
        }
        return step;
    }

private:
    // ad KIND ANSWER [SECONDS]: ready takes the seconds it shows or none, late needs them, none and
    // fail take none.
    bool parseAdAnswer(RoadStep& step, std::string& error) const {
        static const char* const kKinds[] = {"interstitial", "crosspromo", "rewarded"};
        const bool knownKind = !_arguments.empty() && std::find(std::begin(kKinds), std::end(kKinds), _arguments[0]) != std::end(kKinds);
        // With no second word the answer is empty, which matches no known answer, so "ad rewarded"
        // falls into the error below.
        const std::string answer = _arguments.size() > 1 ? _arguments[1] : "";
        const bool takesSeconds = answer == "ready" || answer == "late";
        const bool knownAnswer = takesSeconds || answer == "none" || answer == "fail";
        // The two limits count the kind and the answer too. So ready takes 2 or 3 words, late
        // exactly 3, none and fail exactly 2: "ad rewarded late" has 2 and fails, "ad rewarded
        // none 4" has 3 and fails.
        const std::size_t most = takesSeconds ? 3 : 2;
        const std::size_t least = answer == "late" ? 3 : 2;
        if (!knownKind || !knownAnswer || _arguments.size() < least || _arguments.size() > most) {
            error = std::string("ad takes a kind, an answer and, for ready or late, the seconds: ") + _syntax.usage;
            return false;
        }
        step.name = _arguments[0];
        step.answer = answer;
        // The 1 s default holds for a bare "ready"; a third word replaces it below. none and fail
        // keep 0.
        step.seconds = answer == "ready" ? 1.0 : 0.0;
        if (_arguments.size() == 3) {
            const std::optional<double> seconds = parseNumber(_arguments[2]);
            if (!seconds) {
                error = "'" + _arguments[2] + "' is not a number: " + _syntax.usage;
                return false;
            }
            if (!checkSeconds(*seconds, error)) return false;
            step.seconds = *seconds;
        }
        return true;
    }

    // Fills _numbers with the arguments in their order on the line. The count is checked first, so
    // after a true result the caller may index _numbers from 0 to count - 1 without further tests.
    bool expectNumbers(std::size_t count, std::string& error) {
        if (_arguments.size() != count) {
            const std::string wanted = count == 0   ? std::string("nothing")
                                       : count == 1 ? std::string("1 number")
                                                    : std::to_string(count) + " numbers";
            error = std::string(_syntax.word) + " takes " + wanted + ", got " + std::to_string(_arguments.size()) +
                    ": " + _syntax.usage;
            return false;
        }
        for (const std::string& word : _arguments) {
            std::optional<double> value = parseNumber(word);
            if (!value) {
                error = "'" + word + "' is not a number: " + _syntax.usage;
                return false;
            }
            _numbers.push_back(*value);
        }
        return true;
    }

    // Both ends are allowed: 0 makes a drag jump straight to its end, and exactly 3600 still
    // passes.
    bool checkSeconds(double seconds, std::string& error) const {
        if (seconds < 0.0) {
            error = "SECONDS may not be negative: " + std::string(_syntax.usage);
            return false;
        }
        if (seconds > kMaxStepSeconds) {
            error = "SECONDS may be at most " + std::to_string(static_cast<int>(kMaxStepSeconds)) +
                    " (one hour): " + _syntax.usage;
            return false;
        }
        return true;
    }

    const StepSyntax& _syntax;
    std::vector<std::string> _arguments;
    // The text after the step's word with its inner blanks untouched, which _arguments has lost.
    // Only a picture name that runs to the end of the line needs it.
    std::string _rest;
    std::vector<double> _numbers;
};

}  // namespace

std::string RoadError::toString() const { return file + ":" + std::to_string(line) + ": " + message; }

ParsedRoad parseRoad(const std::string& text, const std::string& fileName) {
    ParsedRoad road;
    // The line on which each shot name was first taken.
    std::map<std::string, int> shotLines;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the numbers in errors match those of the text.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string content = stripCommentAndBlanks(line);
        if (content.empty()) continue;

        std::vector<std::string> words = splitWords(content);
        // front() is valid here: content is not empty and starts with a non-blank, so there is at
        // least one word.
        const StepSyntax* syntax = findStep(words.front());
        if (!syntax) {
            road.errors.push_back(
                {fileName, lineNumber, "unknown step '" + words.front() + "' (steps: " + stepWords() + ")"});
            continue;
        }
        // content begins with the word itself, so cutting off its length leaves the arguments:
        // "tap-image red cup.png" gives "red cup.png" once the leading blank is gone.
        std::string rest = stripCommentAndBlanks(content.substr(words.front().size()));
        std::string error;
        std::optional<RoadStep> step =
            LineParser(*syntax, std::vector<std::string>(words.begin() + 1, words.end()), rest).parse(error);
        if (step && step->kind == RoadStep::Kind::Shot) {
            auto [taken, inserted] = shotLines.emplace(step->name, lineNumber);
            if (!inserted) {
                error = "shot '" + step->name + "' is already taken on line " + std::to_string(taken->second);
                step.reset();
            }
        }
        if (!step) {
            road.errors.push_back({fileName, lineNumber, error});
            continue;
        }
        // The parser does not know its line; RoadPlayer reads this number for its own errors and
        // for where the game quit.
        step->line = lineNumber;
        road.steps.push_back(*step);
    }
    return road;
}

// Gives "" for a kind that has no row in the table.
const char* roadStepWord(RoadStep::Kind kind) {
    for (const StepSyntax& step : kSteps) {
        if (step.kind == kind) return step.word;
    }
    return "";
}

const char* roadStepsHelp() {
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid and later calls return the same text.
    static const std::string help = [] {
        std::string text;
        for (const StepSyntax& step : kSteps) {
            std::string usage = step.usage;
            // Pads the usage to a column of 28, or to two blanks past its end when it is longer:
            // "tap X Y" (7 characters) grows to 28, the 28 characters of the treat usage to 30.
            usage.resize(std::max<std::size_t>(usage.size() + 2, 28), ' ');
            text += "  " + usage + step.meaning + "\n";
        }
        text += "  # ...                       a comment, to the end of the line\n";
        return text;
    }();
    return help.c_str();
}
