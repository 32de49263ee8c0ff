/*
 * Pours slush into a cup, follows its level until the cup is full, and checks the result both as
 * drawn pixels and as a sprite handed to another cup. A change of flavour starts a new clipping
 * layer, tagged with the flavour, one z step further back and at the level reached, so older
 * stripes stay in front at the bottom. The level climbs from -380 to 0 in seven seconds of
 * pouring, pauses not counted, and then the finish callback runs once. The finished slush can be
 * taken as a sprite, which a cup shows under tag 123.
 */
#include "Widget/SlushyCup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"

namespace {

using engine::Node;
using engine::Vec2;

// The cup with its pieces in view.
class ProbeCup : public SlushyCup {
public:
    // Builds the derived type, so that the tests hold a pointer through which the members named
    // below can be reached. The lambda runs init on the new cup as part of its creation.
    static ProbeCup* create() {
        return engine::createAutoreleased(new ProbeCup(), [](ProbeCup* cup) { return cup->init(); });
    }
    using SlushyCup::_cupBackSprite;
    using SlushyCup::_cupFrontSprite;
    using SlushyCup::_currentIceSprite;
    using SlushyCup::_haloParticle;
    using SlushyCup::_lidBackSprite;
    using SlushyCup::_lidFrontSprite;
    using SlushyCup::_pourParticle;
    using SlushyCup::_strawSprite;

    // The layers of slush, newest last.
    std::vector<engine::ClippingNode*> layers() const {
        // The search wants a non-const root, hence the cast; the cup is not changed. Sorting by
        // falling z gives the order of pouring, because the first layer has z 98, the second 97
        // and the third 96.
        std::vector<engine::ClippingNode*> found = testsupport::nodesUnder<engine::ClippingNode>(const_cast<ProbeCup*>(this));
        std::sort(found.begin(), found.end(),
                  [](const Node* a, const Node* b) { return a->getLocalZOrder() > b->getLocalZOrder(); });
        return found;
    }
    // The slush picture is the layer's first child, and at() throws if the layer has no child.
    static engine::Sprite* pictureOf(const engine::ClippingNode* layer) {
        return static_cast<engine::Sprite*>(layer->getChildren().at(0));
    }
};

constexpr Vec2 kCupPosition{320, 480};

class SlushyCupTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        scene = runScene();
        cup = addCup();
    }
    ProbeCup* addCup() {
        ProbeCup* made = ProbeCup::create();
        made->setupWithCupIndex(1, 1);
        made->setPosition(kCupPosition);
        // Cups made here share one counter, so it speaks for a single cup only as long as no other
        // one fills up.
        made->setFinishCallback([this] { ++finishes; });
        scene->addChild(made);
        return made;
    }
    // The level is the height of the picture inside its layer, from -380 for an empty cup to 0 for
    // a full one. The layer itself stays in place, and its stencil keeps the picture within the
    // cup's shape.
    float levelOf(const engine::ClippingNode* layer) const { return ProbeCup::pictureOf(layer)->getPositionY(); }

    engine::Scene* scene = nullptr;
    ProbeCup* cup = nullptr;
    int finishes = 0;
};

TEST_F(SlushyCupTest, ACupShowsItsCupAndLidBackAndFrontAroundTheSlushAndHasTheirHeight) {
    const struct {
        engine::Sprite* sprite;
        const char* picture;
        Vec2 position;
        int zOrder;
    } pictures[] = {
        {cup->_cupFrontSprite, "cup_down1_1.png", {0, 0}, 100}, {cup->_cupBackSprite, "cup_down1.png", {0, 0}, 1},
        {cup->_lidFrontSprite, "cup_on1_1.png", {0, 169}, 100}, {cup->_lidBackSprite, "cup_on1.png", {0, 169}, 1},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.picture);
        EXPECT_TRUE(engine::PictureFinder::shows(picture.sprite, picture.picture));
        EXPECT_EQ(picture.sprite->getPosition(), picture.position);
        EXPECT_EQ(picture.sprite->getLocalZOrder(), picture.zOrder);
    }
    EXPECT_EQ(cup->_strawSprite->getTexture(), nullptr) << "no straw until one is shown";
    EXPECT_EQ(cup->_strawSprite->getPosition(), Vec2(25, 130));
    // The height runs from the cup's lower edge, 165 below its centre, to the lid's upper edge,
    // 165 above the lid's centre at 169: 499 in all.
    EXPECT_EQ(cup->getContentSize(), engine::Size(320, 165 + 169 + 165));
    cup->showStraw("straw4.png");
    EXPECT_TRUE(engine::PictureFinder::shows(cup->_strawSprite, "straw4.png"));
}

TEST_F(SlushyCupTest, AFirstPourRisesFromTheBottomInSevenSecondsAndSaysOnceThatTheCupIsFull) {
    EXPECT_FALSE(cup->isFinish());
    cup->stopAddJuice();  // nothing pours yet: harmless
    EXPECT_FALSE(cup->isFinish());

    cup->startAddJuice(3);
    const std::vector<engine::ClippingNode*> layers = cup->layers();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->getTag(), 3);
    EXPECT_EQ(layers[0]->getLocalZOrder(), 98);
    EXPECT_EQ(layers[0]->getPosition(), Vec2(0, 41));
    EXPECT_EQ(layers[0]->getAlphaThreshold(), 0.9f);
    EXPECT_TRUE(engine::PictureFinder::shows(static_cast<engine::Sprite*>(layers[0]->getStencil()), "slushy_cup_mask.png"));
    EXPECT_TRUE(engine::PictureFinder::shows(ProbeCup::pictureOf(layers[0]), "cup_ice3.png"));
    EXPECT_EQ(levelOf(layers[0]), -380);

    // The stream over the cup and the glow on the slush show the flavour's own pictures.
    ASSERT_NE(cup->_pourParticle, nullptr);
    EXPECT_EQ(cup->_pourParticle->getFileName(), "slushy_particle.plist");
    EXPECT_EQ(cup->_pourParticle->getParent(), cup);
    EXPECT_EQ(cup->_pourParticle->getPosition(), Vec2(0, 329));
    ASSERT_NE(cup->_pourParticle->getTexture(), nullptr);
    EXPECT_NE(cup->_pourParticle->getTexture(), engine::TextureCache::getInstance()->find("slushy_particle3.png"))
        << "made from the file, not shared through the cache";
    ASSERT_NE(cup->_haloParticle, nullptr);
    EXPECT_EQ(cup->_haloParticle->getFileName(), "LavaFlow2.plist");
    // The glow is a child of the slush picture and so rises with the level, whereas the stream is
    // a child of the cup and stays above it.
    EXPECT_EQ(cup->_haloParticle->getParent(), cup->_currentIceSprite);
    EXPECT_EQ(cup->_haloParticle->getPosition(), Vec2(140, 379));

    // The speed is 380 / 7, about 54.3 a second, so 3.5 s lift the picture by 190.
    testsupport::advance(3.5);
    EXPECT_NEAR(levelOf(layers[0]), -190, 2.0f) << "half-way after 3.5 s";
    testsupport::advance(3.5);
    EXPECT_EQ(finishes, 0);
    // Fullness is noticed by a repeated check, not in the very frame that reaches the top, so
    // there is no report yet at 7 s. The extra 0.1 s and one frame give the next check time to
    // run.
    testsupport::advance(0.1 + 1.0 / 60);
    EXPECT_EQ(finishes, 1) << "within one check of 7 s";
    EXPECT_TRUE(cup->isFinish());
    // The pointer has to be cleared along with the node, or a later stop or start could reach for
    // a stream that is gone.
    EXPECT_EQ(cup->_pourParticle, nullptr);
    EXPECT_TRUE(testsupport::particlesOn(cup).empty()) << "the stream has gone";
    // Long enough for several more checks, so one that was left running would report a second
    // time.
    testsupport::advance(1.0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SlushyCupTest, TheSameFlavourGoesOnWithItsLayerAndAnotherStartsANewOneBehindAtTheLevelReached) {
    // 3, stop, 3: one layer, rising at one speed.
    cup->startAddJuice(3);
    testsupport::advance(2.0);
    cup->stopAddJuice();
    const float stoppedAt = levelOf(cup->layers()[0]);
    testsupport::advance(1.0);
    EXPECT_EQ(levelOf(cup->layers()[0]), stoppedAt) << "the level stays while nothing pours";
    EXPECT_TRUE(testsupport::particlesOn(cup).empty());
    cup->startAddJuice(3);
    testsupport::advance(2.0);
    ASSERT_EQ(cup->layers().size(), 1u);
    // Two pours of 2 s count as one of 4 s: -380 + 4 * 54.3 is about -163. The second spent
    // without pouring must add nothing.
    EXPECT_NEAR(levelOf(cup->layers()[0]), -380 + 4 * 380 / 7.0f, 2.0f);

    // Then 5: a layer at z 97, starting where 3 stopped.
    cup->stopAddJuice();
    const float level = levelOf(cup->layers()[0]);
    cup->startAddJuice(5);
    // The list is a copy made at the time of the call, so it has to be fetched again after a pour
    // that may add a layer.
    std::vector<engine::ClippingNode*> layers = cup->layers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1]->getTag(), 5);
    EXPECT_EQ(layers[1]->getLocalZOrder(), 97);
    EXPECT_EQ(levelOf(layers[1]), level);
    testsupport::advance(1.0);
    EXPECT_EQ(levelOf(layers[0]), level) << "the flavour 3 stripe stays where it was";
    // The newer picture rises behind the older one, so its colour comes into view only above the
    // older stripe.
    EXPECT_GT(levelOf(layers[1]), level);

    // Then 3 again: a third layer, also tagged 3; it is the one that goes on after a stop.
    cup->startAddJuice(3);
    testsupport::advance(0.5);
    cup->stopAddJuice();
    cup->startAddJuice(3);
    layers = cup->layers();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[2]->getTag(), 3);
    EXPECT_EQ(layers[2]->getLocalZOrder(), 96);
    // By now 5.5 s have been poured (2 + 2 + 1 + 0.5), so the cup is full after 1.5 s more. The
    // rest of the wait shows that the level stops at 0 and the report is not repeated.
    testsupport::advance(7.0);
    EXPECT_TRUE(cup->isFinish());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(levelOf(layers[2]), 0);

    // A new cup numbers its layers afresh.
    ProbeCup* second = addCup();
    // If cups shared their layer counter or level, this layer would get z 95 or start at 0.
    second->startAddJuice(8);
    ASSERT_EQ(second->layers().size(), 1u);
    EXPECT_EQ(second->layers()[0]->getLocalZOrder(), 98);
    EXPECT_EQ(levelOf(second->layers()[0]), -380);
}

// The slush alone, drawn for real: the two flavours' colours, and none of the cup's, lid's or
// straw's, whose pictures show again at once.
TEST_F(SlushyCupTest, TheSlushSpriteHoldsTheStripesAloneAndShowsInAnotherCup) {
    // Shown so that the straw could appear in the drawing; without it, finding none of its colours
    // would prove nothing.
    cup->showStraw("straw1.png");
    cup->startAddJuice(3);
    // The first stripe stops at -380 + 3 * 54.3, about -217. The 4.2 s that follow bring the total
    // to 7.2 s, enough for the fullness check to have run.
    testsupport::advance(3.0);
    cup->startAddJuice(5);
    testsupport::advance(4.2);
    ASSERT_TRUE(cup->isFinish());

    engine::Sprite* slush = cup->getSlushySprite();
    ASSERT_NE(slush, nullptr);
    // The drawing must leave these five out, so a piece that was hidden for it and not shown again
    // would vanish from the cup on screen.
    for (Node* picture : std::vector<Node*>{cup->_strawSprite, cup->_cupFrontSprite, cup->_cupBackSprite,
                                            cup->_lidFrontSprite, cup->_lidBackSprite}) {
        EXPECT_TRUE(picture->isVisible());
    }
    auto* texture = dynamic_cast<engine::RenderTexture*>(slush->getParent());
    ASSERT_NE(texture, nullptr) << "still the sprite of the texture that drew it";
    // The texture has the cup's content size, one pixel to a unit, so the point (160, 150) used
    // below lies on the middle column, 150 above the cup's lower edge.
    EXPECT_EQ(texture->getPixelsWide(), 320);
    EXPECT_EQ(texture->getPixelsHigh(), 499);
    engine::RefPtr<engine::Image> shot = testsupport::adopt(texture->newImage());

    auto colorsOf = [](const std::string& picture) {
        engine::Image image;
        EXPECT_TRUE(image.initWithFile(engine::FileUtils::getInstance()->fullPathFor(picture))) << picture;
        return testsupport::opaqueColors(image);
    };
    auto shown = [&shot](const engine::Rgba& color) {
        // Only exact matches count, so a pixel blended at an edge belongs to no picture. Each
        // flavour colour must fill more than 1000 pixels, while the cup, lid and straw may not
        // leave a single one.
        return testsupport::countPixels(*shot, [&color](const engine::Rgba& p) { return p == color; });
    };
    for (const char* flavor : {"cup_ice3.png", "cup_ice5.png"}) {
        for (const engine::Rgba& color : colorsOf(flavor)) EXPECT_GT(shown(color), 1000) << flavor;
    }
    for (const char* part : {"cup_down1.png", "cup_down1_1.png", "cup_on1.png", "cup_on1_1.png", "straw1.png"}) {
        for (const engine::Rgba& color : colorsOf(part)) EXPECT_EQ(shown(color), 0) << part;
    }
    // The older flavour lies below the newer one: 3 at the bottom of the cup's slush, 5 above it.
    const engine::Rgba low = colorsOf("cup_ice3.png").at(0);
    const engine::Rgba high = colorsOf("cup_ice5.png").at(0);
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 160, 150), low);
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 160, 400), high);
    // The slush keeps to the cup's shape: beside it and below it, nothing.
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 25, 250).a, 0);
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 160, 110).a, 0);

    // Another cup shows the sprite in place of layers; a second sprite replaces the first.
    ProbeCup* shown2 = addCup();
    // The sprite is still a child of its texture, so the cup has to take it out of there before
    // adding it.
    shown2->showWithSlushySprite(slush);
    EXPECT_EQ(slush->getParent(), shown2);
    EXPECT_EQ(slush->getTag(), 123);
    EXPECT_EQ(slush->getLocalZOrder(), 98);
    EXPECT_EQ(slush->getPosition(), Vec2(0, 0));
    engine::Sprite* again = cup->getSlushySprite();
    shown2->showWithSlushySprite(again);
    EXPECT_EQ(slush->getParent(), nullptr);
    EXPECT_EQ(shown2->getChildByTag(123), again);
    // Searches everything under the cup, because getChildByTag returns one match and would not
    // reveal a leftover.
    EXPECT_EQ(testsupport::nodesUnder<Node>(shown2, [](const Node* node) { return node->getTag() == 123; }).size(), 1u);
}

TEST_F(SlushyCupTest, NoSlushSpriteIsRefusedAndChangesNothing) {
    // A plain sprite serves as slush, so no pouring is needed. The null has to be caught before
    // the present sprite is removed, or the child count would drop by one and tag 123 would be
    // gone.
    cup->showWithSlushySprite(engine::Sprite::create("cup_ice2.png"));
    const std::size_t children = cup->getChildrenCount();
    cup->showWithSlushySprite(nullptr);
    EXPECT_TRUE(log.contains("slushy sprite must not be nil!"));
    EXPECT_EQ(cup->getChildrenCount(), children);
    EXPECT_TRUE(engine::PictureFinder::shows(static_cast<engine::Sprite*>(cup->getChildByTag(123)), "cup_ice2.png"));
}

}  // namespace
