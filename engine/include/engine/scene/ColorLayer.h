#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour: the colour's red, green and blue become the node's tint and
// its alpha the node's opacity, so opacity actions (FadeTo, FadeIn, FadeOut) fade it.
class ColorLayer : public Layer {
public:
    // A window-sized layer of that colour, or null when set-up fails.
    static ColorLayer* create(const Rgba& color);

    // Set-up: the layer's own (window size at (0, 0)), then the colour.
    virtual bool initWithColor(const Rgba& color);

    void draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) override;
};

}  // namespace engine
