#pragma once

#include "Model/v2.0/Scribble.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/scene/Sprite.h"

// The pattern painter: paints only where a pattern picture has one chosen colour, so that each
// region of a region map takes paint on its own. What it paints there is a target picture or a
// plain colour; the brush gives only its shape. Dabs are placed in the pattern's pixel grid, and
// the target picture is read in that grid too.
class ScribblePattern : public Scribble {
public:
    // A painter stamping `brush` (retained); no pattern, no target, no program yet.
    explicit ScribblePattern(engine::Sprite* brush);
    ~ScribblePattern() override;

    // As the plain painter's, with the pattern program.
    void setBrushShader() override;
    // Paints the picture of `target` from now on, also when its texture is already the target.
    void setTarget(engine::Sprite* target) override;
    // Paints a plain colour (0 to 1, premultiplied) from now on; the target picture stays kept.
    void setTarget(const engine::RgbaF& color);
    // The reference sprite of the dabs: the pattern.
    engine::Sprite* getTarget() const override;

    // The region map, retained. Nothing changes when the current pattern already shows the new
    // sprite's texture, wherever the new sprite stands.
    void setPattern(engine::Sprite* pattern);
    // Hands the sprite's texture and size to the program as the pattern; null does nothing.
    void setPatternTexture(engine::Sprite* pattern);
    // The region that takes paint: pattern pixels of this colour (0 to 1, as the pattern stores
    // it: premultiplied), each of red, green and blue within one 8-bit step.
    void setPatternColor(const engine::RgbaF& color);

private:
    engine::RefPtr<engine::Sprite> _pattern;
};
