/*
 * Collects figures per window of a scene over many runs and turns them into a Markdown table. Each
 * add method goes through `find`, which returns the row for a scene and window or appends a new
 * one, so rows appear in the order they were first named. Figures are kept raw and reduced to
 * means, medians and extremes only in `markdown`, where a column with no data shows "-".
 */
#include "CostTable.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

// Takes a copy because it sorts. An even count averages the middle two: 3, 1, 10, 2 sorts to 1, 2,
// 3, 10 and gives 2.5.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The format must take exactly one double; text beyond 31 characters is cut off.
std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string shortCount(double count) {
    // Larger numbers get fewer decimals, which keeps about three figures: 12345678 becomes "12.3M"
    // and 123456 becomes "123k".
    if (count >= 1e6) return formatted(count >= 1e7 ? "%.1fM" : "%.2fM", count / 1e6);
    if (count >= 1e3) return formatted(count >= 1e5 ? "%.0fk" : "%.1fk", count / 1e3);
    return formatted("%.0f", count);
}

// Only the side effect of `find` is wanted here: a row with empty lists, which is printed even if
// no figure ever arrives.
void CostTable::addWindow(const std::string& scene, const std::string& window) { find(scene, window); }

void CostTable::addFrameInstructions(const std::string& scene, const std::string& window, std::uint64_t instructions) {
    find(scene, window).frameInstructions.push_back(instructions);
}

void CostTable::addDrawnRun(const std::string& scene, const std::string& window, double frameMilliseconds,
                            double dearestMilliseconds, double clearMilliseconds) {
    Window& row = find(scene, window);
    row.drawnMilliseconds.push_back(frameMilliseconds);
    row.dearestMilliseconds.push_back(dearestMilliseconds);
    row.clearMilliseconds.push_back(clearMilliseconds);
    // Each run is compared with its own cleared frame. A run whose clear time is 0 gives no ratio,
    // so this list can be shorter than the others.
    if (clearMilliseconds > 0) row.ratios.push_back(frameMilliseconds / clearMilliseconds);
}

// The reference holds only until the next row is appended, as the vector may then move its rows;
// callers use it at once.
CostTable::Window& CostTable::find(const std::string& scene, const std::string& window) {
    for (Window& row : _windows) {
        if (row.scene == scene && row.name == window) return row;
    }
    // The five empty lists stand for the vectors in the order `Window` declares them.
    _windows.push_back(Window{scene, window, {}, {}, {}, {}, {}});
    return _windows.back();
}

std::string CostTable::markdown() const {
    std::string text =
        "| scene | moment | logic a frame (instructions) | dearest frame | drawn frame, ms (min / median) | "
        "x a cleared frame | dearest drawn frame, ms |\n"
        "|---|---|---:|---:|---:|---:|---:|\n";
    std::vector<double> clears;
    for (const Window& row : _windows) {
        std::string logic = "-";
        std::string dearest = "-";
        if (!row.frameInstructions.empty()) {
            // The 0.0 makes the sum run in double; a plain 0 would add up in int.
            const double total = std::accumulate(row.frameInstructions.begin(), row.frameInstructions.end(), 0.0);
            logic = shortCount(total / static_cast<double>(row.frameInstructions.size()));
            dearest = shortCount(static_cast<double>(
                *std::max_element(row.frameInstructions.begin(), row.frameInstructions.end())));
        }
        std::string drawn = "-";
        std::string ratio = "-";
        std::string dearestDrawn = "-";
        if (!row.drawnMilliseconds.empty()) {
            drawn = formatted("%.2f", *std::min_element(row.drawnMilliseconds.begin(), row.drawnMilliseconds.end())) +
                    " / " + formatted("%.2f", median(row.drawnMilliseconds));
        }
        // This is the median of the runs' ratios, not the ratio of the two medians.
        if (!row.ratios.empty()) ratio = formatted("%.1f", median(row.ratios));
        if (!row.dearestMilliseconds.empty()) dearestDrawn = formatted("%.2f", median(row.dearestMilliseconds));
        // The clear times of all rows are pooled for the closing line under the table.
        clears.insert(clears.end(), row.clearMilliseconds.begin(), row.clearMilliseconds.end());
        text += "| " + row.scene + " | " + row.name + " | " + logic + " | " + dearest + " | " + drawn + " | " + ratio +
                " | " + dearestDrawn + " |\n";
    }
    if (!clears.empty()) {
        text += "\nA frame that only clears the screen: " +
                formatted("%.2f", *std::min_element(clears.begin(), clears.end())) + " / " +
                formatted("%.2f", median(clears)) + " ms (min / median over the runs).\n";
    }
    return text;
}
