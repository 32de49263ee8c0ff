/*
 * Examines how a block of ice cream is cut into four parts with three guide lines, and how each
 * step of the knife moves them. PartsProbe opens the block's parts and lines to the tests, and
 * xs() and opacities() turn them into lists that compare in one go. Slides and fades take time, so
 * a test asks for one and then advances the clock before it looks.
 */
#include "Widget/IceCreamParts.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/GameSceneFixture.h"
#include "support/FrameClock.h"

namespace {

using engine::Sprite;

// A cut's slide and fades last 0.3 s; they start at the frame after they are asked for.
constexpr double kCutSeconds = 0.3 + testsupport::kFrameSeconds;

// The block with its parts and lines in view.
class PartsProbe : public IceCreamParts {
public:
    // Built anew at each call, so the sprites of a second set-up are seen; a list kept from before
    // it would still point at the first block's sprites.
    std::vector<Sprite*> parts() const { return {_part1, _part2, _part3, _part4}; }
    std::vector<Sprite*> lines() const { return {_guideLine1, _guideLine2, _guideLine3}; }
};

std::vector<float> xs(const std::vector<Sprite*>& sprites) {
    std::vector<float> result;
    result.reserve(sprites.size());
    for (const Sprite* sprite : sprites) result.push_back(sprite->getPositionX());
    return result;
}

std::vector<int> opacities(const std::vector<Sprite*>& sprites) {
    std::vector<int> result;
    result.reserve(sprites.size());
    for (const Sprite* sprite : sprites) result.push_back(sprite->getOpacity());
    return result;
}

// A block of cream 7 in a running scene, so that its cuts play.
class IceCreamPartsTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        engine::Scene* scene = runScene();
        block = BaseNode::create<PartsProbe>();
        ASSERT_NE(block, nullptr);
        block->setupWithIndex(7);
        scene->addChild(block);
    }

    PartsProbe* block = nullptr;
};

TEST_F(IceCreamPartsTest, TheBlockIsThePackageCutIntoFourPartsWithUnseenLinesBetween) {
    EXPECT_EQ(block->getContentSize(), engine::Size(300, 216));
    EXPECT_TRUE(block->isCascadeOpacityEnabled());
    engine::Texture2D* package = engine::TextureCache::getInstance()->find("ice_cream_package7.png");
    ASSERT_NE(package, nullptr);

    // Each cut starts where the one before ends: 54, then 54 + 65 = 119, then 119 + 66 = 185.
    const std::vector<engine::Rect> cuts = {{0, 0, 54, 216}, {54, 0, 65, 216}, {119, 0, 66, 216}, {185, 0, 114, 216}};
    const std::vector<Sprite*> parts = block->parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ASSERT_NE(parts[i], nullptr);
        EXPECT_EQ(parts[i]->getTexture(), package);
        EXPECT_EQ(parts[i]->getTextureRect(), cuts[i]) << "part " << i + 1;
        EXPECT_EQ(parts[i]->getLocalZOrder(), 3);
        EXPECT_EQ(parts[i]->getPositionY(), 0.0f);
    }
    // These are centres, counted from the middle of the 300-point block. The first part is 54 wide
    // and starts at -150, so its centre is -123; the next starts at -96, and half of its 65 brings
    // it to -63.5.
    EXPECT_EQ(xs(parts), (std::vector<float>{-123, -63.5f, 2, 92}));

    // Each line stands at the right edge of the part to its left, where the knife will go.
    for (Sprite* line : block->lines()) {
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getTexture(), engine::TextureCache::getInstance()->find("cutline.png"));
        EXPECT_EQ(line->getLocalZOrder(), 4);
    }
    EXPECT_EQ(xs(block->lines()), (std::vector<float>{-96, -31, 35}));
    EXPECT_EQ(opacities(block->lines()), (std::vector<int>{0, 0, 0}));
}

TEST_F(IceCreamPartsTest, EachCutShowsItsOwnLineThenFreesThePartRightOfIt) {
    struct Case {
        int step;
        std::vector<int> linesShown;
        // Where the parts stand after this cut and those before it, as the block is not rebuilt
        // between cases.
        std::vector<float> partsAfterCut;
    };
    // The three cuts in the order the knife makes them, right to left.
    const std::vector<Case> cases = {
        {4, {0, 0, 255}, {-123, -63.5f, 2, 152}},
        {3, {0, 255, 0}, {-123, -63.5f, 42, 152}},
        {2, {255, 0, 0}, {-123, -43.5f, 42, 152}},
    };
    // Step n shows line n - 1 and moves part n: step 4 lights the third line and takes part 4 from
    // 92 to 152. The slides of 60, 40 and 20 points leave equal gaps of 20 between the parts at
    // the end.
    for (const Case& cut : cases) {
        SCOPED_TRACE(cut.step);
        block->showGuideLine(cut.step);
        testsupport::advance(kCutSeconds);
        EXPECT_EQ(opacities(block->lines()), cut.linesShown);

        block->showPart(cut.step);
        testsupport::advance(0.15);
        EXPECT_GT(opacities(block->lines())[0] + opacities(block->lines())[1] + opacities(block->lines())[2], 0)
            << "the line fades while the part slides";
        testsupport::advance(kCutSeconds - 0.15);
        EXPECT_EQ(xs(block->parts()), cut.partsAfterCut);
        EXPECT_EQ(opacities(block->lines()), (std::vector<int>{0, 0, 0}));
    }
}

TEST_F(IceCreamPartsTest, StepsOtherThanTheThreeCutsChangeNothing) {
    for (int step : {1, 5, 0, -1}) {
        SCOPED_TRACE(step);
        block->showGuideLine(step);
        block->showPart(step);
        testsupport::advance(0.5);
        EXPECT_EQ(xs(block->parts()), (std::vector<float>{-123, -63.5f, 2, 92}));
        EXPECT_EQ(opacities(block->lines()), (std::vector<int>{0, 0, 0}));
    }
}

TEST_F(IceCreamPartsTest, ACutWhoseLineWasNeverShownStillFreesItsPart) {
    block->showPart(3);
    testsupport::advance(kCutSeconds);
    // Part 3 moves from 2 to 42 while part 4 stays at 92, so a cut does not need the one before
    // it.
    EXPECT_EQ(xs(block->parts()), (std::vector<float>{-123, -63.5f, 42, 92}));
    EXPECT_EQ(opacities(block->lines()), (std::vector<int>{0, 0, 0}));
}

TEST_F(IceCreamPartsTest, FadingTheBlockFadesItsPartsAndLines) {
    block->showGuideLine(4);
    // Brings a line to full opacity first, or the check on the lines would pass without any
    // fading.
    testsupport::advance(kCutSeconds);
    block->setOpacity(0);
    for (Sprite* sprite : block->parts()) EXPECT_EQ(sprite->getDisplayedOpacity(), 0);
    for (Sprite* sprite : block->lines()) EXPECT_EQ(sprite->getDisplayedOpacity(), 0);
}

TEST_F(IceCreamPartsTest, ASecondSetUpBuildsAFreshBlockInPlaceOfTheFirst) {
    block->showGuideLine(4);
    block->showPart(4);
    // The slide and fade asked for above have not played yet; if either lived on, the half second
    // below would move part 4 to 152 or light a line.
    block->setupWithIndex(12);
    testsupport::advance(0.5);
    EXPECT_EQ(block->getChildrenCount(), 7u);
    EXPECT_EQ(block->parts()[3]->getTexture(), engine::TextureCache::getInstance()->find("ice_cream_package12.png"));
    EXPECT_EQ(xs(block->parts()), (std::vector<float>{-123, -63.5f, 2, 92}));
    EXPECT_EQ(opacities(block->lines()), (std::vector<int>{0, 0, 0}));
}

}  // namespace
