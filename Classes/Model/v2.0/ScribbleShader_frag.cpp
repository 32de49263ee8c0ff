/*
 * Holds the fragment program that copies the target picture through the brush's shape, either
 * unchanged or weighted by the brush's red channel.
 */
#include "Model/v2.0/ScribbleShader_frag.h"

// At a threshold of 0 a fully transparent brush texel is dropped, but a fully transparent target
// pixel passes, because the tests are <= and <. Not solid, with brush red 0.5 and rate 0.5, target
// (0.8, 0.4, 0.2, 1.0) becomes (0.4, 0.2, 0.1, 0.25) before the vertex colour.
const char* const ScribbleShader_frag = R"(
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
uniform float f_alpha_value_target;

uniform int v_solid_brush;
uniform float v_solid_rate;

void main() {
    vec4 brush = texture2D(s_texture_brush, v_texCoord);
    if (brush.a <= f_alpha_value_brush) {
        discard;
    }
    // The target's pixel under this fragment: the brush's corner plus the fragment's place in it.
    vec2 targetCoord = (v_texCoord_target + v_texCoord * v_texSize_brush) / v_texSize_target;
    vec4 target = texture2D(s_texture_target, targetCoord);
    if (target.a < f_alpha_value_target) {
        discard;
    }
    if (v_solid_brush != 0) {
        gl_FragColor = v_fragmentColor * target;
    } else {
        gl_FragColor = v_fragmentColor * vec4(target.rgb * brush.r, target.a * brush.r * v_solid_rate);
    }
}
)";
