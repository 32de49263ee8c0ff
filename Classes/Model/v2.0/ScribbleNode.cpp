/*
 * Sets up a render texture as the node's canvas and hands brush, target and paint calls to the
 * painter in _scribble, which draws into that canvas. Pictures named by a path are loaded here
 * first: brushTexture turns one into a brush, and _targets keeps one sprite for each target path.
 * initWithCanvasSize has to succeed before paint can land, because it makes _canvas. The useTarget
 * overloads all end in the one that takes just a sprite, so a target's position is settled before
 * the painter receives it.
 */
#include "Model/v2.0/ScribbleNode.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneManager.h"

namespace {

// Scales this close to 1 use the picture as it is.
constexpr float kUnscaledTolerance = 0.001f;

}  // namespace

ScribbleNode::ScribbleNode() = default;

// Members go in reverse order: the painter first (with its sprites), then the canvas, then the
// kept targets.
ScribbleNode::~ScribbleNode() = default;

bool ScribbleNode::initWithCanvasSize(const engine::Size& canvasSize) {
    if (!Node::init()) return false;
    _canvasSize = canvasSize;
    _canvas.reset(engine::RenderTexture::create(static_cast<int>(canvasSize.width),
                                                static_cast<int>(canvasSize.height), engine::PixelFormat::RGBA8888));
    if (!_canvas) return false;
    addChild(_canvas.get());
    // The node keeps the fractions that the canvas drops: a size of 100.6 by 50.2 gives a canvas
    // of 100 by 50 in a node of 100.6 by 50.2.
    setContentSize(canvasSize);
    return true;
}

void ScribbleNode::antiAliasing() { Scribble::antiAliasing(_canvas.get()); }

void ScribbleNode::disAntiAliasing() { Scribble::disAntiAliasing(_canvas.get()); }

engine::Texture2D* ScribbleNode::brushTexture(const std::string& imagePath, float scale) {
    // A scale of 1.0005 returns the cached texture, while 1.5 goes on to draw a new one. Other
    // sprites may share the cached texture, so its filter is not touched on this path.
    if (std::fabs(scale - 1.0f) <= kUnscaledTolerance) return engine::TextureCache::getInstance()->load(imagePath);

    engine::Sprite* picture = engine::Sprite::create(imagePath);
    if (!picture) return nullptr;
    // A picture of 40 by 20 at scale 1.5 needs 60 by 30, with the sprite at (30, 15), the middle.
    // The render texture cuts fractions off: a width of 37.5 becomes 37.
    const engine::Size scaled = picture->getContentSize() * scale;
    engine::RenderTexture* brush =
        engine::RenderTexture::create(static_cast<int>(scaled.width), static_cast<int>(scaled.height),
                                      engine::PixelFormat::RGBA8888, engine::RenderTexture::kDepth24Stencil8);
    if (!brush) return nullptr;
    picture->setScale(scale);
    picture->setPosition(scaled.width / 2, scaled.height / 2);
    // A render texture keeps what was drawn bottom row first; drawn mirrored, its texture holds
    // the picture top row first, as every picture's texture does, so the brush stands upright.
    picture->setFlippedY(true);
    brush->begin();
    picture->visit();
    brush->end();
    // Carries out the drawing at once, so that the texture already holds the picture when the
    // caller gets it.
    engine::SceneManager::getInstance()->getRenderer()->render();
    // The texture is counted on its own: it stays with the brush sprite when the render texture goes.
    engine::Texture2D* texture = brush->getSprite()->getTexture();
    texture->setFilter(engine::Texture2D::Filter::Nearest);
    return texture;
}

bool ScribbleNode::useBrush(const std::string& imagePath, Scribble::BrushType type, float scale) {
    engine::log("Warning: Dot use this function frequently");
    if (imagePath.empty()) return false;
    engine::Texture2D* texture = brushTexture(imagePath, scale);
    ENGINE_ASSERT(texture, "brush is null");
    // Tested before either setter, so a failed load changes neither the brush nor its type.
    if (!texture || !_scribble) return false;
    _scribble->setBrush(texture);
    _scribble->setBrushType(type);
    return true;
}

bool ScribbleNode::useBrush(Scribble::BrushType type) {
    if (_scribble) _scribble->setBrushType(type);
    return true;
}

bool ScribbleNode::addTarget(const std::string& imagePath, const engine::Vec2& position) {
    // A known path returns before its position is looked at. After addTarget at (10, 10),
    // useTarget with the same path and (50, 50) gets true here, and the sprite moves only in the
    // overload that takes the sprite and a position.
    if (_targets.count(imagePath) > 0) return true;
    engine::Sprite* target = engine::Sprite::create(imagePath);
    if (!target) return false;
    target->setPosition(position);
    _targets[imagePath] = target;
    return true;
}

bool ScribbleNode::addTarget(const std::string& imagePath) {
    return addTarget(imagePath, engine::Vec2(_canvasSize.width / 2, _canvasSize.height / 2));
}

bool ScribbleNode::useTarget(const std::string& imagePath, const engine::Vec2& position) {
    if (!addTarget(imagePath, position)) return false;
    // The entry exists once addTarget has returned true; without that check, operator[] would add
    // a null entry for the path, and later calls would take it for a loaded target.
    return useTarget(_targets[imagePath].get(), position);
}

bool ScribbleNode::useTarget(const std::string& imagePath) {
    if (!addTarget(imagePath)) return false;
    return useTarget(_targets[imagePath].get());
}

bool ScribbleNode::useTarget(engine::Sprite* target, const engine::Vec2& position) {
    if (target) target->setPosition(position);
    return useTarget(target);
}

bool ScribbleNode::useTarget(engine::Sprite* target) {
    if (_scribble) _scribble->setTarget(target);
    return true;
}

bool ScribbleNode::resetCanvas() {
    if (!_canvas) return true;
    // Opacity and tint belong to the sprite that shows the canvas, not to the painted pixels, so
    // clearing alone would leave a faded or tinted canvas as it was.
    _canvas->getSprite()->setOpacity(255);
    _canvas->getSprite()->setColor(engine::Rgb::WHITE);
    _canvas->clear(0, 0, 0, 0);
    return true;
}

bool ScribbleNode::setBrushSolid(bool solid, float rate) {
    if (_scribble) _scribble->setTargetSolid(solid, rate);
    return true;
}

void ScribbleNode::setBrushAlphaTestValue(float value) {
    if (_scribble) _scribble->setBrushAlphaTestValue(value);
}

void ScribbleNode::paint(const std::string& imagePath) {
    engine::Sprite* picture = _canvas ? engine::Sprite::create(imagePath) : nullptr;
    if (!picture) return;
    // Anchor and position are both zero, so the picture's lower-left corner meets the canvas's;
    // the canvas is not cleared first, and earlier paint stays under the picture.
    picture->setAnchorPoint(engine::Vec2::ZERO);
    picture->setPosition(engine::Vec2::ZERO);
    _canvas->begin();
    picture->visit();
    _canvas->end();
}

void ScribbleNode::paint(const engine::Vec2& worldPoint) {
    if (_scribble) _scribble->paint(_canvas.get(), worldPoint);
}

void ScribbleNode::paint(const engine::Vec2& from, const engine::Vec2& to) {
    if (_scribble) _scribble->paint(_canvas.get(), from, to);
}

void ScribbleNode::paint(const std::vector<engine::Vec2>& worldPoints) {
    if (_scribble) _scribble->paint(_canvas.get(), worldPoints);
}
