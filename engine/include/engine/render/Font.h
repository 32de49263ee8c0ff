#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A TrueType font read with FreeType, with its glyphs rendered once per size.
// Sizes are in pixels, one pixel per point.
class Font : public Ref {
public:
    struct Glyph {
        float advance = 0;  // pen advance after the glyph
        int left = 0;       // bitmap's left edge from the pen position
        int top = 0;        // bitmap's top edge above the baseline
        int width = 0;
        int height = 0;
        std::vector<unsigned char> coverage;  // width x height, rows top first, 0..255
    };

    // The font file, found through the search paths and then under "fonts/"; loaded once
    // per file and kept for the process, so the pointer stays valid without retaining.
    // Null, with a log line, when the file is missing or is not a font.
    static Font* load(const std::string& file);

    const std::string& getPath() const { return _path; }
    // The glyph of a character at a pixel size; a character the font lacks gives its
    // "missing" glyph.
    const Glyph& getGlyph(char32_t character, int pixelSize);
    // Horizontal adjustment between two characters, usually 0 or negative.
    float getKerning(char32_t left, char32_t right, int pixelSize);
    // Distance from one baseline to the next.
    float getLineHeight(int pixelSize);
    // Height above the baseline of the tallest glyphs.
    float getAscender(int pixelSize);

    ~Font() override;

private:
    Font() = default;
    bool init(const std::string& path);
    void selectSize(int pixelSize);

    std::string _path;
    std::vector<unsigned char> _fileData;  // FreeType reads the face from here for its whole life
    void* _face = nullptr;                 // FT_Face, kept opaque
    int _selectedSize = 0;
    std::map<std::pair<int, char32_t>, Glyph> _glyphs;
};

}  // namespace engine
