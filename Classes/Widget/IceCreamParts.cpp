/*
 * Cuts one package picture into four side-by-side sprites, with a transparent line at each of the
 * three joints. A step number from 2 to 4 selects a part and the line on its left, which one call
 * fades in and another fades out while the part slides right. The set-up must come first, since it
 * creates the sprites that the steps look up.
 */
#include "Widget/IceCreamParts.h"

#include <string>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/math/Rect.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kPartZOrder = 3;
constexpr int kLineZOrder = 4;
constexpr float kBlockWidth = 300.0f;
constexpr float kBlockHeight = 216.0f;
constexpr float kCutSeconds = 0.3f;

// Where the package picture is cut (from its top-left corner) and where each part stands.
struct PartLayout {
    float left;
    float width;
    float centreX;
};
// The parts join without gaps around the block's centre: the first spans -150 to -96, the second
// -96 to -31, the third -31 to 35 and the last 35 to 149.
constexpr PartLayout kParts[] = {
    {0.0f, 54.0f, -123.0f},
    {54.0f, 65.0f, -63.5f},
    {119.0f, 66.0f, 2.0f},
    {185.0f, 114.0f, 92.0f},
};

engine::Sprite* addPart(engine::Node* block, const std::string& file, const PartLayout& layout) {
    engine::Sprite* part = engine::Sprite::create(file, engine::Rect(layout.left, 0.0f, layout.width, kBlockHeight));
    if (!part) return nullptr;
    part->setPosition(layout.centreX, 0.0f);
    block->addChild(part, kPartZOrder);
    return part;
}

// An unseen cut line at the right edge of the part laid out so.
engine::Sprite* addLine(engine::Node* block, const PartLayout& leftPart) {
    engine::Sprite* line = engine::Sprite::create("cutline.png");
    if (!line) return nullptr;
    line->setPosition(leftPart.centreX + leftPart.width / 2, 0.0f);
    line->setOpacity(0);
    block->addChild(line, kLineZOrder);
    return line;
}

}  // namespace

bool IceCreamParts::init() { return BaseNode::init(); }

void IceCreamParts::setupWithIndex(int creamIndex) {
    // Drops the sprites of an earlier set-up, so the block can be given another picture; the part
    // and line pointers are all replaced below.
    removeAllChildren();
    const std::string file = "ice_cream_package" + std::to_string(creamIndex) + ".png";
    _part1 = addPart(this, file, kParts[0]);
    _part2 = addPart(this, file, kParts[1]);
    _part3 = addPart(this, file, kParts[2]);
    _part4 = addPart(this, file, kParts[3]);
    _guideLine1 = addLine(this, kParts[0]);
    _guideLine2 = addLine(this, kParts[1]);
    _guideLine3 = addLine(this, kParts[2]);
    // Lets an opacity set on the block reach its parts and lines.
    setCascadeOpacityEnabled(true);
    setContentSize(engine::Size(kBlockWidth, kBlockHeight));
}

// The slides grow by 20 per part, so once all three are cut each joint is 20 wide; the first part
// stays put. Other steps give nulls, which the callers skip.
IceCreamParts::Cut IceCreamParts::cutOfStep(int step) const {
    switch (step) {
        case 4:
            return {_part4, _guideLine3, 60.0f};
        case 3:
            return {_part3, _guideLine2, 40.0f};
        case 2:
            return {_part2, _guideLine1, 20.0f};
        default:
            return {nullptr, nullptr, 0.0f};
    }
}

void IceCreamParts::showGuideLine(int step) {
    const Cut cut = cutOfStep(step);
    if (cut.line) cut.line->runAction(engine::FadeIn::create(kCutSeconds));
}

void IceCreamParts::showPart(int step) {
    const Cut cut = cutOfStep(step);
    // The move is relative: a second call for the same step slides the part on by the same amount
    // again.
    if (cut.part) cut.part->runAction(engine::MoveBy::create(kCutSeconds, engine::Vec2(cut.slideX, 0.0f)));
    if (cut.line) cut.line->runAction(engine::FadeOut::create(kCutSeconds));
}
