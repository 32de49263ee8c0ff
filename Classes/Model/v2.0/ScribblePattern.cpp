/*
 * Adds a pattern picture to the base painter and tells the brush program, through uniforms, which
 * pattern colour takes paint and whether a picture or a plain colour is painted. The uniforms live
 * in the brush's program state, so setBrushShader must run before the setters here can have their
 * full effect.
 */
#include "Model/v2.0/ScribblePattern.h"

#include "Model/v2.0/ScribblePatternShader_frag.h"
#include "engine/math/Vec4.h"
#include "engine/render/ProgramState.h"

namespace {

// What `v_taret_type_color` says the painter paints.
constexpr int kTargetIsPicture = 0;
constexpr int kTargetIsColor = 1;

engine::Vec4 toVec4(const engine::RgbaF& color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

ScribblePattern::ScribblePattern(engine::Sprite* brush) : Scribble(brush) {}

ScribblePattern::~ScribblePattern() = default;

void ScribblePattern::setBrushShader() { applyBrushShader(ScribblePatternShader_frag); }

void ScribblePattern::setTarget(engine::Sprite* target) {
    Scribble::setTarget(target);
    // Set on each call, so that a picture target takes over again after a plain colour.
    if (engine::ProgramState* state = brushState()) state->setUniformInt("v_taret_type_color", kTargetIsPicture);
}

void ScribblePattern::setTarget(const engine::RgbaF& color) {
    if (engine::ProgramState* state = brushState()) {
        state->setUniformVec4("v_color_target", toVec4(color));
        state->setUniformInt("v_taret_type_color", kTargetIsColor);
    }
}

// Gives the pattern instead of the painted picture, which puts the dabs in the pattern's pixel
// grid.
engine::Sprite* ScribblePattern::getTarget() const { return _pattern.get(); }

void ScribblePattern::setPattern(engine::Sprite* pattern) {
    // Textures are compared, not sprites: a second sprite showing the same texture is dropped,
    // along with its position.
    if (_pattern && pattern && _pattern->getTexture() == pattern->getTexture()) return;
    _pattern.reset(pattern);
    setPatternTexture(pattern);
}

void ScribblePattern::setPatternTexture(engine::Sprite* pattern) {
    setPictureUniforms("s_texture_pattern", "v_texSize_pattern", pattern);
}

void ScribblePattern::setPatternColor(const engine::RgbaF& color) {
    if (engine::ProgramState* state = brushState()) state->setUniformVec4("v_pattern_color", toVec4(color));
}
