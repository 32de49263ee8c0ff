#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Node;
class ProgramState;
class RenderTexture;
class ShaderProgram;
class Texture2D;
}  // namespace engine

// The painter: stamps its brush sprite into a canvas render texture, dab after dab, through a
// brush program of its own that copies a target picture through the brush's shape. A plain
// object owned by one canvas node (ScribbleNode), which makes it, calls setBrushShader and then
// setBrushType before the first dab.
//
// Every picture the program samples is read in the pixel grid of the reference sprite
// (getTarget), a sprite centred on its position in canvas coordinates: a target of the canvas's
// size at the canvas's centre lines up with the canvas pixel for pixel.
class Scribble {
public:
    enum class BrushType : int { Paint = 0, Erase = 1 };

    // The program cache's key for the newest brush program, of either painter.
    static constexpr const char* kShaderCacheKey = "kScribbleShaderName";

    // A painter stamping `brush` (retained). Brush type Paint, no target, and no program yet:
    // call setBrushShader next.
    explicit Scribble(engine::Sprite* brush);
    virtual ~Scribble();
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;

    // Compiles a fresh brush program, gives it to the brush and its children, and starts its
    // values over: both alpha tests 0, solid at rate 1 (which clears what it dabs: set a brush
    // type afterwards) and the brush's texture. A program that does not compile changes nothing.
    virtual void setBrushShader();
    // Paint: the program's output replaces the canvas pixel ({GL_ONE, GL_ZERO}). Erase: the
    // canvas pixel becomes transparent ({GL_ZERO, GL_ZERO}). Another value keeps the blend.
    // This and setTargetSolid both set the brush's blend function: the later call decides.
    virtual void setBrushType(BrushType type);
    // The picture copied through the brush, retained. Nothing changes when the current target
    // already shows the new sprite's texture, wherever the new sprite stands.
    virtual void setTarget(engine::Sprite* target);
    // The reference sprite whose pixel grid the dabs are placed in: here the target.
    virtual engine::Sprite* getTarget() const;

    // A new program (autoreleased) of the engine's standard vertex shader and `fragmentSource`,
    // stored in the program cache under `cacheKey`, replacing what was there. Null when it does
    // not compile; the cache then keeps its entry. A GL error flag set by then is logged.
    static engine::ShaderProgram* loadShader(const char* fragmentSource, const std::string& cacheKey);

    // The sprite stamped at every dab.
    engine::Sprite* getBrush() const { return _brush.get(); }
    // The brush shows the whole texture, which the program then samples as the brush.
    void setBrush(engine::Texture2D* texture);
    // Hands the brush's texture and size to the program.
    void setBrushTexture();
    // Solid: the program copies the target as it is, and the blend clears the canvas pixel
    // ({GL_ZERO, GL_ZERO}). Not solid: the output is weighted by the brush's red and its alpha
    // also by `rate`, and the canvas keeps its colour scaled by that alpha ({GL_ZERO, GL_SRC_ALPHA}).
    void setTargetSolid(bool solid, float rate);
    // Brush texels no more opaque than `value` (0 to 1) paint nothing. A value outside 0 to 1
    // asserts and is still used. 0 after setBrushShader.
    void setBrushAlphaTestValue(float value);
    // Target pixels less opaque than `value` (0 to 1) paint nothing; asserts as above. 0 after
    // setBrushShader.
    void setTargetAlphaTestValue(float value);
    // Hands the sprite's texture and size to the program as the target; null does nothing.
    void setTargetTexture(engine::Sprite* target);

    // The canvas shows its painting smoothed (linear filtering) or with hard pixels (nearest).
    static void antiAliasing(engine::RenderTexture* canvas);
    static void disAntiAliasing(engine::RenderTexture* canvas);

    // One dab at each world point that falls on the canvas (its edges included), in order, each
    // on the canvas before the next is placed; points off the canvas are skipped.
    void paint(engine::RenderTexture* canvas, const std::vector<engine::Vec2>& worldPoints);
    // One dab at a world point.
    void paint(engine::RenderTexture* canvas, const engine::Vec2& worldPoint);
    // A stroke: dabs a quarter of the brush's width apart (at least 1 point) from `from`
    // towards `to`, `to` itself left out, so that strokes joined end to end meet without a gap.
    void paint(engine::RenderTexture* canvas, const engine::Vec2& from, const engine::Vec2& to);
    // The dab points of a stroke: from `from`, every `step` points (at least 1) along the
    // segment, stopping before `to`. A segment shorter than 1 point gives none.
    static std::vector<engine::Vec2> interpolate(const engine::Vec2& from, const engine::Vec2& to, float step);
    // Places the next dab at a canvas point: tells the program where the brush's top-left corner
    // falls in the reference sprite's pixels. Nothing without a reference sprite.
    void setPaintPosition(const engine::Vec2& canvasPoint);

protected:
    // Compiles `fragmentSource` as the brush program and sets it up (see setBrushShader).
    void applyBrushShader(const char* fragmentSource);
    // The values of the brush's current program; null before the first program.
    engine::ProgramState* brushState() const;
    // Hands a picture's texture and size to the program under those uniform names; nothing for
    // a null picture or before the first program.
    void setPictureUniforms(const char* textureUniform, const char* sizeUniform, const engine::Sprite* picture);

    engine::RefPtr<engine::Sprite> _brush;
    BrushType _brushType = BrushType::Paint;
    engine::RefPtr<engine::Sprite> _target;
};

// Gives `program` to the node and to every node below it, each with fresh uniform values.
void setShaderPrograms(engine::Node* node, engine::ShaderProgram* program);
