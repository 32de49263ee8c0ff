#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// Text in a TrueType font, laid out with real font metrics. The content size is that of the
// laid-out text (the widest line by the lines' height); the anchor is the centre. The picture
// is the text colour times the node's tint and displayed opacity.
class Label : public Node {
public:
    // A label of `text` in the font file (found through the search paths, then under "fonts/")
    // at `fontSize` points. A non-zero width in `dimensions` becomes the maximum line width.
    // Null, with a log line, when the font is missing.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO);

    Label();
    ~Label() override;

    // Set-up of createWithTTF; false when the font cannot be loaded.
    virtual bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                             const Size& dimensions);

    // The text; "\n" always starts a new line. Empty by default (size (0, 0)).
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // How each line stands in the text's width. The default is Left.
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return _options.alignment; }
    // Lines longer than this break; 0 (the default) breaks only at "\n".
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _options.maxLineWidth; }
    // On: a line breaks at whatever character would pass the width, inside words too. Off (the
    // default): at the last space, splitting only words longer than a line.
    void setLineBreakWithoutSpace(bool enabled);
    bool isLineBreakWithoutSpace() const { return _options.lineBreakWithoutSpace; }
    // The colour of the glyphs (straight alpha). The default is opaque white.
    void setTextColor(const Rgba& color);
    const Rgba& getTextColor() const { return _textColor; }

    float getFontSize() const { return _options.fontSize; }
    Font* getFont() const { return _font.get(); }
    // The text as laid out now: its lines and their glyphs.
    const TextLayout& getLayout() const { return _layout; }

    void draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) override;

private:
    // Lays the text out again and sets the content size; the picture is redrawn at the next draw.
    void relayout();

    RefPtr<Font> _font;
    std::string _text;
    TextLayoutOptions _options;
    Rgba _textColor;
    TextLayout _layout;
    RefPtr<Texture2D> _texture;
    bool _textureStale = true;
};

}  // namespace engine
