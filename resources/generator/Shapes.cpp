/*
 * Parses the text of a look and paints the picture it describes. Look::parse splits the text into
 * a shape name, arguments and a label flag; drawLook checks the arguments, builds a region for the
 * shape and paints it. A region is a yes-or-no test on pixel coordinates, so complex shapes come
 * from combining simple ones, mostly by cutting one out of another with except. The label goes on
 * last, inside a box that some shapes narrow to their painted part. Errors come back as false with
 * a text.
 */
#include "Shapes.h"

#include "Palette.h"
#include "PixelFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace resources {

namespace {

// Round shapes measure from the middle of a pixel, which keeps them symmetric: in a 10-wide
// picture with its centre at 5.0, pixels 4 and 5 both lie 0.5 away.
double centre(int pixel) { return pixel + 0.5; }

// Accepts plain digits only, so an empty argument, a sign or a space is refused, and the count has
// to match exactly. Callers can then index the numbers without checking the size.
bool toNumbers(const std::vector<std::string>& arguments, std::size_t count, std::vector<int>& numbers,
               std::string& error) {
    numbers.clear();
    if (arguments.size() != count) {
        error = "expected " + std::to_string(count) + " numbers";
        return false;
    }
    for (const std::string& argument : arguments) {
        if (argument.empty() || argument.find_first_not_of("0123456789") != std::string::npos) {
            error = "\"" + argument + "\" is not a number";
            return false;
        }
        numbers.push_back(std::atoi(argument.c_str()));
    }
    return true;
}

// An inclusive pixel box "X0,Y0,X1,Y1" as a Box.
Box inclusiveBox(const std::vector<int>& n) { return {n[0], n[1], n[2] - n[0] + 1, n[3] - n[1] + 1}; }

// The pop of every mould: columns 70-349, rows 30-489 of the 420 x 520 picture, split into four
// 115-row bands; band 1 is the bottom one.
constexpr int kPopLeft = 70;
constexpr int kPopRight = 349;
constexpr int kPopBottom = 489;
constexpr int kBandRows = 115;

// Row 489 gives 0 / 115 + 1 = 1, row 374 gives 115 / 115 + 1 = 2 and row 30 gives 459 / 115 + 1 =
// 4. Rows just below the pop also come out as 1, because integer division rounds towards zero, so
// callers have to check the bounds themselves.
int bandOfRow(int y) { return (kPopBottom - y) / kBandRows + 1; }

// Counts bands upwards from the bottom: 1 covers rows 375-489, 4 reaches up to row 30, and 0
// covers nothing.
Canvas::Region lowestBands(int count) {
    return [count](int x, int y) {
        return x >= kPopLeft && x <= kPopRight && y <= kPopBottom && y > kPopBottom - count * kBandRows;
    };
}

void drawBands(Canvas& canvas) {
    for (int band = 1; band <= 4; ++band) {
        canvas.paint(
            [band](int x, int y) { return lowestBands(4)(x, y) && bandOfRow(y) == band; }, Palette::region(band));
    }
}

// A pointing hand: a finger rising to the top edge a quarter of the width from the left, over a palm.
void drawFinger(Canvas& canvas, Colour colour) {
    int w = canvas.width(), h = canvas.height();
    int fingerWidth = std::max(4, w / 5);
    Box finger{w / 4 - fingerWidth / 2, 0, fingerWidth, h / 2 + fingerWidth};
    canvas.paint(shapes::roundedBox(finger, fingerWidth / 2.0), colour);
    // Squares off the sides below the rounded tip. This box reaches lower than the rounded one,
    // into the rows where the palm is painted next.
    canvas.paint(shapes::box({finger.left, finger.width / 2, finger.width, finger.height}), colour);
    canvas.paint(shapes::roundedBox({0, h / 2, w, h - h / 2}, std::min(w, h) / 6.0), colour);
}

// A clock hand from the middle to near the top, with a hub.
void drawNeedle(Canvas& canvas, Colour colour) {
    int w = canvas.width(), h = canvas.height();
    int thickness = std::max(4, w / 8);
    // The shaft ends at the middle row and the hub is painted over that end. In an 80 x 80 picture
    // it is 10 wide and covers rows 8-39, under a hub of radius 12.
    canvas.paint(shapes::box({(w - thickness) / 2, h / 10, thickness, h / 2 - h / 10}), colour);
    canvas.paint(shapes::disc(w / 2.0, h / 2.0, thickness * 1.2), colour);
}

// Dots scattered by a generator seeded with the picture's size, so every run draws the same.
void drawDots(Canvas& canvas, Colour colour, const std::string& seedText) {
    // The state starts as a hash of the label text, and unsigned arithmetic wraps in a defined
    // way, so equal names in pictures of equal size get equal dots on every platform.
    std::uint32_t state = 2166136261u;
    for (unsigned char c : seedText) state = (state ^ c) * 16777619u;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so they are dropped before
        // the modulo.
        return state >> 8;
    };
    double radius = std::max(3, std::min(canvas.width(), canvas.height()) / 12);
    for (int i = 0; i < 14; ++i) {
        // Offsets run from one radius inside the edge, so dots stay within the picture: at 120
        // wide the radius is 10 and x lies in 10-109. The lower bound of 1 prevents a modulo by
        // zero in tiny pictures. x is drawn before y in its own statement, which fixes the order
        // of the random numbers.
        double x = radius + next() % std::max(1, static_cast<int>(canvas.width() - 2 * radius));
        double y = radius + next() % std::max(1, static_cast<int>(canvas.height() - 2 * radius));
        canvas.paint(shapes::disc(x, y, radius), colour);
    }
}

}  // namespace

// The text "disc:shrink2 label" gives the shape "disc", the argument "shrink2" and the label flag.
// Words split at white space, so arguments must not contain any. The shape name is not checked
// here; drawLook refuses one it does not know.
bool Look::parse(const std::string& text, Look& look, std::string& error) {
    look = Look{};
    std::istringstream words(text);
    std::string word;
    if (!(words >> word)) {
        error = "empty look";
        return false;
    }
    std::size_t colon = word.find(':');
    look.shape = word.substr(0, colon);
    if (colon != std::string::npos) {
        std::istringstream arguments(word.substr(colon + 1));
        std::string argument;
        while (std::getline(arguments, argument, ',')) look.arguments.push_back(argument);
    }
    while (words >> word) {
        if (word != "label") {
            error = "unknown word \"" + word + "\" in look \"" + text + "\"";
            return false;
        }
        look.label = true;
    }
    return true;
}

namespace shapes {

Canvas::Region everything() {
    return [](int, int) { return true; };
}

// Left and top are inside, right and bottom are not. A box with zero or negative size contains no
// pixel, which outline and cupOutline rely on. The box is captured by value because the region
// outlives this call.
Canvas::Region box(const Box& b) {
    return [b](int x, int y) { return x >= b.left && x < b.left + b.width && y >= b.top && y < b.top + b.height; };
}

Canvas::Region roundedBox(const Box& b, double radius) {
    return [b, radius](int x, int y) {
        if (!box(b)(x, y)) return false;
        double px = centre(x), py = centre(y);
        // Clamping finds the nearest point of the inner rectangle that holds the corner centres,
        // so along straight edges one distance is 0 and only corners are cut. With radius 10,
        // pixel (0,0) is 9.5 away both ways, 180.5 > 100, so it is out; pixel (3,3) gives 84.5 and
        // is in. The radius must not exceed half the shorter side, or clamp would get its bounds
        // reversed.
        double cx = std::clamp(px, b.left + radius, b.left + b.width - radius);
        double cy = std::clamp(py, b.top + radius, b.top + b.height - radius);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    };
}

Canvas::Region disc(double centreX, double centreY, double radius) {
    return [=](int x, int y) {
        double dx = centre(x) - centreX, dy = centre(y) - centreY;
        return dx * dx + dy * dy <= radius * radius;
    };
}

Canvas::Region ellipse(const Box& b) {
    return [b](int x, int y) {
        // Scaling both distances by the half axes turns the ellipse into a unit circle, so one
        // comparison with 1 is enough.
        double dx = (centre(x) - (b.left + b.width / 2.0)) / (b.width / 2.0);
        double dy = (centre(y) - (b.top + b.height / 2.0)) / (b.height / 2.0);
        return dx * dx + dy * dy <= 1.0;
    };
}

// A straight body under a half-round top whose radius is half the width. For a box 280 wide
// starting at row 30, the dome takes rows 30-169 and everything lower is a plain rectangle.
Canvas::Region pop(const Box& b) {
    double radius = b.width / 2.0;
    return [b, radius](int x, int y) {
        if (!box(b)(x, y)) return false;
        if (centre(y) >= b.top + radius) return true;
        return disc(b.left + radius, b.top + radius, radius)(x, y);
    };
}

Canvas::Region cup(int width, int height) {
    double radius = std::min(width, height) / 5.0;
    return [=](int x, int y) {
        // Above the bottom corners the plain box answers, which leaves the rim square; the rounded
        // box is asked only for the lowest rows.
        if (centre(y) < height - radius) return box({0, 0, width, height})(x, y);
        return roundedBox({0, 0, width, height}, radius)(x, y);
    };
}

// The hole starts at row 0, so the top stays open. For 100 x 120 with a wall of 5 and a bottom of
// 8 it spans columns 5-94 and rows 0-111.
Canvas::Region cupOutline(int width, int height, int wall, int bottom) {
    return except(cup(width, height), box({wall, 0, width - 2 * wall, height - bottom}));
}

// When twice the thickness reaches the width or height, the inner box is empty and the outline
// becomes a solid box.
Canvas::Region outline(const Box& outer, int thickness) {
    Box inner{outer.left + thickness, outer.top + thickness, outer.width - 2 * thickness, outer.height - 2 * thickness};
    return except(box(outer), box(inner));
}

Canvas::Region ring(double centreX, double centreY, double outerRadius, double thickness) {
    return except(disc(centreX, centreY, outerRadius), disc(centreX, centreY, outerRadius - thickness));
}

// Both regions are moved into the result, which then owns them, so temporaries can be passed in.
// The hole is only asked about pixels inside the region.
Canvas::Region except(Canvas::Region region, Canvas::Region hole) {
    return [region = std::move(region), hole = std::move(hole)](int x, int y) { return region(x, y) && !hole(x, y); };
}

}  // namespace shapes

// Weighs the channels by how bright they look: pure red gives about 76 and gets white text, pure
// yellow about 226 and gets black.
Colour labelColourOn(Colour background) {
    double luma = 0.299 * background.r + 0.587 * background.g + 0.114 * background.b;
    return luma > 140 ? Colour{0, 0, 0} : Colour{255, 255, 255};
}

namespace {

// The largest box of the ellipse's proportions that fits inside it.
Box insideEllipse(const Box& b) {
    // A centred box scaled by 1 / sqrt(2) touches the ellipse with its corners, so each side moves
    // in by about 14.6%. Insets round down: a 100-wide ellipse gives 14 on each side and a box of
    // 72.
    int insetX = static_cast<int>(b.width * (1.0 - 1.0 / std::sqrt(2.0)) / 2.0);
    int insetY = static_cast<int>(b.height * (1.0 - 1.0 / std::sqrt(2.0)) / 2.0);
    return {b.left + insetX, b.top + insetY, b.width - 2 * insetX, b.height - 2 * insetY};
}

}  // namespace

bool drawLook(Canvas& canvas, const Look& look, Colour colour, const std::string& labelText, std::string& error) {
    using namespace shapes;
    const int w = canvas.width(), h = canvas.height();
    const Box whole{0, 0, w, h};
    const std::string& shape = look.shape;
    const std::vector<std::string>& args = look.arguments;
    std::vector<int> n;
    Box labelBox = whole;

    if (shape == "flat") {
        canvas.paint(everything(), colour);
    } else if (shape == "translucent") {
        if (!toNumbers(args, 1, n, error)) return false;
        // Opacities above 255 are capped first, since the cast to 8 bits would otherwise wrap 256
        // round to 0.
        canvas.paint(everything(), colour, static_cast<std::uint8_t>(std::min(n[0], 255)));
    } else if (shape == "panel") {
        // The lower part takes h - h / 2 rows, so an odd height loses none: 51 rows split into 25
        // and 26.
        if (!args.empty() && args[0] == "lower") labelBox = {0, h / 2, w, h - h / 2};
        else if (!args.empty()) {
            error = "panel takes only \"lower\"";
            return false;
        }
        canvas.paint(roundedBox(labelBox, std::min(labelBox.width, labelBox.height) / 6.0), colour);
    } else if (shape == "disc") {
        double scale = 1.0;
        if (!args.empty()) {
            if (args[0].rfind("shrink", 0) != 0) {
                error = "disc takes only \"shrinkK\"";
                return false;
            }
            // The offset 6 skips the word "shrink". Each step takes 12% off the full radius:
            // shrink1 is full size and shrink3 gives 0.76, a radius of 38 in a 100 x 100 picture.
            scale = 1.0 - 0.12 * (std::atoi(args[0].c_str() + 6) - 1);
        }
        double radius = std::min(w, h) / 2.0 * scale;
        canvas.paint(disc(w / 2.0, h / 2.0, radius), colour);
        labelBox = insideEllipse({static_cast<int>(w / 2.0 - radius), static_cast<int>(h / 2.0 - radius),
                                  static_cast<int>(2 * radius), static_cast<int>(2 * radius)});
    } else if (shape == "half") {
        bool left = !args.empty() && args[0] == "left";
        if (args.empty() || (!left && args[0] != "right")) {
            error = "half takes \"left\" or \"right\"";
            return false;
        }
        // The disc is centred on the opposite edge, so "left" puts the centre at the right edge
        // and only the left half falls inside the picture.
        canvas.paint(disc(left ? w : 0, h / 2.0, std::min<double>(w, h / 2.0)), colour);
    } else if (shape == "blob") {
        canvas.paint(ellipse(whole), colour);
        labelBox = insideEllipse(whole);
    } else if (shape == "bowl") {
        // Cuts the upper half off the ellipse; the label box is narrowed to the same remaining
        // rows.
        canvas.paint(except(ellipse(whole), box({0, 0, w, h / 2})), colour);
        labelBox = {0, h / 2, w, h - h / 2};
    } else if (shape == "pop") {
        Box area = whole;
        if (!args.empty()) {
            if (!toNumbers(args, 4, n, error)) return false;
            area = inclusiveBox(n);
        }
        canvas.paint(pop(area), colour);
    } else if (shape == "cup") {
        canvas.paint(cup(w, h), colour);
    } else if (shape == "cup-outline") {
        if (!toNumbers(args, 2, n, error)) return false;
        canvas.paint(cupOutline(w, h, n[0], n[1]), colour);
    } else if (shape == "frame") {
        if (!toNumbers(args, 4, n, error)) return false;
        canvas.paint(except(everything(), box(inclusiveBox(n))), colour);
    } else if (shape == "outline") {
        if (!toNumbers(args, 5, n, error)) return false;
        // The first four numbers are the inclusive corners and the fifth is the thickness, so
        // "0,0,99,49,3" is a 100 x 50 box with a 3-pixel line.
        canvas.paint(outline(inclusiveBox(n), n[4]), colour);
    } else if (shape == "ring") {
        if (!toNumbers(args, 1, n, error)) return false;
        canvas.paint(ring(w / 2.0, h / 2.0, std::min(w, h) / 2.0, n[0]), colour);
    } else if (shape == "arch") {
        if (!toNumbers(args, 4, n, error)) return false;
        int bottomRow = n[3];
        // The first two numbers name a pixel and the disc is centred on the middle of it. Row n[3]
        // is still painted; rows below it are cut away.
        canvas.paint(except(disc(centre(n[0]), centre(n[1]), n[2]), [bottomRow](int, int y) { return y > bottomRow; }),
                     colour);
    } else if (shape == "bands") {
        drawBands(canvas);
    } else if (shape == "band-mask") {
        if (!toNumbers(args, 1, n, error)) return false;
        canvas.paint(lowestBands(n[0]), colour);
    } else if (shape == "bar") {
        canvas.paint(roundedBox(whole, std::min(w, h) / 2.0), colour);
    } else if (shape == "needle") {
        drawNeedle(canvas, colour);
    } else if (shape == "finger") {
        drawFinger(canvas, colour);
    } else if (shape == "dots") {
        drawDots(canvas, colour, labelText);
    } else {
        error = "unknown shape \"" + shape + "\"";
        return false;
    }
    // Has to come after the shape, or the paint would cover the text. The text colour is chosen
    // against the look's colour argument, also for "bands", which paints with the palette's own
    // colours.
    if (look.label) PixelFont::drawCentred(canvas, labelBox, labelText, labelColourOn(colour));
    return true;
}

}  // namespace resources
