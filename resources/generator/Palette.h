#pragma once

#include "Colour.h"

#include <string>
#include <vector>

namespace resources {

// The colours of the resource set. Every picture named after a flavour takes that flavour's colour,
// so a test can read the flavour back from a pixel; the eating-screen buttons share one reserved
// magenta; the sauce region map has four region colours of its own; every other picture gets a
// flat colour from a hash of its name that no other picture has and that keeps clear of all the
// fixed colours above.
class Palette {
public:
    enum class Shade { Base, Light, Dark };

    Palette();

    // Flavour f (1 to 20): hue 18 x (f - 1) degrees, saturation 0.75, value 0.9. The light shade
    // (saturation 0.4, value 1.0) marks a chosen icon or a glow, the dark shade (value 0.6) the second
    // juice layer, so two shades of one flavour on screen together stay apart.
    static Colour flavour(int f, Shade shade = Shade::Base);

    // The colour reserved for the buttons of the eating screen: found in no other picture.
    static Colour buttonMagenta() { return {255, 0, 255}; }
    // The four sauce regions of the pop, bottom (1) to top (4).
    static Colour region(int band);

    // A colour of the picture's own, derived from its name; the same name always gets the same
    // colour as long as the names asked for before it are the same. Never a fixed colour above,
    // never within a small distance of any colour handed out before.
    Colour hashColour(const std::string& name);

    // Reads a manifest colour ("hash", "flavour:7", "flavour:7:light", "magenta", "white",
    // "regions"); false for anything else. "regions" gives the colour of the top band.
    bool resolve(const std::string& colourWord, const std::string& name, Colour& colour, std::string& error);

private:
    bool isClear(const Colour& candidate) const;

    std::vector<Colour> _fixed;
    std::vector<Colour> _handedOut;
};

}  // namespace resources
