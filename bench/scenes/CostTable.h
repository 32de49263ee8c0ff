#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The scene costs gathered from every run, printed as one Markdown table: for each window of
// each scene the logic in instructions a frame (mean and dearest frame), and the drawn frame in
// milliseconds (min and median over the runs) with its ratio to a frame that only clears, and
// the dearest drawn frame (median over the runs), where a bite or a capture shows.
class CostTable {
public:
    // Declares a window, in the order the table shows them.
    void addWindow(const std::string& scene, const std::string& window);
    // One frame's own instructions (the platform left out) in that window.
    void addFrameInstructions(const std::string& scene, const std::string& window, std::uint64_t instructions);
    // One run's mean and dearest drawn frame in that window, and the mean cleared frame of the
    // same run.
    void addDrawnRun(const std::string& scene, const std::string& window, double frameMilliseconds,
                     double dearestMilliseconds, double clearMilliseconds);

    std::string markdown() const;

private:
    struct Window {
        std::string scene;
        std::string name;
        std::vector<std::uint64_t> frameInstructions;
        std::vector<double> drawnMilliseconds;
        std::vector<double> dearestMilliseconds;
        std::vector<double> ratios;
        std::vector<double> clearMilliseconds;
    };

    Window& find(const std::string& scene, const std::string& window);

    std::vector<Window> _windows;
};

// 13600 as "13.6k", 1250000 as "1.25M".
std::string shortCount(double count);
