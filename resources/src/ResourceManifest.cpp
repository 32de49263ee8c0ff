/*
 * Turns tab-separated lines into entries and stops at the first malformed one. Loading clears the
 * old entries first and keeps those parsed before a bad line, so the list is complete only after
 * load has returned true. Lookups walk the list and hand out pointers into it, which the next load
 * makes invalid.
 */
#include "resources/ResourceManifest.h"

#include <fstream>
#include <sstream>

namespace resources {

namespace {

constexpr int kColumnCount = 9;

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // getline yields nothing after a trailing tab, so "a\t" would count as one field. Adding the
    // empty one keeps the column count right when the last column is blank.
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

// "-" stands for a size that means nothing; anything else must be a positive whole number.
bool parseSize(const std::string& text, int& value) {
    if (text == "-") {
        value = 0;
        return true;
    }
    // Digits only: stoi by itself would also take leading blanks, a sign, or "12px" as 12.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    // A written "0" is refused; a size without meaning has to be "-".
    return value > 0;
}

}  // namespace

std::string ResourceEntry::relativePath() const {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    std::string base = name.substr(name.find_last_of('/') + 1);
    if (folder.empty()) return base;
    return folder.back() == '/' ? folder + base : folder + "/" + base;
}

bool ResourceManifest::load(const std::string& path, std::string& error) {
    _entries.clear();
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    // Skipped lines are counted as well, so the number in an error is the line's place in the
    // file.
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> fields = splitTabs(line);
        std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        if (fields.size() != kColumnCount) {
            error = where + "expected " + std::to_string(kColumnCount) + " tab-separated columns, found " +
                    std::to_string(fields.size());
            return false;
        }
        ResourceEntry entry;
        entry.name = fields[0];
        entry.folder = fields[1];
        entry.kind = fields[2];
        if (!parseSize(fields[3], entry.width) || !parseSize(fields[4], entry.height)) {
            error = where + "a size must be a positive number or \"-\"";
            return false;
        }
        entry.look = fields[5];
        entry.colour = fields[6];
        entry.pixels = fields[7];
        entry.use = fields[8];
        if (entry.name.empty() || entry.folder.empty() || entry.kind.empty() || entry.look.empty()) {
            error = where + "name, folder, kind and look must not be empty";
            return false;
        }
        _entries.push_back(std::move(entry));
    }
    return true;
}

// If a name occurs twice, the first entry in file order is returned.
const ResourceEntry* ResourceManifest::find(const std::string& name) const {
    for (const ResourceEntry& entry : _entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace resources
