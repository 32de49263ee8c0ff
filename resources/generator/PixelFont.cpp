/*
 * Draws short labels as blocky capitals, choosing the line breaks and the size itself. drawCentred
 * tries scales from large to small, has wrap break the text anew for each one, and hands the lines
 * of the first fit to drawLine. Widths are counted in font pixels until a scale is applied, so
 * limits are divided by the scale before wrapping and sizes multiplied by it afterwards. Nothing
 * is kept between calls except a constant glyph table.
 */
#include "PixelFont.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace resources {

namespace {

// Seven rows of five columns, '#' lit.
const std::map<char, std::vector<const char*>>& glyphs() {
    // Built on first use. C++ guarantees that the initialisation of a local static runs once even
    // when several threads arrive together, which matters because ResourceGenerator draws labels
    // from parallel workers; afterwards the table is only read.
    static const std::map<char, std::vector<const char*>> table = {
        {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
        {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
        {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
        {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
        {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
        {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
        {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
        {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
        {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
        {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
        {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
        {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
        {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
        {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
        {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
        {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
        {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
        {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
        {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
        {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
        {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
        {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
        {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
        {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
        {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
        {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
        {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
        {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
        {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
        {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
        {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
        {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
        {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    };
    return table;
}

bool isBreak(char c) { return c == '_' || c == '-' || c == ' '; }

}  // namespace

// Each character takes 5 columns plus a blank one, and the last blank is dropped: 8 characters
// give 8 * 6 - 1 = 47. Empty text needs its own case, or the formula would give -1.
int PixelFont::lineWidth(const std::string& line) {
    if (line.empty()) return 0;
    return static_cast<int>(line.size()) * (kGlyphWidth + 1) - 1;
}

// Fills lines greedily, with maxWidth in font pixels. At 30, "btn_next" (47 wide) becomes "btn"
// and "next"; at 60 it stays whole. Empty text gives no lines.
std::vector<std::string> PixelFont::wrap(const std::string& text, int maxWidth) {
    // Words keep their trailing separator, so "btn_next" breaks into "btn_" and "next".
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        word += c;
        if (isBreak(c)) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);

    std::vector<std::string> lines;
    std::string line;
    for (const std::string& next : words) {
        // The test for an empty line lets a word wider than maxWidth stand on a line of its own
        // instead of being split, so a caller has to measure the result itself. The trailing
        // separator still counts towards the width here.
        if (!line.empty() && lineWidth(line + next) > maxWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += next;
    }
    if (!line.empty()) lines.push_back(line);
    // A line that ends at a break drops the separator: "btn_" over "next" reads as "btn" over "next".
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // The last line keeps its separator, since nothing follows it, and a line made of a lone
        // separator is kept so that no line becomes empty.
        if (isBreak(lines[i].back()) && lines[i].size() > 1) lines[i].pop_back();
    }
    return lines;
}

void PixelFont::drawLine(Canvas& canvas, const std::string& line, int left, int top, int scale, Colour colour) {
    const auto& table = glyphs();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // toupper is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char first.
        auto glyph = table.find(static_cast<char>(std::toupper(static_cast<unsigned char>(line[i]))));
        if (glyph == table.end()) continue;
        // The position comes from the index and not from a running offset, so a skipped character
        // still leaves a blank cell and the width agrees with lineWidth.
        int glyphLeft = left + static_cast<int>(i) * (kGlyphWidth + 1) * scale;
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                if (glyph->second[row][column] != '#') continue;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        canvas.set(glyphLeft + column * scale + dx, top + row * scale + dy, colour);
                    }
                }
            }
        }
    }
}

void PixelFont::drawCentred(Canvas& canvas, const Box& box, const std::string& text, Colour colour) {
    const int maxWidth = box.width * 9 / 10;
    const int maxHeight = box.height * 7 / 10;
    const int lineGap = 2;
    std::vector<std::string> lines{text};
    int scale = 1;
    // For "btn_next" in a 200 x 60 box the limits are 180 x 42. Scales 6, 5 and 4 wrap it into two
    // lines, 16 rows tall, which need 96, 80 and 64 pixels. At 3 it fits on one line of 141 x 21,
    // so the search stops there.
    for (int candidate = 6; candidate >= 1; --candidate) {
        std::vector<std::string> wrapped = wrap(text, maxWidth / candidate);
        int widest = 0;
        for (const std::string& line : wrapped) widest = std::max(widest, lineWidth(line));
        int tall = static_cast<int>(wrapped.size()) * (kGlyphHeight + lineGap) - lineGap;
        if (widest * candidate <= maxWidth && tall * candidate <= maxHeight) {
            lines = wrapped;
            scale = candidate;
            break;
        }
        // Nothing fitted, so the text is drawn at scale 1 with whatever breaks wrap found, and may
        // stick out of the box.
        if (candidate == 1) lines = wrapped;
    }
    int blockHeight = (static_cast<int>(lines.size()) * (kGlyphHeight + lineGap) - lineGap) * scale;
    // When the block is taller than the box the difference is negative, so the text starts above
    // the box and sticks out on both sides about equally.
    int top = box.top + (box.height - blockHeight) / 2;
    for (const std::string& line : lines) {
        int left = box.left + (box.width - lineWidth(line) * scale) / 2;
        drawLine(canvas, line, left, top, scale, colour);
        top += (kGlyphHeight + lineGap) * scale;
    }
}

}  // namespace resources
