#pragma once

// The OpenGL ES 2.0 interface the engine draws with, for game code that names GL constants (the
// factors of a BlendFunc) or reads the GL error flag after its own GL work. Game code reaches GL
// through this header only, so it follows the engine wherever the engine finds GL.
#include <GLES2/gl2.h>
