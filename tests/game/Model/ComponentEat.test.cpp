/*
 * Checks a treat that loses a piece with each bite, from set-up to the done callback. serve() puts
 * a new owner and component into the running scene, so a test can call it again once the old owner
 * is removed; it leaves doneCalls as it was. Taps go in as scene points, and the outcome is read
 * from the measured share, captured pixels, the owner's children, the sounds played and the log.
 * Treat sizes are picked around the bite, a disc 96 points across: a 200 x 200 treat outlasts
 * several, while one bite at its centre finishes a 60 x 60 treat.
 */
#include "Model/ComponentEat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/PlatformInput.h"
#include "engine/render/ParticleConfigCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "game/Model/ComponentFixture.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Pixels.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Rgba;
using engine::Vec2;
using testsupport::audioCalls;
using testsupport::tap;

// The middle of the 640 x 960 scene, so a 200 x 200 capture around the owner lies wholly inside
// it.
const Vec2 kOwnerAt(320, 480);

class ComponentEatTest : public testsupport::ComponentFixture {
protected:
    // A treat on a plain node at kOwnerAt, eaten through a component whose done callback counts.
    ComponentEat* serve(engine::Sprite* treat) {
        owner = addOwner(kOwnerAt);
        auto* eat = ComponentBase::create<ComponentEat>();
        // The component has to sit on its owner before the set-up, which otherwise asserts and
        // builds nothing.
        owner->addComponent(eat);
        eat->setupWithEatSprite(treat, [this] { ++doneCalls; });
        return eat;
    }

    Node* owner = nullptr;
    int doneCalls = 0;
};

// A treat whose left half is see-through.
engine::Sprite* halfSeeThroughSprite() {
    // Columns 0 to 99 of 200 are clear, so the share left is 0.5. In the owner's space that is the
    // half from x = -100 to 0.
    auto image = testsupport::makeImage(200, 200, [](int x, int) { return x < 100 ? Rgba(0, 0, 0, 0) : Rgba(255, 0, 0, 255); });
    return engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(image.get()));
}

TEST_F(ComponentEatTest, AWholeTreatMeasuresTheShareOfItsPictureThatIsNotTransparent) {
    ComponentEat* eat = serve(testsupport::solidSprite(200, 200));
    EXPECT_NEAR(eat->checkEatFinshed(), 1.0f, 0.01f);
    // Measuring also logs the share with six decimals. The next test relies on that line to see a
    // measurement it did not ask for itself.
    EXPECT_TRUE(log.contains("1.000000"));

    owner->removeFromParent();
    eat = serve(halfSeeThroughSprite());
    EXPECT_NEAR(eat->checkEatFinshed(), 0.5f, 0.05f);
}

TEST_F(ComponentEatTest, ABiteOnASeeThroughPartOfTheTreatStillCrunchesThrowsCrumbsAndMeasures) {
    // The hit box is the picture's whole box: a pop's see-through corners bite like the rest.
    serve(halfSeeThroughSprite());
    // Emptied so that the share found below can only have been logged by the tap.
    engine::LogSink::clear();
    // The disc reaches from x = -108 to -12, wholly within the clear half, so the share stays at
    // 0.5 although a bite was made.
    tap(kOwnerAt + Vec2(-60, 0));
    EXPECT_EQ(audioCalls(), std::vector<std::string>{"effect eat.mp3 #1"});
    EXPECT_EQ(owner->getChildrenCount(), 2u) << "the treat and the crumbs";
    EXPECT_TRUE(log.contains("0.500000")) << "measured after the bite, which cut nothing";
    EXPECT_EQ(doneCalls, 0);
}

TEST_F(ComponentEatTest, ABiteCutsTheShapeOutOfTheTreatWhereTheFingerTouched) {
    ComponentEat* eat = serve(testsupport::solidSprite(200, 200));
    tap(kOwnerAt + Vec2(50, 50));
    EXPECT_EQ(audioCalls(), std::vector<std::string>{"effect eat.mp3 #1"});

    // The bite shape is a disc 96 points across.
    auto shot = captureAround(owner, 200);
    // The owner is in the middle of the capture, so a tap at (50, 50) from it lands on pixel (100
    // + 50, 100 + 50).
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 150, 150).a, 0) << "under the finger";
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 150 + 40, 150).a, 0) << "inside the bite";
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 150 - 60, 150).a, 255) << "beside the bite";
    EXPECT_EQ(testsupport::pixelAtFromBottom(*shot, 20, 20).a, 255);
    // With a radius of 48 the disc takes about 7,238 of 40,000 pixels, or 0.18, and leaves 0.82.
    // It ends near pixel 198, inside the treat, so none of its area is lost over the edge.
    const float bitten = 3.14159f * 48 * 48 / (200 * 200);
    EXPECT_NEAR(eat->checkEatFinshed(), 1.0f - bitten, 0.03f);
    EXPECT_EQ(doneCalls, 0);
    EXPECT_TRUE(eat->isEnabled());
}

TEST_F(ComponentEatTest, TheBiteShapeAndTheCrumbsAreLoadedWithTheTreatAndKeptForEveryBite) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::ParticleConfigCache* lists = engine::ParticleConfigCache::getInstance();
    // Both caches have to start without these files, or the checks after serve() would pass even
    // if the set-up had loaded nothing.
    ASSERT_EQ(cache->find("eatshape_mask.png"), nullptr);
    ASSERT_EQ(lists->size(), 0u);
    serve(testsupport::solidSprite(200, 200));
    EXPECT_EQ(lists->size(), 1u) << "the crumbs' list, read before the first bite";
    engine::Texture2D* shape = cache->find("eatshape_mask.png");
    ASSERT_NE(shape, nullptr) << "loaded before the first bite";
    // Closing a scene lets go of every picture nothing else holds; the shape stays.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->find("eatshape_mask.png"), shape);

    tap(kOwnerAt + Vec2(50, 50));
    auto* clipping = dynamic_cast<engine::ClippingNode*>(owner->getChildren().front());
    ASSERT_NE(clipping, nullptr);
    // A bite is kept as a sprite in the stencil of the clipping node. Sharing the texture pointer
    // with the cache shows that it uses the picture loaded at set-up.
    ASSERT_EQ(clipping->getStencil()->getChildrenCount(), 1u);
    auto* bite = dynamic_cast<engine::Sprite*>(clipping->getStencil()->getChildren().front());
    ASSERT_NE(bite, nullptr);
    EXPECT_EQ(bite->getTexture(), shape);
}

TEST_F(ComponentEatTest, ABiteBiggerThanTheTreatFinishesItOnceAndLaterTouchesDoNothingUntilSwitchedOnAgain) {
    ComponentEat* eat = serve(testsupport::solidSprite(60, 60));
    // The corners are 30 * sqrt(2) = 42.4 points from the centre, within the disc's radius of 48,
    // so this bite leaves nothing.
    tap(kOwnerAt);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_FALSE(eat->isEnabled());
    EXPECT_FLOAT_EQ(eat->checkEatFinshed(), 0.0f);

    tap(kOwnerAt);
    tap(kOwnerAt + Vec2(20, 0));
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(audioCalls(), std::vector<std::string>{"effect eat.mp3 #1"});

    // A scene that switches it on again (a dialog answered no): the empty treat is finished anew.
    eat->setEnabled(true);
    tap(kOwnerAt);
    EXPECT_EQ(doneCalls, 2);
    EXPECT_FALSE(eat->isEnabled());
}

TEST_F(ComponentEatTest, ResetBringsTheWholeTreatBackAndItCanBeEatenAgain) {
    ComponentEat* eat = serve(testsupport::solidSprite(200, 200));
    tap(kOwnerAt + Vec2(-60, 0));
    tap(kOwnerAt + Vec2(60, 0));
    // One of these bites alone would leave about 0.83, since 8 points of its disc hang over the
    // edge. Both together leave about 0.65, so a share under 0.8 proves that both cut.
    ASSERT_LT(eat->checkEatFinshed(), 0.8f);
    const std::size_t withCrumbs = owner->getChildrenCount();
    ASSERT_EQ(withCrumbs, 3u) << "the treat and two bursts of crumbs";

    eat->reset();
    // An unchanged count also shows that the whole treat takes the place of the bitten one and is
    // not added beside it.
    EXPECT_EQ(owner->getChildrenCount(), withCrumbs) << "crumbs already flying end by themselves";
    EXPECT_NEAR(eat->checkEatFinshed(), 1.0f, 0.01f);
    EXPECT_EQ(captureAround(owner, 200)->getWidth(), 200);
    EXPECT_EQ(testsupport::countPixels(*captureAround(owner, 200), [](const Rgba& c) { return c.a == 0; }), 0);

    // Finished, reset and finished again: the done callback runs each time.
    owner->removeFromParent();
    doneCalls = 0;
    eat = serve(testsupport::solidSprite(60, 60));
    tap(kOwnerAt);
    eat->reset();
    EXPECT_TRUE(eat->isEnabled());
    tap(kOwnerAt);
    EXPECT_EQ(doneCalls, 2);
}

TEST_F(ComponentEatTest, ATouchBesideTheTreatPlaysNothingAndBitesNothing) {
    ComponentEat* eat = serve(testsupport::solidSprite(60, 60));
    // The box reaches 30 points from the centre, so 31 is just outside it.
    tap(kOwnerAt + Vec2(31, 0));
    tap(kOwnerAt + Vec2(0, -31));
    EXPECT_TRUE(audioCalls().empty());
    EXPECT_EQ(owner->getChildrenCount(), 1u) << "no crumbs either";
    EXPECT_NEAR(eat->checkEatFinshed(), 1.0f, 0.01f);

    tap(kOwnerAt + Vec2(30, 30));
    EXPECT_EQ(audioCalls().size(), 1u) << "the box's edges belong to the treat";
}

TEST_F(ComponentEatTest, CrumbsFlyFromTheBiteCountAsTreatWhileTheyFlyAndGoByThemselves) {
    ComponentEat* eat = serve(testsupport::solidSprite(60, 60));
    tap(kOwnerAt + Vec2(10, -5));
    ASSERT_EQ(doneCalls, 1);

    ASSERT_EQ(owner->getChildrenCount(), 2u);
    auto* crumbs = dynamic_cast<engine::ParticleSystem*>(owner->getChildren().back());
    ASSERT_NE(crumbs, nullptr);
    EXPECT_EQ(crumbs->getFileName(), "biting.plist");
    // The burst is a child of the owner, so its position is the tap relative to the owner and not
    // the scene point (330, 475).
    EXPECT_EQ(crumbs->getPosition(), Vec2(10, -5));
    EXPECT_EQ(crumbs->getLocalZOrder(), 10);

    // Crumbs need frames before they show. From then on they are captured along with the treat, so
    // even a finished treat measures above 0 until the burst is over.
    testsupport::step(2);
    EXPECT_GT(eat->checkEatFinshed(), 0.0f) << "crumbs in the captured area";
    testsupport::advance(2.0);
    EXPECT_EQ(owner->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(eat->checkEatFinshed(), 0.0f);
}

TEST_F(ComponentEatTest, TheTreatIsEatenUpBelowHalfAPercentOfItsPixels) {
    struct Row {
        int visible;
        int alpha;
        bool eatenUp;
    };
    // Half a percent of 2,500 is 12.5: 12 pixels make 0.0048, below the limit, and 13 make 0.0052,
    // above it. The row at alpha 1 shows that pixels are counted, not weighted by their alpha.
    const std::vector<Row> rows = {
        {0, 255, true}, {12, 255, true}, {13, 255, false}, {13, 1, false}, {2500, 255, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.visible << " of 2,500 at alpha " << row.alpha);
        auto image = testsupport::makeImage(50, 50, [&row](int x, int y) {
            // Fills row by row from the first pixel of the image: 13 visible pixels are x = 0 to
            // 12 of row 0.
            return y * 50 + x < row.visible ? Rgba(row.alpha, row.alpha, row.alpha, row.alpha) : Rgba(0, 0, 0, 0);
        });
        const float fraction = ComponentEat::visibleFraction(*image);
        EXPECT_FLOAT_EQ(fraction, row.visible / 2500.0f);
        EXPECT_EQ(fraction < ComponentEat::kEatenUpFraction, row.eatenUp);
    }
}

TEST_F(ComponentEatTest, ASetUpThatFailsItsChecksBuildsNothingAndLaterTouchesDoNothing) {
    struct Row {
        std::string message;
        bool attached;
        bool withTreat;
    };
    const std::vector<Row> rows = {
        {"Must set owner first!", false, true},
        {"EatSprite must not be nil!", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        engine::LogSink::clear();
        Node* node = addOwner(kOwnerAt);
        // The reference keeps the component alive in the row that never attaches it, where no node
        // holds it.
        RefPtr<ComponentEat> eat(ComponentBase::create<ComponentEat>());
        if (row.attached) node->addComponent(eat.get());
        eat->setupWithEatSprite(row.withTreat ? testsupport::solidSprite(60, 60) : nullptr, [this] { ++doneCalls; });
        EXPECT_TRUE(log.contains("Assert failed: " + row.message));
        EXPECT_EQ(node->getChildrenCount(), 0u);

        tap(kOwnerAt);
        eat->reset();
        // With nothing built the share reads as 1, a whole treat, so a failed set-up does not look
        // like a finished treat.
        EXPECT_FLOAT_EQ(eat->checkEatFinshed(), 1.0f);
        EXPECT_TRUE(audioCalls().empty());
        EXPECT_EQ(doneCalls, 0);
        node->removeFromParent();
    }
}

TEST_F(ComponentEatTest, OnceTheTreatIsTakenOffItsOwnerABiteDoesNothing) {
    ComponentEat* eat = serve(testsupport::solidSprite(60, 60));
    // The component stays on the owner while the nodes it built go away, so the tap and reset()
    // below both meet a component without a treat.
    owner->removeAllChildren();
    testsupport::step();  // the clipping node and the bites' stencil are gone
    tap(kOwnerAt);
    EXPECT_TRUE(audioCalls().empty());
    EXPECT_EQ(owner->getChildrenCount(), 0u) << "no crumbs";
    EXPECT_EQ(doneCalls, 0);

    eat->reset();
    EXPECT_EQ(owner->getChildrenCount(), 0u) << "nothing comes back";
    EXPECT_FLOAT_EQ(eat->checkEatFinshed(), 1.0f) << "nothing to measure";
}

}  // namespace
