/*
 * Shows one of three sprites depending on the button's state. init makes all three before a setter
 * loads a picture into any of them, and drawImages asks getShownImage for the right one at each
 * draw. The sprites are held as members and not added as children here, so the button draws them
 * itself.
 */
#include "engine/widgets/ImageButton.h"

#include <new>

#include "engine/scene/Sprite.h"

namespace engine {

ImageButton* ImageButton::create() {
    return createAutoreleased(new (std::nothrow) ImageButton(), [](ImageButton* button) { return button->init(); });
}

ImageButton* ImageButton::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 TextureSource source) {
    return createAutoreleased(new (std::nothrow) ImageButton(), [&](ImageButton* button) {
        return button->init(normal, selected, disabled, source);
    });
}

ImageButton::ImageButton() = default;

ImageButton::~ImageButton() = default;

bool ImageButton::init() {
    if (!Widget::init()) return false;
    // The sprites start without a texture, which is how getShownImage tells that no picture was
    // loaded for a state.
    _normalImage = Sprite::create();
    _selectedImage = Sprite::create();
    _disabledImage = Sprite::create();
    if (!_normalImage || !_selectedImage || !_disabledImage) return false;
    setTouchEnabled(true);
    return true;
}

bool ImageButton::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                       TextureSource source) {
    if (!ImageButton::init()) return false;
    setNormalImage(normal, source);
    setSelectedImage(selected, source);
    setDisabledImage(disabled, source);
    return true;
}

void ImageButton::setNormalImage(const std::string& file, TextureSource source) {
    loadImage(_normalImage.get(), file, source);
    // Only the normal picture sets the button's size: with 80 x 30 here, a selected picture of 100
    // x 40 leaves the button at 80 x 30.
    setContentSize(_normalImage->getContentSize());
}

void ImageButton::setSelectedImage(const std::string& file, TextureSource source) {
    loadImage(_selectedImage.get(), file, source);
}

void ImageButton::setDisabledImage(const std::string& file, TextureSource source) {
    loadImage(_disabledImage.get(), file, source);
}

Sprite* ImageButton::getShownImage() const {
    // Without a picture of its own, a disabled or held button keeps showing its normal one.
    if (!isEnabled()) return _disabledImage->getTexture() ? _disabledImage.get() : _normalImage.get();
    // The disabled state was dealt with first, so a button disabled while held does not show its
    // selected picture.
    if (isHighlighted() && _selectedImage->getTexture()) return _selectedImage.get();
    return _normalImage.get();
}

void ImageButton::drawImages(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) {
    drawCentred(getShownImage(), renderer, worldTransform, flags);
}

}  // namespace engine
