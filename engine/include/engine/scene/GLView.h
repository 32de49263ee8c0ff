#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Image;
class MainTarget;

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    // The whole design area shows, scaled by min(frame / design) and centred.
    ShowAll,
};

// The window the game draws into: its title, its frame (the screen, in pixels) and the design
// resolution that the game's world points are laid out in. The window size in points is the
// design size. Headless, the frame is the main target: an offscreen RGBA8 picture with an 8-bit
// stencil, which screenshots read back.
class GLView : public Ref {
public:
    // The frame size a platform that configures none gets: a common phone screen.
    static constexpr Size kStandardFrameSize{720.0f, 1280.0f};

    // A view titled `title` whose frame has the platform's default frame size.
    static GLView* create(const std::string& title);
    // A view with an explicit frame size in pixels.
    static GLView* createWithFrameSize(const std::string& title, const Size& frameSizeInPixels);

    // The frame size that `create` gives, as the platform configures it. The default is kStandardFrameSize.
    static void setDefaultFrameSize(const Size& frameSizeInPixels);
    static Size getDefaultFrameSize();

    const std::string& getTitle() const { return _title; }

    // The screen in pixels.
    const Size& getFrameSize() const { return _frameSize; }
    // Changes the screen size; the design resolution is fitted again.
    void setFrameSize(const Size& frameSizeInPixels);

    // Lays the world out in width x height points, fitted into the frame by the policy. Until it
    // is called the design size equals the frame size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // Pixels per point along each axis.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Where the design area lands in the frame, in pixels from the lower-left corner.
    const Rect& getViewport() const { return _viewport; }

    // A pixel of the frame (origin top-left, y down) as a world point (origin lower-left, y up).
    Vec2 convertPixelToWorld(const Vec2& pixel) const;

    // The frame's target, frame size in pixels, drawing through the design viewport. Made on
    // first use, so views that never draw cost nothing; null without a GL context.
    MainTarget* getMainTarget();
    // The frame as last drawn, as a new upright RGBA image (32 bits, premultiplied); the caller
    // owns it. Null without a GL context.
    Image* newFrameImage();
    // Writes the frame as a picture, PNG or JPEG by the extension, alpha dropped. False when it
    // cannot be read back or written (see Image::saveToFile).
    bool saveFrameToFile(const std::string& path);

    ~GLView() override;

protected:
    GLView(const std::string& title, const Size& frameSizeInPixels);

private:
    void fit();

    std::string _title;
    Size _frameSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::ShowAll;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Rect _viewport;
    RefPtr<MainTarget> _mainTarget;
};

}  // namespace engine
