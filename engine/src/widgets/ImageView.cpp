/*
 * Shows a single picture as a widget: init makes an empty sprite that the view holds itself,
 * setImage loads a file into it, and drawImages draws it centred.
 */
#include "engine/widgets/ImageView.h"

#include <new>

#include "engine/scene/Sprite.h"

namespace engine {

ImageView* ImageView::create() {
    return createAutoreleased(new (std::nothrow) ImageView(), [](ImageView* view) { return view->init(); });
}

ImageView* ImageView::create(const std::string& file, TextureSource source) {
    return createAutoreleased(new (std::nothrow) ImageView(),
                              [&](ImageView* view) { return view->init(file, source); });
}

ImageView::ImageView() = default;

ImageView::~ImageView() = default;

bool ImageView::init() {
    if (!Widget::init()) return false;
    _image = Sprite::create();
    return _image != nullptr;
}

bool ImageView::init(const std::string& file, TextureSource source) {
    // The sprite has to exist before setImage loads into it.
    if (!ImageView::init()) return false;
    setImage(file, source);
    return true;
}

void ImageView::setImage(const std::string& file, TextureSource source) {
    loadImage(_image.get(), file, source);
    // Read after the load, so the view takes the new picture's size and loses a size set earlier.
    setContentSize(_image->getContentSize());
}

void ImageView::drawImages(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) {
    drawCentred(_image.get(), renderer, worldTransform, flags);
}

}  // namespace engine
