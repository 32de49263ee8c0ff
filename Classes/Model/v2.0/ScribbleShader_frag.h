#pragma once

// The brush program of the plain painter (Scribble), compiled against the engine's standard
// vertex shader. Every brush texel that is more opaque than `f_alpha_value_brush` copies the
// target picture's pixel under it; target pixels less opaque than `f_alpha_value_target` are
// skipped. Solid (`v_solid_brush` not 0) copies the pixel as it is; otherwise each channel is
// weighted by the brush's red, and alpha also by `v_solid_rate`.
//
// Uniforms: `s_texture_brush`, `v_texSize_brush`, `f_alpha_value_brush`, `s_texture_target`,
// `v_texSize_target`, `v_texCoord_target` (the brush's top-left corner in the target's pixels,
// y downwards), `f_alpha_value_target`, `v_solid_brush` (int), `v_solid_rate`.
extern const char* const ScribbleShader_frag;
