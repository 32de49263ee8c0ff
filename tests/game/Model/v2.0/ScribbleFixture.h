#pragma once

#include <functional>
#include <memory>

#include "Model/v2.0/Scribble.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/DrawingFixture.h"
#include "support/Pixels.h"

namespace testsupport {

// The base of the painting kit's tests: a drawing fixture (a GL context, a picture folder on
// the search paths) with small canvases painted through real GL and read back.
class ScribbleFixture : public DrawingFixture {
protected:
    // A canvas pixel that holds paint.
    static bool isPainted(const engine::Rgba& pixel) { return pixel.a != 0; }
    // How many pixels of a canvas image hold paint.
    static int paintedPixels(const engine::Image& shot) { return countPixels(shot, isPainted); }

    // Colours in 0..1 from 8-bit channels, as a scene passes a colour read from a picture.
    static engine::RgbaF toFloats(const engine::Rgba& c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }

    // A picture of one colour (premultiplied) as a sprite, 4 x 4 by default: the brush size.
    static engine::Sprite* flatSprite(const engine::Rgba& color, int width = 4, int height = 4) {
        return pictureSprite(width, height, [color](int, int) { return color; });
    }

    // A width x height canvas, cleared to `fill` (premultiplied), its lower-left corner at the
    // world point `corner`.
    static engine::RenderTexture* canvasAt(int width, int height, const engine::Vec2& corner = {},
                                           const engine::Rgba& fill = {0, 0, 0, 0}) {
        engine::RenderTexture* canvas = engine::RenderTexture::create(width, height);
        canvas->setPosition(corner + engine::Vec2(width / 2.0f, height / 2.0f));
        canvas->clear(fill.r / 255.0f, fill.g / 255.0f, fill.b / 255.0f, fill.a / 255.0f);
        return canvas;
    }

    // The world point of a canvas point (x to the right, y up from its lower-left corner).
    static engine::Vec2 worldOf(const engine::RenderTexture* canvas, const engine::Vec2& canvasPoint) {
        return canvas->getSprite()->convertToWorldSpace(canvasPoint);
    }

    // What the canvas holds, upright, premultiplied.
    static engine::RefPtr<engine::Image> read(const engine::RenderTexture* canvas) { return adopt(canvas->newImage()); }

    // A painter of type P on `brush` with its program loaded and, when `paint` is set, the Paint
    // type chosen last, so that its output replaces the canvas pixel.
    template <typename P>
    static std::unique_ptr<P> painter(engine::Sprite* brush, bool paint = true) {
        auto made = std::make_unique<P>(brush);
        made->setBrushShader();
        if (paint) made->setBrushType(Scribble::BrushType::Paint);
        return made;
    }
};

}  // namespace testsupport
