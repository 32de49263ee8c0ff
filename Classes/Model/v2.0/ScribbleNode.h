#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Model/v2.0/Scribble.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

// A painting canvas in the scene: a render texture of a given size, centred on the node's
// position, and the painter that dabs into it. Brush, target and paint calls go to the painter
// with this canvas; paint stays until resetCanvas. Only its subclasses are made, each with its
// own painter (ScribblePatternNode).
//
// Positions of targets are canvas coordinates (origin at the canvas's lower-left corner); the
// points of paint are world points, such as touch locations.
class ScribbleNode : public engine::Node {
public:
    ~ScribbleNode() override;

    // Draws the whole picture of a file onto the canvas, its lower-left corner on the canvas's,
    // past the painter. A file that cannot be loaded draws nothing.
    virtual void paint(const std::string& imagePath);
    // One dab at a world point, when it falls on the canvas.
    virtual void paint(const engine::Vec2& worldPoint);
    // The stroke from `from` towards `to` (see Scribble::paint); the game passes the current
    // touch point first and the previous one second.
    virtual void paint(const engine::Vec2& from, const engine::Vec2& to);
    // One dab at each world point that falls on the canvas.
    virtual void paint(const std::vector<engine::Vec2>& worldPoints);
    // Set-up: a transparent canvas of `canvasSize` points (truncated to whole pixels), and the
    // node's content size. False when the node or the canvas cannot be made.
    virtual bool initWithCanvasSize(const engine::Size& canvasSize);

    // The render texture holding the paint; null before set-up.
    engine::RenderTexture* getCanvas() const { return _canvas.get(); }
    // The size given at set-up, in points; (0, 0) before.
    const engine::Size& getCanvasSize() const { return _canvasSize; }
    // The painter this canvas forwards to.
    Scribble* getScribble() const { return _scribble.get(); }

    // The canvas shows its painting smoothed (linear filtering) or with hard pixels (nearest).
    void antiAliasing();
    void disAntiAliasing();

    // Paints with the picture of a file as the brush, at `scale`, in the brush type given. A scale
    // within 0.001 of 1 takes the picture as the texture cache holds it; another scale draws it
    // scaled into a brush of its own. Logs a warning at every call: making a brush is not for
    // every touch. False, with the old brush and type kept, for an empty path or a picture that
    // cannot be loaded ("brush is null").
    bool useBrush(const std::string& imagePath, Scribble::BrushType type, float scale);
    // Keeps the brush and changes only its type. True.
    bool useBrush(Scribble::BrushType type);

    // Makes a target sprite of a file's picture at `position` (canvas coordinates) and keeps it
    // under the path; a path kept already keeps its sprite and place. False when the picture
    // cannot be loaded.
    bool addTarget(const std::string& imagePath, const engine::Vec2& position);
    // The same at the canvas's centre.
    bool addTarget(const std::string& imagePath);
    // The kept sprite of the path (made first when needed) moves to `position` and becomes the
    // painter's target. False when the picture cannot be loaded; the target then stays.
    bool useTarget(const std::string& imagePath, const engine::Vec2& position);
    // The same, the sprite staying where it is (the canvas's centre when it is new).
    bool useTarget(const std::string& imagePath);
    // The sprite moves to `position` (canvas coordinates) and becomes the painter's target. True.
    bool useTarget(engine::Sprite* target, const engine::Vec2& position);
    // The sprite becomes the painter's target where it stands. True.
    bool useTarget(engine::Sprite* target);

    // Wipes all paint: the canvas becomes transparent and is shown at full opacity, untinted.
    // Brush, target, pattern and colours stay. True.
    bool resetCanvas();
    // See Scribble::setTargetSolid. True.
    bool setBrushSolid(bool solid, float rate);
    // See Scribble::setBrushAlphaTestValue.
    void setBrushAlphaTestValue(float value);

protected:
    ScribbleNode();

    std::map<std::string, engine::RefPtr<engine::Sprite>> _targets;
    engine::RefPtr<engine::RenderTexture> _canvas;
    engine::Size _canvasSize;
    // Made by the subclass's constructor.
    std::unique_ptr<Scribble> _scribble;

private:
    // The brush texture of a picture at a scale; null when it cannot be made.
    static engine::Texture2D* brushTexture(const std::string& imagePath, float scale);
};
