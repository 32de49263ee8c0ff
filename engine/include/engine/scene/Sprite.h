#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

// A node showing a picture, or a rectangle of one, at its content size. The anchor is the centre.
// The picture is drawn with the node's tint times its displayed opacity, premultiplied, through
// its blend function ({ONE, ONE_MINUS_SRC_ALPHA} by default, as every texture is premultiplied)
// and the node's program state when one is set.
class Sprite : public Node {
public:
    // An empty sprite: no texture, size (0, 0); it draws nothing until given a picture.
    static Sprite* create();
    // The picture of a file found through the search paths, taken from the texture cache, at
    // the picture's size. Null, with a log line, when the file is missing or cannot be decoded.
    static Sprite* create(const std::string& file);
    // A rectangle of the file's picture, in points measured from the picture's top-left corner.
    static Sprite* create(const std::string& file, const Rect& rectFromTopLeft);
    // The whole texture (a render texture's, an image's); null for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);

    Sprite();
    ~Sprite() override;

    // Set-up of an empty sprite: the centre anchor.
    bool init() override;
    // Set-up with a file's whole picture; false for an empty name or a picture that cannot be loaded.
    virtual bool initWithFile(const std::string& file);
    // Set-up with a rectangle of a texture (from its top-left corner); false for a null texture.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rectFromTopLeft);

    // Shows the whole picture of a file (through the texture cache): the texture rectangle and
    // the content size become the picture's. A file that cannot be loaded leaves the sprite as
    // it is (the cache logs it).
    void setTexture(const std::string& file);
    // Shows the whole texture, as above. Null removes the picture: nothing is drawn, and the
    // rectangle and size stay until setTextureRect changes them.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }

    // The part of the texture shown, in points from its top-left corner; the content size
    // becomes the rectangle's size.
    void setTextureRect(const Rect& rectFromTopLeft);
    const Rect& getTextureRect() const { return _textureRect; }

    // Mirrors the picture top to bottom inside the node's box. Off by default.
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

    // How the picture meets what is under it. The default is BlendFunc::ALPHA_PREMULTIPLIED.
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    // The corners of the picture under `transform`, with their texture coordinates and the tint
    // at `opacity`, premultiplied. `part` picks a piece of the box in fractions of its size from
    // the lower-left corner (the whole box by default); the texture follows the piece.
    Quad makeQuad(const AffineTransform& transform, std::uint8_t opacity, const Rect& part = Rect(0, 0, 1, 1)) const;

    void draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) override;

private:
    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    bool _flippedY = false;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
