/*
 * Maps a design area onto a frame in pixels and owns the render target for that frame. Changing
 * either size runs fit, which derives the scale and viewport that convertPixelToWorld and
 * getMainTarget then use. The target is made on first demand and dropped when the frame size
 * changes.
 */
#include "engine/scene/GLView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/MainTarget.h"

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

// Affects views created later; existing ones keep their frame size.
void GLView::setDefaultFrameSize(const Size& frameSizeInPixels) { defaultFrameSize() = frameSizeInPixels; }

Size GLView::getDefaultFrameSize() { return defaultFrameSize(); }

// The design size starts equal to the frame, which gives scale 1 until one of them changes.
GLView::GLView(const std::string& title, const Size& frameSizeInPixels)
    : _title(title), _frameSize(frameSizeInPixels), _designSize(frameSizeInPixels) {
    fit();
}

GLView::~GLView() = default;

void GLView::setFrameSize(const Size& frameSizeInPixels) {
    _frameSize = frameSizeInPixels;
    // The next frame makes a target of the new size.
    _mainTarget.reset();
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
    // A view built with an empty frame has an empty design size too, and the division below would
    // have no meaning.
    if (_designSize.width <= 0.0f || _designSize.height <= 0.0f) {
        _scaleX = _scaleY = 1.0f;
        _viewport = Rect(Vec2::ZERO, _frameSize);
        return;
    }
    // ShowAll: one scale for both axes, the design area centred in the frame.
    float scale = std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
    // A 400x200 design in an 800x600 frame allows scales 2 and 3; the smaller wins, so 800x400 is
    // shown with its origin at (0, 100).
    _scaleX = _scaleY = scale;
    Size shown = _designSize * scale;
    _viewport = Rect((_frameSize.width - shown.width) / 2.0f, (_frameSize.height - shown.height) / 2.0f, shown.width,
                     shown.height);
}

// Pixels count down from the top, world units up from the bottom. In an 800x600 frame showing a
// 400x200 design, pixel (400, 300) becomes (200, 100), the design's centre.
Vec2 GLView::convertPixelToWorld(const Vec2& pixel) const {
    float fromBottom = _frameSize.height - pixel.y;
    return {(pixel.x - _viewport.origin.x) / _scaleX, (fromBottom - _viewport.origin.y) / _scaleY};
}

MainTarget* GLView::getMainTarget() {
    if (!_mainTarget) {
        _mainTarget.reset(MainTarget::create(static_cast<int>(std::lround(_frameSize.width)),
                                             static_cast<int>(std::lround(_frameSize.height))));
    }
    // Applied on each call, so a new design resolution also reaches a target that already exists.
    if (_mainTarget) _mainTarget->setViewport(_viewport);
    return _mainTarget.get();
}

// The caller owns the returned image and must release it, as saveFrameToFile does; null means
// there was no target or no image.
Image* GLView::newFrameImage() {
    MainTarget* target = getMainTarget();
    return target ? target->newImage() : nullptr;
}

bool GLView::saveFrameToFile(const std::string& path) {
    Image* frame = newFrameImage();
    if (!frame) return false;
    bool saved = frame->saveToFile(path, true);
    frame->release();
    return saved;
}

}  // namespace engine
