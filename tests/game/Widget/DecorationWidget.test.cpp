#include "Widget/DecorationWidget.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/events/EventDispatcher.h"
#include "engine/events/PlatformInput.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::PlatformInput;
using engine::Vec2;

// The stickers' layer stands off the world's origin, so that positions and the move box are in its
// space.
const Vec2 kLayerPosition(20, 30);
const Vec2 kStickerPosition(300, 450);
// A 100 x 100 picture gets a frame of 1.4 times the frame's 100 points: its buttons sit at the
// frame's corners, 70 points off the sticker's centre in x and in y.
const char* const kPicture = "Toppings1.png";
const Vec2 kToScaleButton(70, -70);
const Vec2 kToDeleteButton(-70, 70);
const float kCornerDistance = std::sqrt(70.0f * 70.0f * 2);

class DecorationWidgetTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        savedTouchPriority = DecorationWidget::touchPriority;
        engine::Scene* scene = runScene();
        layer = engine::Node::create();
        layer->setPosition(kLayerPosition);
        scene->addChild(layer);
    }
    void TearDown() override {
        DecorationWidget::touchPriority = savedTouchPriority;
        GameSceneFixture::TearDown();
    }

    // An enabled sticker in the layer at that position, held by the layer alone.
    DecorationWidget* addSticker(const Vec2& position = kStickerPosition) {
        DecorationWidget* sticker = DecorationWidget::create(kPicture);
        sticker->setPosition(position);
        sticker->setEnable(true);
        layer->addChild(sticker);
        testsupport::drainPool();
        return sticker;
    }

    // The world point of a point given in the layer's space.
    static Vec2 world(const Vec2& inLayer) { return kLayerPosition + inLayer; }

    // The sticker's frame, found by its picture.
    static engine::Node* frameOf(const DecorationWidget* sticker) {
        return testsupport::imageViewShowing(sticker, "frame.png");
    }

    // From now on counts in `unswallowed` the touches that no sticker swallowed: a listener served
    // after every sticker.
    void countUnswallowedTouches() {
        engine::TouchListener* listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++unswallowed;
            return false;
        };
        layer->getEventDispatcher()->addFixedPriorityListener(listener, 1000000);
    }

    engine::Node* layer = nullptr;
    int savedTouchPriority = 0;
    int unswallowed = 0;
};

TEST_F(DecorationWidgetTest, ATouchGoesToTheNewestStickerThatWantsIt) {
    DecorationWidget* older = addSticker({300, 450});
    DecorationWidget* newer = addSticker({340, 450});
    const Vec2 overlap = world({320, 450});

    testsupport::drag(overlap, overlap + Vec2(0, 40), 1);
    EXPECT_EQ(newer->getPosition(), Vec2(340, 490));
    EXPECT_EQ(older->getPosition(), Vec2(300, 450)) << "the newer one swallowed it";

    newer->setEnable(false);
    testsupport::drag(overlap, overlap + Vec2(0, 40), 1);
    EXPECT_EQ(newer->getPosition(), Vec2(340, 490)) << "switched off, even on its visible frame";
    EXPECT_EQ(older->getPosition(), Vec2(300, 490));
}

TEST_F(DecorationWidgetTest, TheScaleButtonScalesWithinLimitsAndTurnsWithTheFinger) {
    const struct {
        const char* what;
        Vec2 fingerFromCentre;
        float scale;
        float rotationDegrees;
    } rows[] = {
        {"in to a fifth of the corner", kToScaleButton * 0.2f, 0.5f, 0},
        {"at the corner", kToScaleButton, 1.0f, 0},
        {"out to three corners", kToScaleButton * 3.0f, 1.5f, 0},
        {"a quarter turn the other way round", {70, 70}, 1.0f, -90},
        {"a quarter turn far out", Vec2(-70, -70) * 3.0f, 1.5f, 90},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        DecorationWidget* sticker = addSticker();
        PlatformInput::touchBegan(0, world(kStickerPosition + kToScaleButton));
        PlatformInput::touchMoved(0, world(kStickerPosition + row.fingerFromCentre));
        EXPECT_NEAR(sticker->getScale(), row.scale, 1e-4);
        EXPECT_NEAR(sticker->getRotation(), row.rotationDegrees, 1e-3);
        EXPECT_EQ(sticker->getPosition(), kStickerPosition) << "it turns about its centre";
        PlatformInput::touchEnded(0, world(kStickerPosition + row.fingerFromCentre));
        sticker->removeFromParent();
    }
}

TEST_F(DecorationWidgetTest, ASecondScaleGestureGoesOnFromTheTurnOfTheFirst) {
    DecorationWidget* sticker = addSticker();
    testsupport::drag(world(kStickerPosition + kToScaleButton), world(kStickerPosition + Vec2(70, 70)), 3);
    ASSERT_NEAR(sticker->getRotation(), -90, 1e-3);
    // Turned a quarter counter-clockwise, the scale button now sits at the upper right.
    testsupport::drag(world(kStickerPosition + Vec2(70, 70)), world(kStickerPosition + Vec2(-70, 70)), 3);
    EXPECT_NEAR(sticker->getRotation(), -180, 1e-3);
}

TEST_F(DecorationWidgetTest, ADragStopsAtTheMoveBoxAndGoesOnOnceAStepLandsInside) {
    DecorationWidget* sticker = addSticker();
    sticker->setMoveBoundingBox(engine::Rect(280, 400, 80, 100));
    const float steps[] = {20, 20, 20, 20, -20};
    const float expectedX[] = {320, 340, 360, 360, 340};
    Vec2 finger = world(kStickerPosition);
    PlatformInput::touchBegan(0, finger);
    for (int i = 0; i < 5; ++i) {
        finger += Vec2(steps[i], 0);
        PlatformInput::touchMoved(0, finger);
        EXPECT_EQ(sticker->getPosition(), Vec2(expectedX[i], 450)) << "step " << i;
    }
    PlatformInput::touchEnded(0, finger);
}

TEST_F(DecorationWidgetTest, OnlyAReleaseOverTheDeleteButtonDeletes) {
    DecorationWidget* sticker = addSticker();
    int deletes = 0;
    sticker->setDeleteCallback([&deletes] { ++deletes; });

    // A press on delete that slides off and is released elsewhere keeps the sticker.
    testsupport::drag(world(kStickerPosition + kToDeleteButton), world(kStickerPosition + Vec2(200, 0)), 2);
    EXPECT_EQ(sticker->getParent(), layer);
    EXPECT_EQ(deletes, 0);
    EXPECT_EQ(testsupport::countAudioCalls("effect delete.mp3"), 0);

    // A drag held in place by its move box and released over delete removes it.
    sticker->setMoveBoundingBox(engine::Rect(kStickerPosition, {0, 0}));
    ASSERT_EQ(sticker->getReferenceCount(), 1u) << "the layer holds the last reference";
    testsupport::drag(world(kStickerPosition), world(kStickerPosition + kToDeleteButton), 3);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(testsupport::countAudioCalls("effect delete.mp3"), 1);

    // Nothing of it answers later touches.
    countUnswallowedTouches();
    testsupport::tap(world(kStickerPosition));
    EXPECT_EQ(unswallowed, 1);
}

TEST_F(DecorationWidgetTest, TheFrameHidesAtTheSecondTickAndATouchOnThePictureBringsItBack) {
    DecorationWidget* sticker = addSticker();
    int selects = 0;
    sticker->setSelectCallback([&selects] { ++selects; });
    engine::Node* frame = frameOf(sticker);
    ASSERT_NE(frame, nullptr);
    testsupport::advance(1.0);
    EXPECT_TRUE(frame->isVisible()) << "one tick";
    testsupport::advance(1.0);
    EXPECT_FALSE(frame->isVisible()) << "two ticks";

    // With the frame hidden, the frame's margin around the picture is not the sticker's.
    countUnswallowedTouches();
    testsupport::tap(world(kStickerPosition + Vec2(60, 0)));
    EXPECT_EQ(unswallowed, 1);
    EXPECT_FALSE(frame->isVisible());

    testsupport::drag(world(kStickerPosition), world(kStickerPosition + Vec2(-30, 10)), 1);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(sticker->getPosition(), kStickerPosition + Vec2(-30, 10)) << "the same touch drags";
    EXPECT_EQ(unswallowed, 1);

    // A touch event keeps the frame up: ticks count from the last one.
    testsupport::advance(1.5);
    PlatformInput::touchBegan(0, world(kStickerPosition + Vec2(-30, 10)));
    testsupport::advance(1.0);
    EXPECT_TRUE(frame->isVisible());
    PlatformInput::touchEnded(0, world(kStickerPosition + Vec2(-30, 10)));
    testsupport::advance(1.0);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(DecorationWidgetTest, ATouchOutsideASelectedStickerHidesItsFrameAndGoesOn) {
    DecorationWidget* sticker = addSticker();
    countUnswallowedTouches();
    testsupport::tap(world(kStickerPosition + Vec2(150, 0)));
    EXPECT_FALSE(frameOf(sticker)->isVisible());
    EXPECT_EQ(unswallowed, 1);
    testsupport::tap(world(kStickerPosition + Vec2(150, 0)));
    EXPECT_EQ(unswallowed, 2);
}

TEST_F(DecorationWidgetTest, TheCountdownOfPrioritiesStopsAtOne) {
    DecorationWidget::touchPriority = 10;
    addSticker();
    EXPECT_EQ(DecorationWidget::touchPriority, 9);

    DecorationWidget::touchPriority = 1;
    DecorationWidget* older = addSticker({300, 450});
    DecorationWidget* newer = addSticker({340, 450});
    EXPECT_EQ(DecorationWidget::touchPriority, 1);
    // Both listen at 1, where the one registered first is served first.
    const Vec2 overlap = world({320, 450});
    testsupport::drag(overlap, overlap + Vec2(0, 40), 1);
    EXPECT_EQ(older->getPosition(), Vec2(300, 490));
    EXPECT_EQ(newer->getPosition(), Vec2(340, 450));
}

TEST_F(DecorationWidgetTest, ANewStickerIsOffFramedAndSparkles) {
    DecorationWidget* sticker = DecorationWidget::create(kPicture);
    ASSERT_NE(sticker, nullptr);
    EXPECT_FALSE(sticker->getEnable());
    EXPECT_EQ(sticker->getSize(), engine::Size(100, 100));
    EXPECT_FLOAT_EQ(frameOf(sticker)->getScale(), 1.4f);
    EXPECT_EQ(sticker->getChildrenCount(), 3u) << "picture, frame and a burst of sparkles";
    EXPECT_EQ(sticker->getChildren().back()->getLocalZOrder(), 10);

    // Off, it lets every touch through.
    sticker->setPosition(kStickerPosition);
    layer->addChild(sticker);
    countUnswallowedTouches();
    testsupport::drag(world(kStickerPosition), world(kStickerPosition + Vec2(20, 0)), 1);
    EXPECT_EQ(unswallowed, 1);
    EXPECT_EQ(sticker->getPosition(), kStickerPosition);
}

}  // namespace
