#include "engine/scene/GLView.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"

namespace engine {

namespace {

Size& defaultFrameSize() {
    static Size size = GLView::kStandardFrameSize;
    return size;
}

}  // namespace

GLView* GLView::create(const std::string& title) { return createWithFrameSize(title, defaultFrameSize()); }

GLView* GLView::createWithFrameSize(const std::string& title, const Size& frameSizeInPixels) {
    return createAutoreleased(new (std::nothrow) GLView(title, frameSizeInPixels));
}

void GLView::setDefaultFrameSize(const Size& frameSizeInPixels) { defaultFrameSize() = frameSizeInPixels; }

Size GLView::getDefaultFrameSize() { return defaultFrameSize(); }

GLView::GLView(const std::string& title, const Size& frameSizeInPixels)
    : _title(title), _frameSize(frameSizeInPixels), _designSize(frameSizeInPixels) {
    fit();
}

void GLView::setFrameSize(const Size& frameSizeInPixels) {
    _frameSize = frameSizeInPixels;
    fit();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    ENGINE_ASSERT(width > 0.0f && height > 0.0f, "Design resolution must not be empty");
    if (width <= 0.0f || height <= 0.0f) return;
    _designSize = Size(width, height);
    _policy = policy;
    fit();
}

void GLView::fit() {
    if (_designSize.width <= 0.0f || _designSize.height <= 0.0f) {
        _scaleX = _scaleY = 1.0f;
        _viewport = Rect(Vec2::ZERO, _frameSize);
        return;
    }
    // ShowAll: one scale for both axes, the design area centred in the frame.
    float scale = std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
    _scaleX = _scaleY = scale;
    Size shown = _designSize * scale;
    _viewport = Rect((_frameSize.width - shown.width) / 2.0f, (_frameSize.height - shown.height) / 2.0f, shown.width,
                     shown.height);
}

Vec2 GLView::convertPixelToWorld(const Vec2& pixel) const {
    float fromBottom = _frameSize.height - pixel.y;
    return {(pixel.x - _viewport.origin.x) / _scaleX, (fromBottom - _viewport.origin.y) / _scaleY};
}

}  // namespace engine
