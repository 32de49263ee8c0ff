#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec4.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A program together with the uniform values a node draws it with. Values are set by
// name and uploaded at draw time; a name the program does not declare is silently
// ignored. Each texture uniform gets its own texture unit, 1 upwards in the order the
// names are first set, so none collides with the drawn picture's own texture on unit 0.
class ProgramState : public Ref {
public:
    // A state with no values set, holding the program; autoreleased. Null for a null program.
    static ProgramState* create(ShaderProgram* program);

    ShaderProgram* getProgram() const { return _program.get(); }

    // The state holds the texture until the uniform is set again or the state goes.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);

    // The unit a texture uniform was given, or 0 when the name holds no texture.
    int getTextureUnit(const std::string& name) const;
    // Uploads every value to the program, which the caller has put in use, and binds the
    // textures to their units. Values go in the type the program declares, so an int set
    // on a float uniform (or the other way round) still arrives.
    void apply() const;

private:
    struct Value {
        float numbers[4] = {0, 0, 0, 0};
        int integer = 0;
        RefPtr<Texture2D> texture;
        int unit = 0;
    };

    explicit ProgramState(ShaderProgram* program) : _program(program) {}
    // The stored value for a declared uniform, or null for a name the program lacks.
    Value* slotFor(const std::string& name);

    RefPtr<ShaderProgram> _program;
    std::map<std::string, Value> _values;
    int _nextTextureUnit = 1;
};

}  // namespace engine
