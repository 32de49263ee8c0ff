/*
 * Drives an ice cream sandwich with simulated swipes and a stepped clock, and checks its layout,
 * its peel, its drop-in and its sprinkle. The fixture puts a shown sandwich into a running scene,
 * and a probe subclass opens its parts and flags to the tests. The finish callback writes "peeled"
 * into the journal, so the journal's entries count the finished peels. A swipe starts the peel at
 * once, but the end shows only after the clock has been advanced far enough. A test that calls
 * setupWithIndex again must also call showWithAnimation before a swipe can count, because the
 * set-up hides the parts.
 */
#include "Widget/IceCreamSandwich.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/PictureFinder.h"
#include "game/Model/ComponentFixture.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::PictureFinder;
using engine::Vec2;
using testsupport::advance;
using testsupport::countAudioCalls;
using testsupport::drag;

// The sandwich's parts and peel state in view.
class SandwichProbe : public IceCreamSandwich {
public:
    using IceCreamSandwich::_bottomCookie;
    using IceCreamSandwich::_creamSkin;
    using IceCreamSandwich::_icing;
    using IceCreamSandwich::_isPeeled;
    using IceCreamSandwich::_isPeeling;
    using IceCreamSandwich::_topCookie;
};

// kOnCream follows from this point: it is (260, 370), 20 above the cream's lower edge and 20 below
// the top cookie's edge. Moving the sandwich moves the swipes with it.
const Vec2 kSandwichAt(320, 400);
// The cream (the 320 x 100 side of cream 1) spans x 160 to 480 and y 350 to 450 on the screen;
// the top cookie covers it from y 390 up, so the strip below that shows the skin or the cream.
const Vec2 kOnCream = kSandwichAt + Vec2(-60, -30);
constexpr double kPeelSeconds = 2.14;
// One stage of the drop-in. The skin and the icing appear after the first stage, the top cookie is
// still falling at 0.7 s, and the whole sandwich is at rest by 1.05 s.
constexpr double kDropSeconds = 0.3;

// A sandwich of cookie 4 and cream 1 standing in a running scene, the skin on, with a guide
// arrow beside it as the assembling step puts one there.
class IceCreamSandwichTest : public testsupport::ComponentFixture {
protected:
    // The base set-up goes first because build already needs the inherited scene.
    void SetUp() override {
        ComponentFixture::SetUp();
        build();
    }

    // A fresh sandwich in place of the earlier one, shown at once.
    void build(bool withGuide = true) {
        if (sandwich) sandwich->removeFromParent();
        // There may be no guide to remove, as on the first call or after a peeling swipe, which
        // takes the arrow away itself.
        scene->removeChildByName("guide");
        sandwich = BaseNode::create<SandwichProbe>();
        // A failed ASSERT returns from build only, not from the test that called it, and it
        // compiles only while build returns void.
        ASSERT_NE(sandwich, nullptr);
        sandwich->setupWithIndex(4, 1);
        sandwich->setPosition(kSandwichAt);
        sandwich->setFinishCallback([this] { journal.add("peeled"); });
        scene->addChild(sandwich, 10);
        if (withGuide) scene->addChild(engine::Sprite::create("arrow.png"), 11, "guide");
        sandwich->showWithAnimation(false);
    }

    // A finger across the cream from `from` by `by`.
    static void swipe(const Vec2& from, const Vec2& by) { drag(from, from + by); }

    // True from the accepted swipe until the peel ends; _isPeeled takes over from there.
    bool peeling() const { return sandwich->_isPeeling; }
    // The count runs on across all the sandwiches of one test, so a test that builds several
    // compares it before and after each swipe.
    int peelSounds() const { return countAudioCalls("effect 19_remove.mp3"); }

    // Null until the first build, which is why build checks it before taking the old sandwich out.
    SandwichProbe* sandwich = nullptr;
};

// The fixture has already built and shown cookie 4 with cream 1. Four children after this second
// set-up mean that no old part was left behind, and hidden parts mean that the earlier showing was
// undone.
TEST_F(IceCreamSandwichTest, TheFourPartsAreBuiltHiddenInTheirRestingPlaces) {
    sandwich->setupWithIndex(7, 12);
    EXPECT_EQ(sandwich->getChildrenCount(), 4u);
    struct Row {
        Node* part;
        int z;
        Vec2 rest;
    };
    const std::vector<Row> rows = {
        {sandwich->_bottomCookie, 1, {0, -42}},
        {sandwich->_icing, 2, {0, 0}},
        {sandwich->_creamSkin, 3, {0, 0}},
        {sandwich->_topCookie, 5, {-5, 55}},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.part, nullptr);
        EXPECT_EQ(row.part->getParent(), sandwich);
        EXPECT_EQ(row.part->getLocalZOrder(), row.z);
        EXPECT_EQ(row.part->getPosition(), row.rest);
        EXPECT_FALSE(row.part->isVisible());
    }
    EXPECT_TRUE(PictureFinder::shows(sandwich->_topCookie, "cookie_topping7.png"));
    EXPECT_TRUE(PictureFinder::shows(sandwich->_bottomCookie, "cookie_bottom7.png"));
    EXPECT_TRUE(PictureFinder::shows(sandwich->_icing, "icing2_12.png"));

    // The skin shows only where its stencil is not, and the stencil waits a cream's width to the left.
    engine::ClippingNode* skin = sandwich->_creamSkin;
    // Inverted, the stencil hides the skin where it lies over it. Sliding from x -320 to 0 it
    // therefore takes the skin away from the left edge onwards.
    EXPECT_TRUE(skin->isInverted());
    EXPECT_EQ(skin->getAlphaThreshold(), 1.0f);
    ASSERT_EQ(skin->getChildrenCount(), 1u);
    EXPECT_TRUE(PictureFinder::shows(skin->getChildren().front(), "icing1_12.png"));
    EXPECT_TRUE(PictureFinder::shows(skin->getStencil(), "icecream_mask.png"));
    EXPECT_EQ(skin->getStencil()->getPosition(), Vec2(-320, 0));
}

TEST_F(IceCreamSandwichTest, OnlyASwipeOfMoreThan100ToTheRightThatBeginsOnTheCreamPeels) {
    struct Case {
        const char* what;
        Vec2 from;
        Vec2 by;
        bool peels;
    };
    // The limits are tested on both sides: 100 is too short and 101 is enough, x 160 still counts
    // as the cream and x 161 does not. The leftward swipe begins at (40, -30) from the centre,
    // well on the cream, so its direction alone refuses it.
    const std::vector<Case> cases = {
        {"exactly 100 to the right", kOnCream, {100, 0}, false},
        {"101 to the right", kOnCream, {101, 0}, true},
        {"101 to the right and far up", kOnCream, {101, 200}, true},
        {"from the cream's right edge", kSandwichAt + Vec2(160, 0), {101, 0}, true},
        {"from just above the cream", kSandwichAt + Vec2(0, 51), {150, 0}, false},
        {"from just right of the cream", kSandwichAt + Vec2(161, 0), {150, 0}, false},
        {"to the left", kOnCream + Vec2(100, 0), {-150, 0}, false},
        {"straight up", kOnCream, {0, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh sandwich, since one that is peeling or peeled would refuse the
        // next swipe whatever its path.
        build();
        const int soundsBefore = peelSounds();
        swipe(c.from, c.by);
        EXPECT_EQ(peeling(), c.peels);
        EXPECT_EQ(peelSounds() - soundsBefore, c.peels ? 1 : 0);
        EXPECT_EQ(scene->getChildByName("guide") == nullptr, c.peels) << "the arrow goes with a peeling swipe only";
    }
}

TEST_F(IceCreamSandwichTest, ThePaperFliesOffAndTheCallbackRunsOnceAfter2Point14Seconds) {
    swipe(kOnCream, {150, 0});
    ASSERT_TRUE(peeling());
    ASSERT_EQ(sandwich->getChildrenCount(), 5u);
    // The paper has the highest z of the children, so it stands last in the list. The pointer is
    // good only until the peel ends, when the paper is taken off.
    Node* paper = sandwich->getChildren().back();
    EXPECT_TRUE(PictureFinder::shows(paper, "paper1.png"));
    EXPECT_EQ(paper->getLocalZOrder(), 6);
    EXPECT_EQ(paper->getPosition(), Vec2(-116, -11));

    advance(kPeelSeconds - 0.05);
    EXPECT_TRUE(journal.entries().empty());
    // At 2.09 s the paper stands within 5 of x 124, which is 240 to the right of where it began.
    EXPECT_NEAR(paper->getPositionX(), -116 + 240, 5);
    EXPECT_EQ(sandwich->_creamSkin->getStencil()->getPosition(), Vec2(0, 0)) << "the wipe ends first, at 2 s";

    advance(0.1);
    EXPECT_EQ(journal.entries(), std::vector<std::string>{"peeled"});
    EXPECT_FALSE(peeling());
    EXPECT_EQ(sandwich->getChildrenCount(), 4u) << "the paper is gone";
    EXPECT_TRUE(sandwich->_creamSkin->isVisible()) << "the skin stays, covered by its stencil";
}

TEST_F(IceCreamSandwichTest, NoSecondPeelStartsWhilePeelingNorOnceThePeelIsDone) {
    swipe(kOnCream, {150, 0});
    advance(1.0);
    // One second in, the first peel is still under way.
    swipe(kOnCream, {150, 0});
    EXPECT_EQ(peelSounds(), 1) << "refused during the peel";
    EXPECT_EQ(sandwich->getChildrenCount(), 5u) << "one paper only";

    advance(kPeelSeconds);
    ASSERT_TRUE(sandwich->_isPeeled);
    swipe(kOnCream, {150, 0});
    // Waits a whole peel's length, so that a peel begun by mistake would have had time to write a
    // second entry.
    advance(kPeelSeconds + 0.1);
    EXPECT_EQ(peelSounds(), 1) << "refused after the peel";
    EXPECT_EQ(journal.entries(), std::vector<std::string>{"peeled"});

    // A sandwich built again has its skin on, and peels once more.
    sandwich->setupWithIndex(4, 1);
    sandwich->showWithAnimation(false);
    EXPECT_FALSE(sandwich->_isPeeled);
    swipe(kOnCream, {150, 0});
    advance(kPeelSeconds + 0.1);
    // The callback was set once, in build. The second entry shows that setupWithIndex keeps it.
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"peeled", "peeled"}));
}

TEST_F(IceCreamSandwichTest, WithoutGuideOrCallbackThePeelStillEndsNormally) {
    // Replaces the fixture's sandwich and takes its arrow away too, so that the peel finds no
    // guide to remove.
    build(false);
    sandwich->setFinishCallback(nullptr);
    swipe(kOnCream, {150, 0});
    ASSERT_TRUE(peeling());
    advance(kPeelSeconds + 0.1);
    EXPECT_FALSE(peeling());
    // With no callback the journal would stay empty either way, so the flags and the child count
    // have to show that the peel ended.
    EXPECT_TRUE(sandwich->_isPeeled);
    EXPECT_EQ(sandwich->getChildrenCount(), 4u);
}

TEST_F(IceCreamSandwichTest, TheDropInRefusesSwipesUntilTheCreamAppearsAndLandsEveryPart) {
    // Hides the parts that the fixture has shown, so that the drop-in starts from nothing.
    sandwich->setupWithIndex(4, 1);
    sandwich->showWithAnimation(true);
    EXPECT_TRUE(sandwich->_bottomCookie->isVisible());
    EXPECT_EQ(sandwich->_bottomCookie->getPosition(), Vec2(0, 150));
    EXPECT_FALSE(sandwich->_icing->isVisible());
    EXPECT_FALSE(sandwich->_topCookie->isVisible());

    // At 0.2 s only the bottom cookie is on its way; the swipe crosses the place where the cream
    // will be.
    advance(kDropSeconds - 0.1);
    swipe(kOnCream, {150, 0});
    EXPECT_FALSE(peeling()) << "the skin is not there yet";

    // Now 0.35 s, just past the first stage.
    advance(0.15);
    EXPECT_TRUE(sandwich->_creamSkin->isVisible());
    EXPECT_TRUE(sandwich->_icing->isVisible());
    EXPECT_FALSE(sandwich->_topCookie->isVisible()) << "the top cookie comes last";

    // Brings the clock to 1.05 s, beyond three stages of 0.3 s. The resting places below are those
    // of the set-up, so a dropped sandwich ends up like one shown at once.
    advance(kDropSeconds * 2 + 0.1);
    struct Row {
        Node* part;
        Vec2 rest;
    };
    for (const Row& row : std::vector<Row>{{sandwich->_bottomCookie, {0, -42}},
                                           {sandwich->_icing, {0, 0}},
                                           {sandwich->_creamSkin, {0, 0}},
                                           {sandwich->_topCookie, {-5, 55}}}) {
        EXPECT_TRUE(row.part->isVisible());
        EXPECT_EQ(row.part->getPosition(), row.rest);
    }
}

TEST_F(IceCreamSandwichTest, ASwipeOnceTheCreamHasLandedPeelsWhileTheTopCookieStillFalls) {
    sandwich->setupWithIndex(4, 1);
    sandwich->showWithAnimation(true);
    advance(kDropSeconds * 2 + 0.1);
    ASSERT_TRUE(sandwich->_topCookie->isVisible());
    // Guards the point of the test: with the cookie already at its resting height of 55, the swipe
    // would prove nothing about a falling one.
    ASSERT_GT(sandwich->_topCookie->getPositionY(), 55.0f) << "still falling";
    swipe(kOnCream, {150, 0});
    EXPECT_TRUE(peeling());
}

TEST_F(IceCreamSandwichTest, TheSkinIsWipedAwayFromLeftToRight) {
    auto colourAt = [this](const Vec2& local) {
        auto shot = captureAround(sandwich, 400);
        // The sandwich's centre lies at pixel (200, 200) of the 400-wide picture, so local (-100,
        // -30) is read at (100, 170), counted from the bottom left.
        return testsupport::pixelAtFromBottom(*shot, int(local.x) + 200, int(local.y) + 200);
    };
    const Vec2 left(-100, -30), right(100, -30);
    const engine::Rgba skin = colourAt(right);
    // Both halves must match before the swipe, so that a later difference can come only from the
    // wipe.
    ASSERT_EQ(colourAt(left), skin);

    swipe(kOnCream, {150, 0});
    // About halfway through the 2 s wipe, the stencil has passed x -100 but has not reached x 100.
    advance(1.0 + testsupport::kFrameSeconds);
    const engine::Rgba cream = colourAt(left);
    EXPECT_NE(cream, skin) << "the left half shows the cream";
    EXPECT_EQ(colourAt(right), skin) << "the right half still wears its skin";

    advance(kPeelSeconds);
    EXPECT_EQ(colourAt(right), cream);
    EXPECT_EQ(colourAt(left), cream);
}

TEST_F(IceCreamSandwichTest, WithoutItsSkinTheSandwichTakesNoSwipe) {
    sandwich->removeCreamSkin(false);
    EXPECT_FALSE(sandwich->_creamSkin->isVisible());
    swipe(kOnCream, {150, 0});
    // Waits past the length of a peel, so that a late sound, paper or callback would be caught as
    // well.
    advance(kPeelSeconds + 0.1);
    EXPECT_EQ(peelSounds(), 0);
    EXPECT_EQ(sandwich->getChildrenCount(), 4u) << "no paper";
    EXPECT_TRUE(journal.entries().empty());
}

TEST_F(IceCreamSandwichTest, SaysWhenItTakesASwipeAndWhereOneMustBegin) {
    // The box is in the sandwich's own coordinates. Added to its place at (320, 400), it gives the
    // screen area from (160, 350) to (480, 450).
    EXPECT_EQ(sandwich->getSwipeBox(), engine::Rect(-160, -50, 320, 100)) << "the side of cream 1, centred";
    EXPECT_TRUE(sandwich->takesSwipe());
    swipe(kOnCream, {150, 0});
    EXPECT_FALSE(sandwich->takesSwipe()) << "peeling";
    advance(kPeelSeconds + 0.1);
    EXPECT_FALSE(sandwich->takesSwipe()) << "peeled";

    sandwich->setupWithIndex(4, 1);
    EXPECT_FALSE(sandwich->takesSwipe()) << "built, not shown yet";
    sandwich->showWithAnimation(true);
    // At 0.35 s the cream has appeared but not landed; being visible is enough for a swipe.
    advance(kDropSeconds + 0.05);
    EXPECT_TRUE(sandwich->takesSwipe()) << "the skin has appeared";
    sandwich->removeCreamSkin(false);
    EXPECT_FALSE(sandwich->takesSwipe()) << "without its skin";
}

TEST_F(IceCreamSandwichTest, ANewSprinkleTakesThePlaceOfTheLastOne) {
    sandwich->showSprinkle("sprinkle3.png");
    sandwich->showSprinkle("sprinkle5.png");
    int sprinkles = 0;
    // Counts by hand because getChildByTag returns a single child and would not reveal an old
    // sprinkle left beside the new one.
    for (Node* child : sandwich->getChildren()) sprinkles += child->getTag() == 123 ? 1 : 0;
    EXPECT_EQ(sprinkles, 1);
    auto* sprinkle = static_cast<engine::Sprite*>(sandwich->getChildByTag(123));
    EXPECT_TRUE(PictureFinder::shows(sprinkle, "sprinkle5.png"));
    EXPECT_EQ(sprinkle->getPosition(), Vec2(-2, -25));
    EXPECT_EQ(sprinkle->getLocalZOrder(), 6);
}

}  // namespace
