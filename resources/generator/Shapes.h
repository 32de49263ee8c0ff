#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace resources {

// A manifest look, parsed: "frame:45,118,264,317" is the shape "frame" with four arguments;
// a trailing word "label" puts the picture's name on top of the shape.
struct Look {
    std::string shape;
    std::vector<std::string> arguments;
    bool label = false;

    // Parses the look column; false with `error` filled when it is empty.
    static bool parse(const std::string& text, Look& look, std::string& error);
};

// The pixel shapes of the placeholder pictures, each a region of pixel centres.
namespace shapes {

Canvas::Region everything();
Canvas::Region box(const Box& box);
Canvas::Region roundedBox(const Box& box, double radius);
Canvas::Region disc(double centreX, double centreY, double radius);
Canvas::Region ellipse(const Box& box);
// A pop silhouette: a box whose top is a half disc.
Canvas::Region pop(const Box& box);
// A cup body: the picture with its two bottom corners rounded.
Canvas::Region cup(int width, int height);
// A cup's two walls `wall` wide and its bottom `bottom` high: hollow and open above.
Canvas::Region cupOutline(int width, int height, int wall, int bottom);
// The box minus the inner box `thickness` pixels inside it.
Canvas::Region outline(const Box& outer, int thickness);
Canvas::Region ring(double centreX, double centreY, double outerRadius, double thickness);
Canvas::Region except(Canvas::Region region, Canvas::Region hole);

}  // namespace shapes

// Draws a look in the colour on a fresh canvas; `labelText` is what a label says. False with
// `error` filled for an unknown shape or bad arguments.
bool drawLook(Canvas& canvas, const Look& look, Colour colour, const std::string& labelText, std::string& error);

// Black or white, whichever reads better on the colour.
Colour labelColourOn(Colour background);

}  // namespace resources
