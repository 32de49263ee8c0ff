#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/render/Font.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextLayoutOptions {
    float fontSize = 12;     // in points, one pixel each
    float maxLineWidth = 0;  // 0: lines break only at "\n"
    // Off: a line too long breaks at its last space (a word longer than the line is still
    // split). On: it breaks at whatever character would exceed the width, inside words too.
    bool lineBreakWithoutSpace = false;
    TextAlignment alignment = TextAlignment::Left;  // applied to each line
};

// UTF-8 text broken into lines and placed glyph by glyph. "\n" always breaks. The size is
// the widest line by the number of lines times the font's line height.
class TextLayout {
public:
    struct PlacedGlyph {
        char32_t character;
        float penX;  // from the left edge of the layout
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
        float baselineY = 0;  // from the top edge of the layout, downwards
    };

    // Lays the text out; an unknown font gives an empty layout.
    static TextLayout layout(Font* font, const std::string& utf8Text, const TextLayoutOptions& options);

    const std::vector<Line>& getLines() const { return _lines; }
    // Each line's characters as UTF-8, for checks and logs.
    std::vector<std::string> getLineTexts() const;
    Size getSize() const { return _size; }
    Font* getFont() const { return _font.get(); }
    int getPixelSize() const { return _pixelSize; }

private:
    RefPtr<Font> _font;
    int _pixelSize = 0;
    std::vector<Line> _lines;
    Size _size;
};

}  // namespace engine
