/*
 * Remembers uniform values for one shader program and sends them to GL when apply runs. The
 * setters only store, and a name the program has no uniform for is dropped. apply picks the GL
 * call from the type the program reports, not from the setter used, which is why the numeric
 * setters fill both a float and an integer form.
 */
#include "engine/render/ProgramState.h"

#include <GLES2/gl2.h>

#include <new>

namespace engine {

ProgramState* ProgramState::create(ShaderProgram* program) {
    if (!program) return nullptr;
    return createAutoreleased(new (std::nothrow) ProgramState(program));
}

ProgramState::Value* ProgramState::slotFor(const std::string& name) {
    if (!_program->findUniform(name)) return nullptr;
    return &_values[name];
}

void ProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    Value* value = slotFor(name);
    if (!value) return;
    // Unit 0 means none given yet, so a name gets its unit once and keeps it when its texture is
    // changed.
    if (value->unit == 0) value->unit = _nextTextureUnit++;
    value->texture.reset(texture);
}

void ProgramState::setUniformVec2(const std::string& name, const Vec2& v) {
    if (Value* value = slotFor(name)) {
        value->numbers[0] = v.x;
        value->numbers[1] = v.y;
        // The integer form cuts the fraction off: 2.9 reaches an int or bool uniform as 2.
        value->integer = static_cast<int>(v.x);
    }
}

void ProgramState::setUniformVec4(const std::string& name, const Vec4& v) {
    if (Value* value = slotFor(name)) {
        value->numbers[0] = v.x;
        value->numbers[1] = v.y;
        value->numbers[2] = v.z;
        value->numbers[3] = v.w;
        value->integer = static_cast<int>(v.x);
    }
}

void ProgramState::setUniformFloat(const std::string& name, float v) {
    if (Value* value = slotFor(name)) {
        value->numbers[0] = v;
        value->integer = static_cast<int>(v);
    }
}

void ProgramState::setUniformInt(const std::string& name, int v) {
    if (Value* value = slotFor(name)) {
        value->numbers[0] = static_cast<float>(v);
        value->integer = v;
    }
}

int ProgramState::getTextureUnit(const std::string& name) const {
    auto found = _values.find(name);
    // 0 stands both for a name never set and for one set without a texture.
    return found == _values.end() ? 0 : found->second.unit;
}

// glUniform calls act on the program in use, so this state's program must be current before this
// is called.
void ProgramState::apply() const {
    for (const auto& [name, value] : _values) {
        const ShaderProgram::Uniform* uniform = _program->findUniform(name);
        if (!uniform) continue;
        const float* n = value.numbers;
        switch (uniform->type) {
            case GL_FLOAT: glUniform1f(uniform->location, n[0]); break;
            case GL_FLOAT_VEC2: glUniform2f(uniform->location, n[0], n[1]); break;
            case GL_FLOAT_VEC3: glUniform3f(uniform->location, n[0], n[1], n[2]); break;
            case GL_FLOAT_VEC4: glUniform4f(uniform->location, n[0], n[1], n[2], n[3]); break;
            case GL_INT:
            case GL_BOOL: glUniform1i(uniform->location, value.integer); break;
            case GL_SAMPLER_2D:
                if (value.unit == 0) break;  // an int or float set on a sampler: nothing to bind
                glActiveTexture(GL_TEXTURE0 + value.unit);
                glBindTexture(GL_TEXTURE_2D, value.texture ? value.texture->getName() : 0);
                glUniform1i(uniform->location, value.unit);
                break;
            default: break;
        }
    }
    // Texture calls elsewhere that do not pick a unit expect unit 0 to be the active one.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
