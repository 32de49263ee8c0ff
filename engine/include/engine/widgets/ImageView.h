#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A widget showing one picture at its size, drawn before all its children (a list tile, a frame
// under the pictures inside it). Touch is off.
class ImageView : public Widget {
public:
    // An image view with no picture: content size (0, 0). Null when `init` fails.
    static ImageView* create();
    // An image view of that picture; an empty name or a file that is not there gives no picture
    // (nothing is reported). Null when `init` fails.
    static ImageView* create(const std::string& file, TextureSource source = TextureSource::Local);

    ImageView();
    ~ImageView() override;

    // Set-up without a picture.
    bool init() override;
    // Set-up with a picture; true unless the widget's own set-up fails.
    virtual bool init(const std::string& file, TextureSource source);

    // Replaces the picture; the content size becomes the new picture's ((0, 0) without one).
    void setImage(const std::string& file, TextureSource source = TextureSource::Local);
    Sprite* getImage() const { return _image.get(); }

protected:
    void drawImages(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) override;

private:
    RefPtr<Sprite> _image;
};

}  // namespace engine
