/*
 * Rebuilds the road line of a step: toLine takes the kind's word and adds just the fields that
 * kind uses, with single spaces between them and numbers through exactNumber.
 */
#include "RoadStep.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "RoadParser.h"

namespace {

// The shortest decimal that the parser reads back as exactly `value`: a double, or a float for
// the coordinates of points. Whole numbers are written whole ("420", never "4.2e+02").
template <typename Number>
std::string exactNumber(Number value) {
    char text[32];
    const double number = static_cast<double>(value);
    // Without this branch the loop below would write 420 as "4.2e+02", the first form that reads
    // back equal. Under 1e15 a whole double prints exactly and fits the buffer.
    if (std::trunc(number) == number && std::fabs(number) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", number);
        return text;
    }
    // Comparing in the caller's type keeps floats short: 0.1f stops at "0.1", though as a double
    // it is 0.10000000149. Seventeen digits are enough for any finite double.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<Number>(std::strtod(text, nullptr)) == value) break;
    }
    return text;
}

std::string point(const engine::Vec2& at) { return exactNumber(at.x) + " " + exactNumber(at.y); }

}  // namespace

std::string RoadStep::toLine() const {
    std::string line = roadStepWord(kind);
    switch (kind) {
        case Kind::Tap:
            return line + " " + point(from);
        case Kind::Drag:
            return line + " " + point(from) + " " + point(to) + " " + exactNumber(seconds);
        case Kind::TapImage:
        case Kind::Shot:
        case Kind::Treat:
        case Kind::Open:
            return line + " " + name;
        case Kind::DragImage:
            return line + " " + name + " " + toName + " " + exactNumber(seconds);
        case Kind::Wait:
            return line + " " + exactNumber(seconds);
        case Kind::Tilt:
            return line + " " + exactNumber(tiltX) + " " + exactNumber(tiltY) + " " + exactNumber(tiltZ);
        case Kind::Ad:
            line += " " + name + " " + answer;
            // The seconds are written for these two answers alone: "ad rewarded ready 5", but "ad
            // rewarded none".
            return answer == "ready" || answer == "late" ? line + " " + exactNumber(seconds) : line;
        case Kind::Permission:
            return line + " " + answer;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            return line + " " + std::to_string(finger) + " " + point(from);
        case Kind::Back:
        case Kind::Background:
        case Kind::Foreground:
            break;
    }
    return line;
}
