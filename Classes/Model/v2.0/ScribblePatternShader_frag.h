#pragma once

// The brush program of the pattern painter (ScribblePattern), compiled against the engine's
// standard vertex shader. A brush texel more opaque than `f_alpha_value_brush` paints only where
// the pattern picture under it has the chosen colour `v_pattern_color` (red, green and blue each
// within one 8-bit step; alpha is not compared) and is not fully transparent. It paints the
// target picture's pixel there (`v_taret_type_color` 0) or the plain colour `v_color_target`
// (1); the brush gives only its shape.
//
// Uniforms: `s_texture_brush`, `v_texSize_brush`, `f_alpha_value_brush`, `s_texture_target`,
// `v_texSize_target`, `v_texCoord_target` (the brush's top-left corner in the pattern's pixels,
// y downwards), `s_texture_pattern`, `v_texSize_pattern`, `v_pattern_color`, `v_color_target`,
// `v_taret_type_color` (int).
extern const char* const ScribblePatternShader_frag;
