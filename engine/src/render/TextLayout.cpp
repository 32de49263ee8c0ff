/*
 * Turns UTF-8 text into lines of placed glyphs with baselines and a total size. layout decodes the
 * text, splits it at newlines, wraps each paragraph, places the glyphs and, once the widest line
 * is known, shifts lines for alignment. placeLine serves both the wrapping and the final
 * placement, so a line is measured the same way in both.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Malformed bytes read as U+FFFD so a bad string still lays out.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that
        // cannot start a character, such as a stray continuation byte.
        int extra = byte < 0x80             ? 0
                    : (byte & 0xE0) == 0xC0 ? 1
                    : (byte & 0xF0) == 0xE0 ? 2
                    : (byte & 0xF8) == 0xF0 ? 3
                                            : -1;
        // Also catches a sequence cut off by the end of the text.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload. For E2 82 AC extra is 2 and the mask 0x0F, so
        // code goes from 0x2 to 0x82 to 0x20AC.
        char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so C3 followed by "A" reads as
        // U+FFFD and then "A".
        i += valid ? extra + 1 : 1;
    }
    return out;
}

std::string encodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Pen positions from the line's own start, kerning included.
void placeLine(Font& font, int pixelSize, const std::u32string& text, TextLayout::Line& line) {
    line.glyphs.clear();
    float pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Kerning belongs to a pair, so the first glyph has none. Advances of 10 and 8 with
        // kerning -1 put the glyphs at 0 and 9 and make the width 17.
        if (i > 0) pen += font.getKerning(text[i - 1], text[i], pixelSize);
        line.glyphs.push_back({text[i], pen});
        pen += font.getGlyph(text[i], pixelSize).advance;
    }
    line.width = pen;
}

float widthOf(Font& font, int pixelSize, const std::u32string& text) {
    TextLayout::Line line;
    placeLine(font, pixelSize, text, line);
    return line.width;
}

// Splits one paragraph (no "\n" in it) into lines no wider than maxWidth where it can.
std::vector<std::u32string> wrapParagraph(Font& font, int pixelSize, const std::u32string& paragraph,
                                          const TextLayoutOptions& options) {
    // A limit of zero or less turns wrapping off.
    if (options.maxLineWidth <= 0) return {paragraph};
    std::vector<std::u32string> lines;
    std::u32string current;
    for (char32_t c : paragraph) {
        std::u32string candidate = current + c;
        // An empty line accepts any character, however wide, so a limit narrower than one glyph
        // still makes progress.
        if (current.empty() || widthOf(font, pixelSize, candidate) <= options.maxLineWidth) {
            current = std::move(candidate);
            continue;
        }
        if (c == U' ' && !options.lineBreakWithoutSpace) {
            // A space that would overflow ends the line and is dropped.
            lines.push_back(current);
            current.clear();
            continue;
        }
        std::size_t space = options.lineBreakWithoutSpace ? std::u32string::npos : current.find_last_of(U' ');
        // A space at the very start is no break point, as it would leave an empty line behind.
        if (space == std::u32string::npos || space == 0) {
            // Break right before the character that would not fit.
            lines.push_back(current);
            current = std::u32string(1, c);
        } else {
            // Break at the last space; the space itself is dropped.
            lines.push_back(current.substr(0, space));
            // With room for four equal characters, "ab cd" overflows at "d": "ab" is finished and
            // "cd" goes on.
            current = current.substr(space + 1) + c;
        }
    }
    // Added even when empty, so a blank line in the text keeps its height.
    lines.push_back(current);
    return lines;
}

}  // namespace

TextLayout TextLayout::layout(Font* font, const std::string& utf8Text, const TextLayoutOptions& options) {
    TextLayout result;
    if (!font || utf8Text.empty()) return result;
    result._font.reset(font);
    result._pixelSize = std::max(1, static_cast<int>(std::lround(options.fontSize)));
    int size = result._pixelSize;

    std::u32string text = decodeUtf8(utf8Text);
    std::vector<std::u32string> lineTexts;
    std::size_t start = 0;
    while (true) {
        std::size_t newline = text.find(U'\n', start);
        // npos as a count means up to the end. Text ending in a newline gets an empty last line.
        std::u32string paragraph = text.substr(start, newline == std::u32string::npos ? newline : newline - start);
        for (std::u32string& line : wrapParagraph(*font, size, paragraph, options))
            lineTexts.push_back(std::move(line));
        if (newline == std::u32string::npos) break;
        start = newline + 1;
    }

    float lineHeight = font->getLineHeight(size);
    float ascender = font->getAscender(size);
    float widest = 0;
    for (std::size_t i = 0; i < lineTexts.size(); ++i) {
        Line line;
        placeLine(*font, size, lineTexts[i], line);
        // With ascender 12 and line height 20 the baselines lie at 12, 32 and 52.
        line.baselineY = ascender + lineHeight * static_cast<float>(i);
        widest = std::max(widest, line.width);
        result._lines.push_back(std::move(line));
    }
    for (Line& line : result._lines) {
        float shift = 0;
        // Lines align to the widest line, not to maxLineWidth: beside one of 100, a line of 60
        // moves by 20 when centred and by 40 when right-aligned.
        if (options.alignment == TextAlignment::Center) shift = (widest - line.width) / 2;
        if (options.alignment == TextAlignment::Right) shift = widest - line.width;
        for (PlacedGlyph& glyph : line.glyphs) glyph.penX += shift;
    }
    result._size = Size(widest, lineHeight * static_cast<float>(result._lines.size()));
    return result;
}

std::vector<std::string> TextLayout::getLineTexts() const {
    std::vector<std::string> texts;
    for (const Line& line : _lines) {
        std::string text;
        // Spaces dropped at a line break are absent here, and malformed input comes back as
        // U+FFFD.
        for (const PlacedGlyph& glyph : line.glyphs) text += encodeUtf8(glyph.character);
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace engine
