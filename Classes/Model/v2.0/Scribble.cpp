/*
 * Draws brush strokes into a render texture, one dab at a time. A stroke is cut into world points,
 * each point is turned into canvas coordinates, and for each one on the canvas the brush sprite is
 * placed and drawn between the canvas's begin and end. What a dab leaves depends on two things
 * kept on the brush: its blend function and the uniform values of its program state. The program
 * therefore comes first, then its values, the blend and the target, and only then the dabs.
 */
#include "Model/v2.0/Scribble.h"

#include <cmath>

#include "Model/v2.0/ScribbleShader_frag.h"
#include "engine/base/Log.h"
#include "engine/render/GL.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SceneManager.h"

namespace {

const char* const kAlphaRangeMessage = "Apha value must in [0.0,1.0]";

}  // namespace

Scribble::Scribble(engine::Sprite* brush) : _brush(brush) { ENGINE_ASSERT(brush, "brush must not be nil!"); }

Scribble::~Scribble() = default;

void Scribble::setBrushShader() { applyBrushShader(ScribbleShader_frag); }

void Scribble::applyBrushShader(const char* fragmentSource) {
    engine::ShaderProgram* program = loadShader(fragmentSource, kShaderCacheKey);
    if (!program || !_brush || program == _brush->getProgram()) return;
    // The program goes in before any value: the calls below write to the brush's current program
    // state, so values set earlier would stay with the old one.
    setShaderPrograms(_brush.get(), program);
    setBrushAlphaTestValue(0.0f);
    setTargetAlphaTestValue(0.0f);
    setTargetSolid(true, 1.0f);
    setBrushTexture();
}

engine::ShaderProgram* Scribble::loadShader(const char* fragmentSource, const std::string& cacheKey) {
    engine::ShaderProgram* program =
        engine::ShaderProgram::createWithSources(engine::kStandardVertexShader, fragmentSource);
    // glGetError reports a flag that an earlier GL call may have left, so an error here is logged
    // and does not make the load fail.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        engine::log("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, "loadShader", __LINE__);
    }
    if (program) engine::ProgramCache::getInstance()->addProgram(program, cacheKey);
    return program;
}

// Each uniform setter goes through here and skips its write on null, so without a brush or a
// program nothing is sent.
engine::ProgramState* Scribble::brushState() const { return _brush ? _brush->getProgramState() : nullptr; }

void Scribble::setBrush(engine::Texture2D* texture) {
    if (!_brush) return;
    _brush->setTexture(texture);
    // The uniforms still name the old texture and size until they are sent again.
    setBrushTexture();
}

void Scribble::setBrushTexture() { setPictureUniforms("s_texture_brush", "v_texSize_brush", _brush.get()); }

void Scribble::setPictureUniforms(const char* textureUniform, const char* sizeUniform, const engine::Sprite* picture) {
    engine::ProgramState* state = brushState();
    if (!picture || !state) return;
    const engine::Size& size = picture->getContentSize();
    state->setUniformVec2(sizeUniform, engine::Vec2(size.width, size.height));
    state->setUniformTexture(textureUniform, picture->getTexture());
}

void Scribble::setBrushType(BrushType type) {
    _brushType = type;
    if (!_brush) return;
    switch (type) {
        case BrushType::Paint: _brush->setBlendFunc({GL_ONE, GL_ZERO}); break;
        case BrushType::Erase: _brush->setBlendFunc({GL_ZERO, GL_ZERO}); break;
        default: break;
    }
}

void Scribble::setTargetSolid(bool solid, float rate) {
    if (!_brush) return;
    // Not solid, the result is the canvas pixel times the output's alpha: at 0.5, a canvas alpha
    // of 0.8 becomes 0.4, and 0.2 after a second dab.
    _brush->setBlendFunc(solid ? engine::BlendFunc{GL_ZERO, GL_ZERO} : engine::BlendFunc{GL_ZERO, GL_SRC_ALPHA});
    if (engine::ProgramState* state = brushState()) {
        state->setUniformInt("v_solid_brush", solid ? 1 : 0);
        state->setUniformFloat("v_solid_rate", rate);
    }
}

void Scribble::setBrushAlphaTestValue(float value) {
    ENGINE_ASSERT(!(value > 1.0f || value < 0.0f), kAlphaRangeMessage);
    if (engine::ProgramState* state = brushState()) state->setUniformFloat("f_alpha_value_brush", value);
}

void Scribble::setTargetAlphaTestValue(float value) {
    ENGINE_ASSERT(!(value > 1.0f || value < 0.0f), kAlphaRangeMessage);
    if (engine::ProgramState* state = brushState()) state->setUniformFloat("f_alpha_value_target", value);
}

void Scribble::setTarget(engine::Sprite* target) {
    if (_target && target && _target->getTexture() == target->getTexture()) return;
    _target.reset(target);
    setTargetTexture(target);
}

engine::Sprite* Scribble::getTarget() const { return _target.get(); }

void Scribble::setTargetTexture(engine::Sprite* target) {
    setPictureUniforms("s_texture_target", "v_texSize_target", target);
}

void Scribble::antiAliasing(engine::RenderTexture* canvas) {
    if (canvas && canvas->getSprite()->getTexture()) {
        canvas->getSprite()->getTexture()->setFilter(engine::Texture2D::Filter::Linear);
    }
}

void Scribble::disAntiAliasing(engine::RenderTexture* canvas) {
    if (canvas && canvas->getSprite()->getTexture()) {
        canvas->getSprite()->getTexture()->setFilter(engine::Texture2D::Filter::Nearest);
    }
}

void Scribble::paint(engine::RenderTexture* canvas, const std::vector<engine::Vec2>& worldPoints) {
    if (!canvas || !_brush) return;
    engine::Sprite* canvasSprite = canvas->getSprite();
    const engine::Size& size = canvasSprite->getContentSize();
    engine::Renderer* renderer = engine::SceneManager::getInstance()->getRenderer();
    for (const engine::Vec2& worldPoint : worldPoints) {
        const engine::Vec2 local = canvasSprite->convertToNodeSpace(worldPoint);
        const bool onCanvas = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
        if (!onCanvas) continue;
        // Both positions must be set before the visit: the uniform places the reference's pixels
        // under the dab, the node position places the dab on the canvas.
        setPaintPosition(local);
        _brush->setPosition(local);
        canvas->begin();
        _brush->visit();
        canvas->end();
        // Each dab lands before the next one's values are set.
        renderer->render();
    }
}

void Scribble::paint(engine::RenderTexture* canvas, const engine::Vec2& worldPoint) {
    paint(canvas, std::vector<engine::Vec2>{worldPoint});
}

void Scribble::paint(engine::RenderTexture* canvas, const engine::Vec2& from, const engine::Vec2& to) {
    if (!_brush) return;
    // A brush 50 points wide at scale 1.5 gives 18.75, which is cut to steps of 18.
    const double stepPoints = static_cast<double>(_brush->getContentSize().width) / 4.0 * _brush->getScaleX();
    paint(canvas, interpolate(from, to, static_cast<float>(std::trunc(stepPoints))));
}

// From (0, 0) to (30, 40) with step 20 the distance is 50, so i takes 0, 20 and 40 and the points
// are (0, 0), (12, 16) and (24, 32).
std::vector<engine::Vec2> Scribble::interpolate(const engine::Vec2& from, const engine::Vec2& to, float step) {
    std::vector<engine::Vec2> points;
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN distance leaves here too, before the division and the
    // cast to int.
    if (!(distance >= 1.0)) return points;
    // A brush narrower than 4 points would give a step of 0: the stroke still moves on.
    const double advance = step >= 1.0f ? step : 1.0;
    const int count = static_cast<int>(distance);
    // The sum is cut to an int each round, so a step of 2.5 visits 0, 2, 4; an advance of at least
    // 1 keeps the loop moving.
    for (int i = 0; i < count; i = static_cast<int>(i + advance)) {
        const double along = i / distance;
        points.emplace_back(static_cast<float>(from.x + dx * along), static_cast<float>(from.y + dy * along));
    }
    return points;
}

void Scribble::setPaintPosition(const engine::Vec2& canvasPoint) {
    // Asked through the virtual getTarget, so a subclass can line the dabs up with another sprite.
    engine::Sprite* reference = getTarget();
    engine::ProgramState* state = brushState();
    if (!reference || !state) return;
    const double rx = reference->getPositionX(), ry = reference->getPositionY();
    const double rw = reference->getContentSize().width, rh = reference->getContentSize().height;
    const double bw = _brush->getContentSize().width, bh = _brush->getContentSize().height;
    // The brush's top-left corner, x to the right and y downwards from the reference's top row.
    const double cornerX = (canvasPoint.x - rx) + rw / 2 - bw / 2;
    // With a 400 x 300 reference centred at (200, 150) and a 40 x 40 brush, a dab at (200, 150)
    // gives the corner (180, 130); the height minus y turns upward canvas coordinates into
    // downward rows.
    const double cornerY = rh - ((canvasPoint.y - ry) + rh / 2 + bh / 2);
    state->setUniformVec2("v_texCoord_target", engine::Vec2(static_cast<float>(cornerX), static_cast<float>(cornerY)));
}

void setShaderPrograms(engine::Node* node, engine::ShaderProgram* program) {
    if (!node) return;
    node->setProgram(program);
    for (engine::Node* child : node->getChildren()) {
        if (child) setShaderPrograms(child, program);
    }
}
