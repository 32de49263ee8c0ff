#pragma once

#include <string>

#include "Model/v2.0/ScribbleNode.h"
#include "Model/v2.0/ScribblePattern.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/render/Image.h"

// The canvas that paints inside a region map: paint lands only where the pattern picture has
// the chosen colour, so each region of the picture is painted on its own. The pattern's pixels
// are also kept decoded, so that a scene can read the region under a finger (ScribbleUtil).
//
// Ready to paint once it has, in any order: a brush (useBrush with a picture: until then it
// would erase), a pattern, a target and a pattern colour.
//
//   auto* sauce = ScribblePatternNode::create(pop->getContentSize());
//   sauce->setPosition(pop->getPosition());                  // the canvas is centred there
//   sauce->setPattern("decorate_model1_mask4.png");          // centred on the canvas
//   sauce->useBrush("solid_brush.png", Scribble::BrushType::Paint, 1.0f);
//   sauce->useTarget(engine::Sprite::create("Sauces1.png"));
//   // A touch: the region under the finger, in the map's pixels with y up, picks the colour.
//   engine::Rgba k = ScribbleUtil::getColor(sauce->getPatternImage(), pointInMap);
//   if (k.a != 0) sauce->setPatternColor({k.r / 255.0f, k.g / 255.0f, k.b / 255.0f, k.a / 255.0f});
//   sauce->paint(touchNow, touchBefore);                     // world points
class ScribblePatternNode : public ScribbleNode {
public:
    // A canvas of `canvasSize` points with its pattern painter, autoreleased; null when it cannot
    // be made.
    static ScribblePatternNode* create(const engine::Size& canvasSize);
    ~ScribblePatternNode() override;

    // The base's set-up; the canvas is then shown over what lies under it with the premultiplied blend.
    bool initWithCanvasSize(const engine::Size& canvasSize) override;

    // The region map: a sprite of the file's picture with hard pixels at `position` (canvas
    // coordinates), and its pixels decoded afresh. A picture already used as the pattern stays
    // where it is. False, with nothing changed, when the picture cannot be loaded.
    bool setPattern(const std::string& imagePath, const engine::Vec2& position);
    // The same at the canvas's centre.
    bool setPattern(const std::string& imagePath);

    using ScribbleNode::useTarget;
    // Paints the sprite's picture from now on, read in the pattern's pixel grid. True.
    bool useTarget(engine::Sprite* target);
    // Paints a plain colour (0 to 1, premultiplied) from now on. True.
    bool useTarget(const engine::RgbaF& color);
    // Later paint lands on the region of this colour (0 to 1, as ScribbleUtil::getColor reads it
    // divided by 255). True.
    bool setPatternColor(const engine::RgbaF& color);

    // The pattern painter this canvas forwards to.
    ScribblePattern* getScribble() const { return static_cast<ScribblePattern*>(_scribble.get()); }
    // The decoded pixels of the last pattern file; null before the first.
    engine::Image* getPatternImage() const { return _patternImage.get(); }

protected:
    ScribblePatternNode();

private:
    engine::RefPtr<engine::Image> _patternImage;
};
