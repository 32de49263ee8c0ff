/*
 * Holds the fragment program that uses the brush as a stencil, keeps the fragments lying on the
 * chosen pattern colour, and fills them from the target picture or a plain colour.
 */
#include "Model/v2.0/ScribblePatternShader_frag.h"

// With the brush's corner at (100, 40) and a 32 by 32 brush, texture coordinate (0.5, 0.25) is
// pattern pixel (116, 48). For a chosen red of 100, stored values 99 to 101 match and 102 does
// not, so region colours need a channel at least two steps apart. The alpha test keeps transparent
// pixels, stored as zeros, from matching a black region.
const char* const ScribblePatternShader_frag = R"(
#ifdef GL_ES
precision highp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D s_texture_brush;
uniform vec2 v_texSize_brush;
uniform float f_alpha_value_brush;

uniform sampler2D s_texture_target;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target;

uniform sampler2D s_texture_pattern;
uniform vec2 v_texSize_pattern;
uniform vec4 v_pattern_color;

uniform vec4 v_color_target;
uniform int v_taret_type_color;

// One 8-bit step, and a margin far below the next one, so that a pixel one step off still
// matches after the float rounding of real pixels.
const float kColorTolerance = 1.0 / 255.0 + 0.0001;

void main() {
    vec4 brush = texture2D(s_texture_brush, v_texCoord);
    if (brush.a <= f_alpha_value_brush) {
        discard;
    }
    // The pixel under this fragment, in the pattern's grid: the brush's corner plus the
    // fragment's place in it.
    vec2 pixel = v_texCoord_target + v_texCoord * v_texSize_brush;
    vec4 pattern = texture2D(s_texture_pattern, pixel / v_texSize_pattern);
    if (any(greaterThan(abs(pattern.rgb - v_pattern_color.rgb), vec3(kColorTolerance)))) {
        discard;
    }
    if (pattern.a == 0.0) {
        discard;
    }
    vec4 color = v_color_target;
    if (v_taret_type_color == 0) {
        color = texture2D(s_texture_target, pixel / v_texSize_target);
    }
    gl_FragColor = color * v_fragmentColor;
}
)";
