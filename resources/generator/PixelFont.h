#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace resources {

// A tiny built-in 5 x 7 capital font for the name labels on button pictures. Lower case is drawn
// as capitals; characters it does not know are drawn as blanks.
class PixelFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;

    // Width in font pixels of one line of text (one blank column between characters).
    static int lineWidth(const std::string& line);

    // Draws the text centred in the box, as large as fits in 90% of its width and 70% of its
    // height, breaking it into lines at '_', '-' and ' ' when one line does not fit. Text that
    // does not fit even at scale 1 is drawn at scale 1 and clipped.
    static void drawCentred(Canvas& canvas, const Box& box, const std::string& text, Colour colour);

private:
    static std::vector<std::string> wrap(const std::string& text, int maxWidth);
    static void drawLine(Canvas& canvas, const std::string& line, int left, int top, int scale, Colour colour);
};

}  // namespace resources
