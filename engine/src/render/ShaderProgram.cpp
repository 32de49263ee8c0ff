/*
 * Compiles and links a vertex and a fragment shader into a GL program and records its active
 * uniforms by name, with location and type. Code that sets uniforms finds them through
 * findUniform, while the projection and texture locations are looked up once and kept. _name is
 * set only after a successful link, so a failed attempt leaves the object without a program and
 * the destructor with nothing to delete.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <new>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/ShaderSources.h"

namespace engine {

namespace {

// The compiler's or linker's log of a shader or program object.
std::string infoLog(GLuint object, void (*getParameter)(GLuint, GLenum, GLint*),
                    void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    GLint length = 0;
    // The reported length counts the closing null, which is trimmed below along with trailing
    // newlines.
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) getLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

// Returns 0 on failure, which GL never uses as the name of a shader; the log has been written by
// then.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        logWithPriority(LogPriority::Error, kEngineLogTag, "%s shader does not compile: %s",
                        kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                        infoLog(shader, glGetShaderiv, glGetShaderInfoLog).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram* ShaderProgram::createWithSources(const char* vertexSource, const char* fragmentSource) {
    return createAutoreleased(new (std::nothrow) ShaderProgram(),
                              [=](ShaderProgram* p) { return p->initWithSources(vertexSource, fragmentSource); });
}

bool ShaderProgram::initWithSources(const char* vertexSource, const char* fragmentSource) {
    // An object is linked once: a second call returns false and keeps the first program.
    if (!vertexSource || !fragmentSource || _name != 0) return false;
    if (!GLContext::getInstance()->ensureCurrent()) return false;
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    if (vertex == 0) return false;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (fragment == 0) {
        // The vertex shader has already compiled, so it must be freed on this way out.
        glDeleteShader(vertex);
        return false;
    }

    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect only at link time, so they are bound before glLinkProgram. Fixed
    // numbers let the same vertex setup serve each program built here.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glLinkProgram(program);
    // The program keeps the compiled code; the shader objects are no longer needed.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        logWithPriority(LogPriority::Error, kEngineLogTag, "shader program does not link: %s",
                        infoLog(program, glGetProgramiv, glGetProgramInfoLog).c_str());
        glDeleteProgram(program);
        return false;
    }

    _name = program;
    GLint count = 0, longest = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // Never empty, even when the program has no active uniform and the longest name is 0.
    std::vector<char> buffer(static_cast<std::size_t>(longest > 0 ? longest : 1) + 1);
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), static_cast<GLsizei>(buffer.size()), &length, &size, &type,
                           buffer.data());
        std::string name(buffer.data(), static_cast<std::size_t>(length));
        // Arrays are reported as "name[0]"; callers set them by their plain name.
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "[0]") == 0) name.resize(name.size() - 3);
        // An array reported as "u_list[0]" is stored as "u_list", and GL gives the location of its
        // first element for that plain name.
        _uniforms[name] = Uniform{glGetUniformLocation(program, name.c_str()), type};
    }
    // A program lacking one of these uniforms, such as one that samples no texture, leaves that
    // location at its initial value.
    if (const Uniform* u = findUniform(kProjectionUniform)) _projectionLocation = u->location;
    if (const Uniform* u = findUniform(kTextureUniform)) _textureLocation = u->location;
    return true;
}

ShaderProgram::~ShaderProgram() {
    // Deleting needs a current context; without one the GL call is skipped.
    if (_name != 0 && GLContext::getInstance()->ensureCurrent()) glDeleteProgram(_name);
}

// The pointer leads into this program's own map, so it must not outlive the program.
const ShaderProgram::Uniform* ShaderProgram::findUniform(const std::string& name) const {
    auto found = _uniforms.find(name);
    return found == _uniforms.end() ? nullptr : &found->second;
}

}  // namespace engine
