/*
 * Turns the colour words of a manifest into RGB values. Flavour, region and reserved colours are
 * computed from constants, and the constructor gathers them in _fixed. Hashed colours are searched
 * for instead: hashColour tries candidates until isClear finds one far enough from _fixed and from
 * _handedOut, then records it. Its results therefore depend on the order of the calls.
 */
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace resources {

namespace {

constexpr int kFlavourCount = 20;
// How far (largest channel difference) a hashed colour keeps from the fixed colours and from each
// other: far enough that filtering or JPEG rounding never makes one look like another.
constexpr int kFixedClearance = 24;
constexpr int kHashClearance = 6;

// The clamp absorbs small rounding errors beyond 0 or 1, which would otherwise wrap around in the
// byte.
std::uint8_t toByte(double unit) { return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0)); }

// Expects a hue of 0 or more. For hue 90, saturation 0.4, value 1.0: h = 1.5, c = 0.4, x = 0.2, m
// = 0.6, so case 1 gives (0.8, 1.0, 0.6), or {204, 255, 153}.
Colour fromHsv(double hueDegrees, double saturation, double value) {
    double h = std::fmod(hueDegrees, 360.0) / 60.0;
    double c = value * saturation;
    double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double m = value - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {toByte(r + m), toByte(g + m), toByte(b + m)};
}

// {10, 20, 30} and {15, 20, 50} are 20 apart: too close for a fixed colour, far enough between two
// hashed ones.
int distance(const Colour& a, const Colour& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// FNV-1a: small, stable across platforms and runs.
std::uint32_t hashName(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    // Unsigned, so that bytes above 127 hash alike whether or not plain char is signed.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

Palette::Palette() {
    _fixed = {buttonMagenta(), region(1), region(2), region(3), region(4), {255, 255, 255}, {0, 0, 0}};
    for (int f = 1; f <= kFlavourCount; ++f) {
        for (Shade shade : {Shade::Base, Shade::Light, Shade::Dark}) _fixed.push_back(flavour(f, shade));
    }
}

Colour Palette::flavour(int f, Shade shade) {
    // Twenty steps of 18 degrees go once round the circle, from 0 to 342, without meeting again.
    double hue = 18.0 * (f - 1);
    switch (shade) {
        case Shade::Light: return fromHsv(hue, 0.4, 1.0);
        case Shade::Dark: return fromHsv(hue, 0.75, 0.6);
        case Shade::Base: break;
    }
    return fromHsv(hue, 0.75, 0.9);
}

Colour Palette::region(int band) {
    switch (band) {
        case 1: return {255, 0, 0};
        case 2: return {0, 255, 0};
        case 3: return {0, 0, 255};
        default: return {255, 255, 0};
    }
}

bool Palette::isClear(const Colour& candidate) const {
    for (const Colour& fixed : _fixed) {
        // A distance equal to the clearance is enough: 24 passes, 23 does not.
        if (distance(candidate, fixed) < kFixedClearance) return false;
    }
    for (const Colour& taken : _handedOut) {
        if (distance(candidate, taken) < kHashClearance) return false;
    }
    return true;
}

Colour Palette::hashColour(const std::string& name) {
    // A refused name is tried again as name#1, name#2 and so on. A second call with the same name
    // finds its first colour taken and yields another one, so keep the result.
    for (std::uint32_t attempt = 0;; ++attempt) {
        std::uint32_t hash = hashName(attempt == 0 ? name : name + "#" + std::to_string(attempt));
        Colour candidate{static_cast<std::uint8_t>(hash), static_cast<std::uint8_t>(hash >> 8),
                         static_cast<std::uint8_t>(hash >> 16)};
        if (isClear(candidate)) {
            _handedOut.push_back(candidate);
            return candidate;
        }
    }
}

// On failure only error is set and colour keeps its value. Only "hash" changes the palette's
// state.
bool Palette::resolve(const std::string& colourWord, const std::string& name, Colour& colour, std::string& error) {
    if (colourWord == "hash") {
        colour = hashColour(name);
        return true;
    }
    if (colourWord == "magenta") {
        colour = buttonMagenta();
        return true;
    }
    if (colourWord == "white") {
        colour = {255, 255, 255};
        return true;
    }
    if (colourWord == "regions") {
        colour = region(4);
        return true;
    }
    if (colourWord.rfind("flavour:", 0) == 0) {
        std::string rest = colourWord.substr(8);
        Shade shade = Shade::Base;
        // "flavour:7:light" leaves "7:light" here, which splits into the number 7 and the shade
        // "light"; without a second colon the shade stays Base.
        std::size_t colon = rest.find(':');
        if (colon != std::string::npos) {
            std::string shadeName = rest.substr(colon + 1);
            rest = rest.substr(0, colon);
            if (shadeName == "light") shade = Shade::Light;
            else if (shadeName == "dark") shade = Shade::Dark;
            else {
                error = "unknown shade \"" + shadeName + "\"";
                return false;
            }
        }
        // Text that does not start with a number reads as 0 and falls to the range check.
        int f = std::atoi(rest.c_str());
        if (f < 1 || f > kFlavourCount) {
            // The limit is spelled out in the message, so it must change together with
            // kFlavourCount.
            error = "flavour out of 1..20 in \"" + colourWord + "\"";
            return false;
        }
        colour = flavour(f, shade);
        return true;
    }
    error = "unknown colour \"" + colourWord + "\"";
    return false;
}

}  // namespace resources
