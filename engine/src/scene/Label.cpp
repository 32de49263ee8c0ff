/*
 * Lays out text with a loaded font and draws it as one textured quad. Changes to text or layout
 * options run relayout at once, which updates the content size, while the picture is only marked
 * stale and rasterised at the next draw. A series of changes between two frames thus costs several
 * layouts but one rasterisation.
 */
#include "engine/scene/Label.h"

#include <new>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Vertex.h"
#include "render/Premultiply.h"

namespace engine {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions) {
    return createAutoreleased(new (std::nothrow) Label(), [&](Label* label) {
        return label->initWithTTF(text, fontFile, fontSize, dimensions);
    });
}

Label::Label() = default;

Label::~Label() = default;

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions) {
    if (!Node::init()) return false;
    _font.reset(Font::load(fontFile));
    // A label without a font is refused here, since relayout hands the font to the layout code.
    if (!_font) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _text = text;
    _options.fontSize = fontSize;
    // A width of zero or less keeps the line width already in the options.
    if (dimensions.width > 0) _options.maxLineWidth = dimensions.width;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    relayout();
}

void Label::setAlignment(TextAlignment alignment) {
    _options.alignment = alignment;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    _options.maxLineWidth = width;
    relayout();
}

void Label::setLineBreakWithoutSpace(bool enabled) {
    _options.lineBreakWithoutSpace = enabled;
    relayout();
}

// Colour does not alter the layout, so repainting the picture is enough.
void Label::setTextColor(const Rgba& color) {
    _textColor = color;
    _textureStale = true;
}

void Label::relayout() {
    _layout = TextLayout::layout(_font.get(), _text, _options);
    setContentSize(_layout.getSize());
    _textureStale = true;
}

void Label::draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t) {
    if (_textureStale) {
        // Cleared before the attempt: if no picture comes out, the label stays blank until the
        // next change instead of retrying each frame.
        _textureStale = false;
        Image* picture = TextRasterizer::rasterize(_layout, _textColor);
        _texture.reset(picture ? Texture2D::createWithImage(picture) : nullptr);
        if (picture) picture->release();
    }
    if (!_texture) return;
    // The picture covers whole pixels from the text's top-left corner.
    const Size pixels = _texture->getContentSize();
    // Aligns the picture with the top edge. With a content height of 20.5 and a picture 21 pixels
    // high, the quad starts at y = -0.5, so rounding spills out at the bottom.
    const float top = getContentSize().height;
    Quad quad = Quad::fromRect(Rect(0, top - pixels.height, pixels.width, pixels.height),
                               premultipliedColor(getColor(), getDisplayedOpacity()))
                    .transformed(worldTransform);
    renderer->drawQuads(&quad, 1, _texture.get(), BlendFunc::ALPHA_PREMULTIPLIED, getProgramState());
}

}  // namespace engine
