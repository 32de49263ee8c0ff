#pragma once

namespace engine {

// The sprites' own vertex shader: position, texture coordinate and colour, with no
// model-view matrix. Vertices arrive already transformed into world (or render-texture)
// space on the CPU; the shader applies the projection `u_projection` only. It passes on
// `varying vec4 v_fragmentColor` (the vertex colour: tint x opacity, premultiplied) and
// `varying vec2 v_texCoord` (0..1 across the texture, y downwards from the picture's top).
// Game fragment shaders are compiled against this text.
extern const char* const kStandardVertexShader;

// Texture `u_texture` (unit 0) times the vertex colour: every sprite, label and particle.
extern const char* const kTexturedFragmentShader;
// The vertex colour alone: colour layers and plain shapes.
extern const char* const kColorFragmentShader;
// Texture times colour, discarding fragments whose alpha is not above `u_alphaThreshold`:
// marks a clipping stencil with only the visible part of its pictures.
extern const char* const kAlphaTestFragmentShader;

// Names the engine's own programs declare.
inline constexpr const char* kProjectionUniform = "u_projection";
inline constexpr const char* kTextureUniform = "u_texture";
inline constexpr const char* kAlphaThresholdUniform = "u_alphaThreshold";

}  // namespace engine
