#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A button drawn with pictures: its normal picture, a selected one shown while it is held, and
// a disabled one shown while it is disabled. A missing picture falls back to the normal one. The
// button's box is the normal picture's size, and the pictures are drawn before all its children,
// whatever their z. Touch is on; it swallows the touches it claims.
class ImageButton : public Widget {
public:
    // A button with no pictures: content size (0, 0). Null when `init` fails.
    static ImageButton* create();
    // A button with those pictures; an empty name means no picture, and so does a file that is
    // not there (nothing is reported). Null when `init` fails.
    static ImageButton* create(const std::string& normal, const std::string& selected = "",
                               const std::string& disabled = "", TextureSource source = TextureSource::Local);

    ImageButton();
    ~ImageButton() override;

    // Set-up without pictures.
    bool init() override;
    // Set-up with the three pictures; true unless the widget's own set-up fails.
    virtual bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
                      TextureSource source);

    // Replaces the normal picture; the content size becomes the new picture's ((0, 0) without one).
    void setNormalImage(const std::string& file, TextureSource source = TextureSource::Local);
    // Replaces the picture shown while the button is held.
    void setSelectedImage(const std::string& file, TextureSource source = TextureSource::Local);
    // Replaces the picture shown while the button is disabled.
    void setDisabledImage(const std::string& file, TextureSource source = TextureSource::Local);

    // The picture drawn now: the normal, selected or disabled one.
    Sprite* getShownImage() const;

protected:
    void drawImages(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) override;

private:
    RefPtr<Sprite> _normalImage;
    RefPtr<Sprite> _selectedImage;
    RefPtr<Sprite> _disabledImage;
};

}  // namespace engine
