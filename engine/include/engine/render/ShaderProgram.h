#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// A linked GLSL ES 1.00 program. Vertex inputs sit at fixed locations so that every
// program draws from the same vertex layout: `a_position`, `a_texCoord`, `a_color`.
class ShaderProgram : public Ref {
public:
    static constexpr unsigned kPositionAttribute = 0;
    static constexpr unsigned kTexCoordAttribute = 1;
    static constexpr unsigned kColorAttribute = 2;

    // A uniform the linked program declares (and uses: the compiler drops unused ones).
    struct Uniform {
        int location = -1;
        unsigned type = 0;  // the GL type, such as GL_FLOAT_VEC2 or GL_SAMPLER_2D
    };

    // Compiles and links the two sources; autoreleased. Null when compiling or linking
    // fails, with the compiler's log written to the engine log. The GL error flag is left
    // as it is, so the caller can read it with glGetError.
    static ShaderProgram* createWithSources(const char* vertexSource, const char* fragmentSource);

    // The set-up step of createWithSources, for an object made with new.
    bool initWithSources(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram() override;

    // The GL program name; 0 before a successful init.
    unsigned getName() const { return _name; }
    // The uniform of that exact name, or null when the program does not declare it.
    const Uniform* findUniform(const std::string& name) const;
    // -1 when the program has no such uniform.
    int getProjectionLocation() const { return _projectionLocation; }
    int getTextureLocation() const { return _textureLocation; }

private:
    unsigned _name = 0;
    int _projectionLocation = -1;
    int _textureLocation = -1;
    std::map<std::string, Uniform> _uniforms;
};

}  // namespace engine
