/*
 * Turns the text of a scene table into rows in a single pass, line by line. Each line is cut at
 * `|` into trimmed fields, its step fields are rewritten as road lines, and the row is checked
 * before it joins the table. Lookups during the pass therefore see only earlier rows. The first
 * bad line ends the pass with an error, and the rows read before it stay in the result, so check
 * `ok()` before using them.
 */
#include "SceneTable.h"

#include <sstream>

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(trimmed(part));
    // getline gives no empty part after a final separator, so it is added here: `a|` gives `a` and
    // an empty part, and a sixth `|` field counts even when empty.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// `a; b ;c` as road lines, each ending in a newline; empty steps are dropped.
std::string roadLines(const std::string& steps) {
    std::string lines;
    for (const std::string& step : split(steps, ';')) {
        if (!step.empty()) lines += step + "\n";
    }
    return lines;
}

}  // namespace

const SceneRow* SceneTable::find(const std::string& name) const {
    for (const SceneRow& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

SceneTable parseSceneTable(const std::string& text) {
    SceneTable table;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines count too, so the number matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') continue;
        const auto where = [number](const std::string& what) { return "line " + std::to_string(number) + ": " + what; };

        std::vector<std::string> fields = split(content, '|');
        if (fields.size() > 5) {
            table.error = where("more than five fields");
            return table;
        }
        // Pads left-out fields with empty strings, which makes the indexing below valid.
        fields.resize(5);
        SceneRow row;
        row.line = number;
        row.name = fields[0];
        row.moment = fields[2];
        row.leadIn = roadLines(fields[3]);
        row.measured = roadLines(fields[4]);
        if (row.name.empty()) {
            table.error = where("a row needs a name");
            return table;
        }
        if (table.find(row.name)) {
            table.error = where("the name " + row.name + " is taken by an earlier row");
            return table;
        }
        if (row.moment.empty() != row.measured.empty()) {
            table.error = where("a moment and its measured steps come together");
            return table;
        }
        if (!row.measuresSteadyState() && row.moment.empty()) {
            table.error = where("a row named SCENE: what is there for its moment, which it lacks");
            return table;
        }

        std::string way = fields[1];
        if (!way.empty() && way[0] == '@') {
            const std::size_t end = way.find(';');
            // For `@Shop; tap`, `end` is 5, so 4 characters from index 1 give `Shop`.
            const std::string earlier = trimmed(way.substr(1, end == std::string::npos ? end : end - 1));
            const SceneRow* before = table.find(earlier);
            if (!before) {
                table.error = where("no earlier row is named " + earlier);
                return table;
            }
            // The earlier row's way is already expanded, so chains of `@` need just this one copy.
            row.wayThere = before->wayThere;
            way = end == std::string::npos ? "" : way.substr(end + 1);
        }
        row.wayThere += roadLines(way);
        table.rows.push_back(row);
    }
    return table;
}
