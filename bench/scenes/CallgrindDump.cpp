/*
 * Reads a callgrind profile line by line and reduces it to its total cost and the cost of calls
 * that cross into the platform. The object lines keep track of the caller and the callee, and a
 * calls= line announces that the next line holds that call's cost. Which objects count as platform
 * is left to the test passed in; isPlatformObject has the signature for it.
 */
#include "CallgrindDump.h"

#include <map>
#include <sstream>

namespace {

// A name line's value, "(id) name" the first time, "(id)" after, or a plain name; ids are kept.
std::string resolveName(const std::string& value, std::map<std::string, std::string>& names) {
    // For example "(3) /usr/lib/libEGL.so" stores the path under "(3)" and returns it, and a later
    // "(3)" alone looks it up. An id not met before gives an empty name.
    if (value.empty() || value[0] != '(') return value;
    const std::size_t close = value.find(')');
    if (close == std::string::npos) return value;
    const std::string id = value.substr(0, close + 1);
    const std::size_t start = value.find_first_not_of(' ', close + 1);
    if (start != std::string::npos) names[id] = value.substr(start);
    return names[id];
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The first event's cost on a cost line: the number after the position.
std::uint64_t firstCost(const std::string& line) {
    // The position is read as a word because callgrind may write it relative, as in "+12 340",
    // which gives 340.
    std::istringstream words(line);
    std::string position;
    std::uint64_t cost = 0;
    words >> position >> cost;
    return cost;
}

}  // namespace

std::optional<CallgrindDump> readCallgrindDump(std::istream& in, const PlatformTest& isPlatform) {
    CallgrindDump dump;
    bool haveTotals = false;
    std::map<std::string, std::string> objects;
    std::string object;
    std::string calleeObject;
    bool costOfCallFollows = false;
    std::string line;
    while (std::getline(in, line)) {
        // This test comes first because a call's cost line has no prefix to know it by.
        if (costOfCallFollows) {
            costOfCallFollows = false;
            // No cob= line means the callee lies in the caller's own object. The name is cleared
            // afterwards so that it can't stick to the next call.
            const std::string& callee = calleeObject.empty() ? object : calleeObject;
            // Calls from platform to platform are left out, since the cost of the call that
            // entered the platform already includes them.
            if (!isPlatform(object) && isPlatform(callee)) dump.platformInstructions += firstCost(line);
            calleeObject.clear();
        } else if (startsWith(line, "ob=")) {
            object = resolveName(line.substr(3), objects);
        } else if (startsWith(line, "cob=")) {
            calleeObject = resolveName(line.substr(4), objects);
        } else if (startsWith(line, "calls=")) {
            costOfCallFollows = true;
        } else if (startsWith(line, "summary:") || startsWith(line, "totals:")) {
            std::istringstream words(line.substr(line.find(':') + 1));
            words >> dump.instructions;
            haveTotals = true;
        } else if (startsWith(line, "desc: Trigger: Client Request: ")) {
            // sizeof counts the closing null too, hence the - 1.
            dump.label = line.substr(sizeof("desc: Trigger: Client Request: ") - 1);
        }
    }
    if (!haveTotals) return std::nullopt;
    return dump;
}

bool isPlatformObject(const std::string& objectPath) {
    // Code made at run time (the renderer's shaders, the dispatch stubs, compiled Java) belongs to no file.
    if (objectPath == "???") return true;
    if (objectPath.find("/lib/jvm/") != std::string::npos) return true;
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name.
    const std::string name = objectPath.substr(objectPath.rfind('/') + 1);
    if (name.find(".so") == std::string::npos) return false;
    if (name.find("_dri.so") != std::string::npos) return true;
    for (const char* library :
         {"libGLESv2", "libEGL", "libGLdispatch", "libglapi", "libgallium", "libLLVM", "libgbm", "libdrm"}) {
        if (startsWith(name, library)) return true;
    }
    return false;
}
