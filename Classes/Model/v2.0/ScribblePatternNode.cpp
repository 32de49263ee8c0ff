/*
 * Builds a canvas whose painter is a ScribblePattern and loads the region map in two forms: a
 * sprite for the painter and a decoded image for reading colours on the CPU. The constructor makes
 * the painter, and initWithCanvasSize then makes the canvas, so the painter can be configured
 * before any canvas exists.
 */
#include "Model/v2.0/ScribblePatternNode.h"

#include <new>

#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

ScribblePatternNode* ScribblePatternNode::create(const engine::Size& canvasSize) {
    return engine::createAutoreleased(new (std::nothrow) ScribblePatternNode(), [&canvasSize](ScribblePatternNode* node) {
        return node->initWithCanvasSize(canvasSize);
    });
}

ScribblePatternNode::ScribblePatternNode() {
    // getScribble casts _scribble to ScribblePattern without a check, so this member must hold no
    // other kind of painter.
    _scribble = std::make_unique<ScribblePattern>(engine::Sprite::create());
    _scribble->setBrushShader();
    _scribble->setBrushType(Scribble::BrushType::Paint);
    // Solid comes last, so the brush erases until useBrush sets a type again.
    _scribble->setTargetSolid(true, 1.0f);
}

ScribblePatternNode::~ScribblePatternNode() = default;

bool ScribblePatternNode::initWithCanvasSize(const engine::Size& canvasSize) {
    if (!ScribbleNode::initWithCanvasSize(canvasSize)) return false;
    // Has to follow the base's set-up, which creates _canvas.
    _canvas->getSprite()->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    return true;
}

bool ScribblePatternNode::setPattern(const std::string& imagePath, const engine::Vec2& position) {
    engine::Sprite* pattern = engine::Sprite::create(imagePath);
    if (!pattern) return false;
    // Region edges stay hard, so a pixel never blends two regions' colours.
    pattern->getTexture()->setFilter(engine::Texture2D::Filter::Nearest);
    pattern->setPosition(position);
    // When the painter already shows this texture, it keeps its old sprite, but the image below is
    // still decoded again and replaced.
    getScribble()->setPattern(pattern);

    engine::RefPtr<engine::Image> image(new (std::nothrow) engine::Image());
    if (image) {
        image->release();  // the handle holds the one reference now
        image->initWithFile(imagePath);
    }
    _patternImage = image;
    return true;
}

bool ScribblePatternNode::setPattern(const std::string& imagePath) {
    return setPattern(imagePath, engine::Vec2(_canvasSize.width / 2, _canvasSize.height / 2));
}

bool ScribblePatternNode::useTarget(engine::Sprite* target) {
    // The path overloads inherited from the base call the base's version instead; they still reach
    // ScribblePattern::setTarget, because that method is virtual.
    getScribble()->setTarget(target);
    return true;
}

bool ScribblePatternNode::useTarget(const engine::RgbaF& color) {
    getScribble()->setTarget(color);
    return true;
}

bool ScribblePatternNode::setPatternColor(const engine::RgbaF& color) {
    getScribble()->setPatternColor(color);
    return true;
}
