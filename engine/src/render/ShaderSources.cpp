/*
 * Holds the GLSL text of one vertex shader and three fragment shaders, which fit together through
 * varyings of the same name.
 */
#include "engine/render/ShaderSources.h"

namespace engine {

// ShaderProgram binds the three attributes by these names, so a rename must be made in both
// places.
const char* const kStandardVertexShader = R"(#ifdef GL_ES
precision highp float;
#endif
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// A white, opaque vertex colour leaves the texel unchanged.
const char* const kTexturedFragmentShader = R"(#ifdef GL_ES
precision highp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
}
)";

const char* const kColorFragmentShader = R"(#ifdef GL_ES
precision highp float;
#endif
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

// A colour exactly at the threshold is discarded too. A discarded pixel writes nothing, the
// stencil included, so it leaves no mark there.
const char* const kAlphaTestFragmentShader = R"(#ifdef GL_ES
precision highp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_fragmentColor;
    if (color.a <= u_alphaThreshold) discard;
    gl_FragColor = color;
}
)";

}  // namespace engine
