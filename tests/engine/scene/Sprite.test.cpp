/*
 * Draws sprites into a small frame and reads pixels back to check placement, colour, order,
 * blending and shader programs; other tests look only at the size, rectangle and texture a sprite
 * reports. The usual picture is the 20 x 20 quadrants.png, red and green on top, blue and white
 * below, so a probed colour tells which part of it landed there. Pixels come from frame() or from
 * capture(), which draws the scene into a render texture. Probes count y from the bottom, while
 * rectangles in a picture count from its top.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include "engine/render/ProgramState.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "support/DrawingFixture.h"
#include "support/Pixels.h"

using engine::BlendFunc;
using engine::Rect;
using engine::RefPtr;
using engine::Rgba;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using testsupport::pixelAtFromBottom;

namespace {

// The colour of a pixel that nothing has touched. The tests for empty frames count the pixels that
// differ from it.
const Rgba kBlack(0, 0, 0, 255);

class SpriteTest : public testsupport::DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        addQuadrants();
        scene = runScene();
    }
    // The scene drawn on demand into a render texture of the window's size, read back, with
    // what nothing covers shown as the frame's black.
    RefPtr<engine::Image> capture() {
        RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(80, 80));
        texture->clear(0, 0, 0, 1);
        texture->begin();
        // Visits the scene directly instead of stepping the manager, so a change to a node shows
        // up without time passing.
        scene->visit();
        texture->end();
        return testsupport::adopt(texture->newImage());
    }
    engine::Scene* scene = nullptr;
};

TEST_F(SpriteTest, CreatingFromAFileTakesTheCachedTextureAtThePictureSize) {
    Sprite* sprite = Sprite::create("quadrants.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getTexture(), engine::TextureCache::getInstance()->load("quadrants.png"));
    // The pointers are compared, not the contents: sprites made from one name share the texture in
    // the cache.
    EXPECT_EQ(Sprite::create("quadrants.png")->getTexture(), sprite->getTexture());
}

TEST_F(SpriteTest, MissingOrEmptyNamesGiveNull) {
    EXPECT_EQ(Sprite::create("no such picture.png"), nullptr);
    EXPECT_TRUE(log.contains("no such picture.png"));
    // An empty name is refused, unlike create() without arguments, which gives a sprite with no
    // picture.
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::create("no such picture.png", Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, AnEmptySpriteHasNoSizeAndDrawsNothing) {
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    empty->setPosition(40, 40);
    empty->setTextureRect(Rect(0, 0, 20, 20));  // a size, still no picture
    scene->addChild(empty);
    auto shot = frame();
    EXPECT_EQ(testsupport::countPixels(*shot, [](const Rgba& c) { return c != kBlack; }), 0);
}

// Where the four quadrants land decides anchor, rotation and mirroring at once.
TEST_F(SpriteTest, DrawsWhereItsTransformSays) {
    struct Case {
        const char* name;
        Vec2 anchor;
        float rotationDegrees;
        float scaleX, scaleY;
        Rgba topLeft, topRight, bottomLeft, bottomRight;  // around (40, 40), 5 points out
    } cases[] = {
        {"centred", {0.5f, 0.5f}, 0, 1, 1, kRed, kGreen, kBlue, kWhite},
        {"turned 90 degrees clockwise", {0.5f, 0.5f}, 90, 1, 1, kBlue, kRed, kWhite, kGreen},
        {"mirrored left to right", {0.5f, 0.5f}, 0, -1, 1, kGreen, kRed, kWhite, kBlue},
        {"mirrored top to bottom", {0.5f, 0.5f}, 0, 1, -1, kBlue, kWhite, kRed, kGreen},
        // With the anchor at (1, 1) the picture lies below and left of its position, at double
        // size: only the bottom-left probe falls on it, in its top-right (green) quadrant.
        {"anchored top-right at double size", {1, 1}, 0, 2, 2, kBlack, kBlack, kGreen, kBlack},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        Sprite* sprite = Sprite::create("quadrants.png");
        sprite->setPosition(40, 40);
        sprite->setAnchorPoint(c.anchor);
        sprite->setRotation(c.rotationDegrees);
        sprite->setScale(c.scaleX, c.scaleY);
        scene->addChild(sprite);
        // Both ways of drawing must agree, which also shows that the render texture is not read
        // back upside down.
        for (const auto& shot : {frame(), capture()}) {
            // Centred on (40, 40), the 20 x 20 picture spans 30 to 50, so 35 and 45 hit the middle
            // of a quadrant and not an edge where colours could mix.
            EXPECT_EQ(pixelAtFromBottom(*shot, 35, 45), c.topLeft) << c.name;
            EXPECT_EQ(pixelAtFromBottom(*shot, 45, 45), c.topRight) << c.name;
            EXPECT_EQ(pixelAtFromBottom(*shot, 35, 35), c.bottomLeft) << c.name;
            EXPECT_EQ(pixelAtFromBottom(*shot, 45, 35), c.bottomRight) << c.name;
        }
    }
}

TEST_F(SpriteTest, OpacityAndTintGoIntoThePremultipliedColour) {
    // Held by a RefPtr because the sprite is taken off the scene below and must live until its new
    // parent has it.
    RefPtr<Sprite> sprite(Sprite::create("quadrants.png"));
    sprite->setPosition(40, 40);
    sprite->setOpacity(128);
    // The tint multiplies the picture: red stays (255, 0, 0) and white becomes (255, 0, 255).
    // Opacity 128 then halves both, and the opaque black beneath brings the alpha back to 255.
    sprite->setColor(engine::Rgb(255, 0, 255));
    scene->addChild(sprite.get());
    auto shot = frame();
    // Over opaque black: red keeps half its red, white shows the tint at half strength.
    EXPECT_TRUE(testsupport::near(pixelAtFromBottom(*shot, 35, 45), Rgba(128, 0, 0, 255)))
        << testing::PrintToString(pixelAtFromBottom(*shot, 35, 45));
    EXPECT_TRUE(testsupport::near(pixelAtFromBottom(*shot, 45, 35), Rgba(128, 0, 128, 255)))
        << testing::PrintToString(pixelAtFromBottom(*shot, 45, 35));
    // A cascading parent's opacity multiplies in.
    auto* parent = engine::Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(0);
    sprite->removeFromParent();
    parent->addChild(sprite.get());
    scene->addChild(parent);
    EXPECT_EQ(pixelAtFromBottom(*capture(), 45, 35), kBlack);
}

TEST_F(SpriteTest, EqualZGoesByArrivalAndInvisibleSubtreesDrawNothing) {
    RefPtr<Sprite> first(Sprite::create("quadrants.png"));
    RefPtr<Sprite> second(Sprite::create("quadrants.png"));
    first->setPosition(40, 40);
    second->setPosition(40, 40);
    // Tinted black, second hides the white corner of first, so the probe tells which of the two is
    // on top.
    second->setColor(engine::Rgb(0, 0, 0));
    scene->addChild(first.get(), 1);
    scene->addChild(second.get(), 1);
    EXPECT_EQ(pixelAtFromBottom(*capture(), 45, 35), kBlack) << "the later child is above";

    // Goes by way of 2 so that the value really changes before it returns to 1.
    first->setLocalZOrder(2);
    first->setLocalZOrder(1);  // a new z renews the arrival: now it is the later one
    EXPECT_EQ(pixelAtFromBottom(*capture(), 45, 35), kWhite);

    auto* holder = engine::Node::create();
    first->removeFromParent();
    // second is black as well and would hide first even without setVisible(), so it has to go
    // before the last probe.
    second->removeFromParent();
    holder->addChild(first.get());
    scene->addChild(holder);
    holder->setVisible(false);
    EXPECT_EQ(pixelAtFromBottom(*capture(), 45, 35), kBlack);
}

TEST_F(SpriteTest, ARectangleIsMeasuredFromThePicturesTopLeft) {
    // From the top left, x 10 to 20 and y 0 to 10 is the green quadrant. Counted from the bottom
    // it would be the white one.
    Sprite* sprite = Sprite::create("quadrants.png", Rect(10, 0, 10, 10));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    sprite->setPosition(40, 40);
    scene->addChild(sprite);
    auto shot = frame();
    EXPECT_EQ(pixelAtFromBottom(*shot, 36, 36), kGreen);
    EXPECT_EQ(pixelAtFromBottom(*shot, 44, 44), kGreen);
    // Ten points centred on 40 end at 45, so 46 is just outside.
    EXPECT_EQ(pixelAtFromBottom(*shot, 46, 40), kBlack);
}

TEST_F(SpriteTest, ChangingThePictureResetsTheRectangleAndSize) {
    addPicture("wide.png", 30, 6, [](int, int) { return kBlue; });
    Sprite* sprite = Sprite::create("quadrants.png", Rect(0, 0, 5, 5));
    sprite->setTexture("wide.png");
    // The 5 x 5 rectangle belonged to the old picture, so it gives way to the whole of the new
    // one.
    EXPECT_EQ(sprite->getContentSize(), Size(30, 6));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 30, 6));

    sprite->setTexture("missing.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 6)) << "a picture that cannot load changes nothing";

    engine::Texture2D* quadrantTexture = engine::TextureCache::getInstance()->load("quadrants.png");
    sprite->setTexture(quadrantTexture);
    EXPECT_EQ(sprite->getTexture(), quadrantTexture);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));

    sprite->setPosition(40, 40);
    scene->addChild(sprite);
    sprite->setTexture(nullptr);
    // A rectangle sets the content size even when there is no texture, so a zero one is what gives
    // (0, 0).
    sprite->setTextureRect(Rect::ZERO);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    auto shot = frame();
    EXPECT_EQ(testsupport::countPixels(*shot, [](const Rgba& c) { return c != kBlack; }), 0);
}

TEST_F(SpriteTest, FlippedYShowsThePictureUpsideDown) {
    auto* sprite = Sprite::create("quadrants.png");
    sprite->setPosition(40, 40);
    sprite->setFlippedY(true);
    scene->addChild(sprite);
    auto shot = frame();
    // The rows swap and the columns stay: blue moves up on the left, green moves down on the
    // right.
    EXPECT_EQ(pixelAtFromBottom(*shot, 35, 45), kBlue);
    EXPECT_EQ(pixelAtFromBottom(*shot, 45, 35), kGreen);
}

TEST_F(SpriteTest, EachSpriteHasItsOwnBlendFunction) {
    const unsigned ZERO = 0, ONE = 1, SRC_ALPHA = 0x0302;
    // Half-transparent white leaves the shader premultiplied, as (128, 128, 128, 128).
    addPicture("half.png", 20, 20, [](int, int) { return Rgba(255, 255, 255, 128); });
    struct Case {
        const char* name;
        BlendFunc blend;
        Rgba expected;  // over a colour layer of (200, 100, 50)
    } cases[] = {
        {"premultiplied over", BlendFunc::ALPHA_PREMULTIPLIED, Rgba(228, 178, 153, 255)},
        {"the output replaces the pixel", {ONE, ZERO}, Rgba(128, 128, 128, 128)},
        {"the pixel becomes transparent black", {ZERO, ZERO}, Rgba(0, 0, 0, 0)},
        {"the pixel is scaled by the output's alpha", {ZERO, SRC_ALPHA}, Rgba(100, 50, 25, 128)},
    };
    scene->addChild(engine::ColorLayer::create(Rgba(200, 100, 50, 255)));
    // A blended pixel is output * first factor + old pixel * second factor. For red, premultiplied
    // over gives 128 + 200 * 127 / 255 = 227.6, and scaling by the output's alpha gives 200 * 128
    // / 255 = 100.4.
    for (const Case& c : cases) {
        auto* sprite = Sprite::create("half.png");
        sprite->setPosition(40, 40);
        sprite->setBlendFunc(c.blend);
        scene->addChild(sprite);
        EXPECT_EQ(sprite->getBlendFunc(), c.blend);
        auto shot = frame();
        Rgba got = pixelAtFromBottom(*shot, 40, 40);
        EXPECT_TRUE(testsupport::near(got, c.expected, 2)) << c.name << ": " << testing::PrintToString(got);
        // The next case has to blend over the colour layer alone.
        sprite->removeFromParent();
    }
}

TEST_F(SpriteTest, AProgramOfItsOwnDrawsWithItsUniformsUntilReplaced) {
    // The output ignores the sprite's own picture and colour and adds up the two uniforms, so one
    // probe shows whether both arrived.
    const char* fragment =
        "#ifdef GL_ES\nprecision highp float;\n#endif\n"
        "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
        "uniform vec4 u_paint;\nuniform sampler2D s_second;\n"
        "void main() { gl_FragColor = u_paint + texture2D(s_second, v_texCoord); }\n";
    RefPtr<engine::ShaderProgram> program(
        engine::ShaderProgram::createWithSources(engine::kStandardVertexShader, fragment));
    ASSERT_NE(program.get(), nullptr);
    addPicture("blue.png", 4, 4, [](int, int) { return kBlue; });

    auto* sprite = Sprite::create("quadrants.png");
    sprite->setPosition(40, 40);
    scene->addChild(sprite);
    EXPECT_EQ(sprite->getProgram(), nullptr);
    sprite->setProgram(program.get());
    ASSERT_NE(sprite->getProgramState(), nullptr);
    EXPECT_EQ(sprite->getProgram(), program.get());
    // Added to the blue texel (0, 0, 1, 1) this makes (1, 0, 1, 2). The alpha is clamped to 1,
    // hence (255, 0, 255, 255) below.
    sprite->getProgramState()->setUniformVec4("u_paint", engine::Vec4(1, 0, 0, 1));
    sprite->getProgramState()->setUniformFloat("u_not_declared", 3);  // silently ignored
    sprite->getProgramState()->setUniformTexture("s_second", engine::TextureCache::getInstance()->load("blue.png"));
    EXPECT_EQ(sprite->getProgramState()->getTextureUnit("s_second"), 1);
    // Red paint plus the blue texture on unit 1; the sprite's own picture stays on unit 0.
    EXPECT_EQ(pixelAtFromBottom(*frame(), 45, 35), Rgba(255, 0, 255, 255));

    engine::ProgramState* first = sprite->getProgramState();
    // Setting a program makes a fresh state even if the program is the same, so uniforms and
    // textures have to be given again.
    sprite->setProgram(program.get());
    EXPECT_NE(sprite->getProgramState(), first);
    // 0 is the answer for a name that has no texture set, since added textures start at unit 1.
    EXPECT_EQ(sprite->getProgramState()->getTextureUnit("s_second"), 0) << "the earlier values are gone";
}

}  // namespace
