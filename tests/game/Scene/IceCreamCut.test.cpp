/*
 * Plays the cutting step frame by frame and checks the entrance, the three saw cuts, the slice
 * that replaces the block and the way on to the next step. The fixture's helpers build on each
 * other: runCut starts scene and clock, runReadyCut waits out the entrance and clears the sound
 * records, and makeThreeCuts needs that ready state. Drags go in as touches on the knife; results
 * are read back from node positions, opacities and recorded audio calls. Times count from the last
 * clock restart. The cuts go from right to left, and each starts from what the one before left
 * behind.
 */
#include "Scene/IceCreamCut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Model/ComponentMove.h"
#include "Scene/IceCreamCreate.h"
#include "Widget/IceCreamParts.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Timeline.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::Vec2;
using testsupport::childShowing;

// The cutting step with its block, knife and next button in view.
class CutProbe : public IceCreamCut {
public:
    using BaseScene::_topRightButton;
    using IceCreamCut::_iceCreamParts;
    using IceCreamCut::_knife;
};

// Each hand-off between two animations waits for the next frame.
constexpr double kTolerance = 4.5 / 60;
// Height of the block and the knife above the design area's lower edge. Tests on a taller screen
// add the design offset to it; the others use it as a screen height directly.
constexpr float kBlockY = 440;
constexpr const char* kSaw = "18_shortcut.mp3";

// The knife's strokes add up in floats.
bool near(const Vec2& a, const Vec2& b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

// Owns the clock and a plain pointer to the running step. The pointer is set by runCut, so the
// other helpers may only be called after it.
class IceCreamCutTest : public testsupport::GameSceneFixture {
protected:
    // The step for cream 6, running after one frame; the clock starts here.
    CutProbe* runCut() {
        // Set before the scene is created, because the block's picture (ice_cream_package6.png)
        // already follows this index on the first frame.
        AppManager::getInstance()->setIceCreamCreamIndex(6);
        engine::Scene* scene = BaseScene::createScene<CutProbe>(false);
        runScene(scene);
        clock.restart();
        cut = static_cast<CutProbe*>(scene->getChildren().front());
        return cut;
    }
    // The step once its entrance is over: the knife waits right of the block for the first cut.
    CutProbe* runReadyCut() {
        runCut();
        clock.advanceTo(3.1);
        engine::AudioPlayer::getInstance()->clearRecords();
        return cut;
    }

    // The three cuts, each dropped over the middle of the uncut part; the clock restarts at the
    // last drop, and the part of the last cut is free.
    void makeThreeCuts() {
        // Each drop lies 70 left of that cut's right limit: 400 against 470, 300 against 370, 200
        // against 270. The limit moves left with every cut, so the order of these values matters.
        for (float dropX : {400.0f, 300.0f, 200.0f}) {
            clock.restart();
            dropKnifeAt({dropX, kBlockY});
            // A part is free 2.1 s after its drop, so 2.2 leaves the knife ready to be taken again
            // for the next round.
            clock.advanceTo(2.2);
        }
    }

    ComponentMove* knifeDrag() const { return static_cast<ComponentMove*>(cut->_knife->getComponent("move")); }
    // The knife taken by its middle and dropped with its middle at `point`.
    void dropKnifeAt(const Vec2& point) const { testsupport::drag(cut->_knife->getPosition(), point); }

    // The block's four parts and three lines, left to right.
    Node* part(int i) const { return cut->_iceCreamParts->getChildren().at(i - 1); }
    Node* line(int i) const { return cut->_iceCreamParts->getChildren().at(3 + i); }
    std::vector<float> partXs() const {
        std::vector<float> xs;
        for (int i = 1; i <= 4; ++i) xs.push_back(part(i)->getPositionX());
        return xs;
    }

    // When the saw's loop was started and stopped, on the clock; -1 when it was not.
    double sawSeconds(engine::AudioPlayer::Call call) const {
        // Returns the first match, so records left from an earlier cut would hide the one wanted.
        // Callers clear the records before the drop they measure.
        for (const auto& record : engine::AudioPlayer::getInstance()->getRecords()) {
            // A started effect has to be the looping saw itself, while for a stop the kind of call
            // is enough. The file is not compared there, so a stop of some other sound would match
            // too.
            const bool saw = call == engine::AudioPlayer::Call::PlayEffect ? record.file == kSaw && record.loop
                                                                            : record.call == call;
            if (record.call == call && saw) return record.timeSeconds - clock.startSeconds();
        }
        return -1;
    }

    testsupport::SceneClock clock;
    CutProbe* cut = nullptr;
};

// Runs on a tall screen so that positions tied to the design area can be told from those tied to
// the screen's edge: the desk starts at -180 without the offset and ends at the offset plus 220.
TEST_F(IceCreamCutTest, TheBlockSlidesInAndTurnsUprightThenTheKnifeComesAndTheFirstLineShows) {
    useScreen({720, 1280});  // the design area sits 89 up
    runCut();
    const float offY = cut->getDesignOffsetY();
    // 720 x 1280 scaled to a width of 640 is about 1138 high; the 178 beyond 960 are split above
    // and below, which gives 89.
    ASSERT_NEAR(offY, 89, 0.5);
    const float width = cut->getContentSize().width;
    engine::Sprite* desk = childShowing(cut, "desk.png");
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->getPositionY(), -180) << "just below the screen";
    EXPECT_EQ(desk->getLocalZOrder(), 2);
    ASSERT_NE(childShowing(cut, "ice_cream_bg.png"), nullptr);
    EXPECT_EQ(childShowing(cut, "ice_cream_bg.png")->getLocalZOrder(), 1);
    EXPECT_FALSE(cut->_topRightButton->isVisible());

    IceCreamParts* block = cut->_iceCreamParts;
    EXPECT_TRUE(engine::PictureFinder::shows(static_cast<engine::Sprite*>(part(1)), "ice_cream_package6.png"));
    // The block starts lying on its side beyond the left edge, so the slide and the turn can be
    // checked as two separate moments.
    EXPECT_EQ(block->getPosition(), Vec2(-300, offY + kBlockY));
    EXPECT_EQ(block->getRotation(), -90);
    EXPECT_EQ(block->getLocalZOrder(), 3);
    EXPECT_EQ(cut->_knife->getPosition(), Vec2(width + 100, offY + kBlockY)) << "its width right of the screen";
    EXPECT_EQ(cut->_knife->getContentSize(), engine::Size(100, 320));
    EXPECT_TRUE(knifeDrag()->isEnabled()) << "draggable from the start, though off screen";

    // The moments are cumulative seconds from the clock's start: the slide takes 1.1 to 1.6, the
    // turn 1.6 to 2.2, the knife's entrance 2.2 to 2.7 and the line's fade 2.7 to 3.0.
    testsupport::expectTimeline(
        {
            {"the desk starts rising", 0.5, [&] { return desk->getPositionY() != -180; }},
            {"the desk is up; the block comes", 1.1,
             [&] {
                 return testsupport::countAudioCalls("effect 17_icecream.mp3") == 1 &&
                        std::fabs(desk->getPositionY() - (offY + 220)) < 0.01f;
             }},
            {"the block is in the middle", 1.6, [&] { return block->getPositionX() == width / 2; }},
            {"the block stands upright", 2.2, [&] { return block->getRotation() == 0; }},
            {"the knife is in", 2.7, [&] { return cut->_knife->getPositionX() == 562; }},
            {"the first cut's line shows", 3.0, [&] { return line(3)->getOpacity() == 255; }},
        },
        clock.startSeconds(), kTolerance);
    EXPECT_EQ(line(1)->getOpacity(), 0);
    EXPECT_EQ(line(2)->getOpacity(), 0);
    EXPECT_EQ(cut->_knife->getPositionY(), offY + kBlockY);
}

// All three cuts run in one scene, so each row of the table relies on the row before it having
// been carried out.
TEST_F(IceCreamCutTest, EachCutTakesOnlyADropOverTheUncutPartSawsAndFreesOnePart) {
    runReadyCut();
    struct Cut {
        int step;
        float dropRight;  // the right edge of where the knife may be dropped
        Vec2 knifeTarget;
        std::vector<float> partsAfter;
        int nextLine;  // the line shown for the next cut; 0 after the last
    };
    // Only one x changes per cut. Part 4 goes from 92 to 152, part 3 from 2 to 42 and part 2 from
    // -63.5 to -43.5, so the shifts are 60, 40 and 20. Part 1 stays at -123.
    const std::vector<Cut> cuts = {
        {4, 470, {355, 474}, {-123, -63.5f, 2, 152}, 2},
        {3, 370, {286, 474}, {-123, -63.5f, 42, 152}, 1},
        {2, 270, {220, 474}, {-123, -43.5f, 42, 152}, 0},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE("cut " + std::to_string(c.step));
        const std::vector<float> partsBefore = partXs();
        // For the first cut this is the waiting place right of the block; for later ones it is
        // where the previous sawing stopped.
        const Vec2 knifeHome = cut->_knife->getPosition();

        // Just right of the spot: over a part already cut off, or beside the block.
        engine::AudioPlayer::getInstance()->clearRecords();
        // Two points beyond the limit, 472 for the first cut. Together with the drop two points
        // inside it further down, this pins the edge from both sides.
        dropKnifeAt({c.dropRight + 2, kBlockY});
        EXPECT_TRUE(knifeDrag()->isEnabled());
        testsupport::advance(0.6);
        EXPECT_EQ(cut->_knife->getPosition(), knifeHome) << "it glides back";
        EXPECT_EQ(partXs(), partsBefore);
        // The records were cleared just before the drop, so -1 means that the refused drop started
        // no saw.
        EXPECT_EQ(sawSeconds(engine::AudioPlayer::Call::PlayEffect), -1);

        // Just inside it.
        clock.restart();
        // The clock was restarted just before, so every time in the rest of this round counts from
        // the accepted drop.
        dropKnifeAt({c.dropRight - 2, kBlockY});
        testsupport::expectTimeline({{"the knife is at its line", 0.3,
                                      [&] { return cut->_knife->getPosition() == c.knifeTarget; }}},
                                    clock.startSeconds(), kTolerance,
                                    [&] { EXPECT_FALSE(knifeDrag()->isEnabled()) << "no second drag while it saws"; });
        // Halfway through the sawing, between the arrival at 0.3 and the end at 1.8, the knife
        // must still refuse to be taken.
        clock.advanceTo(1.0);
        EXPECT_FALSE(knifeDrag()->isEnabled());
        testsupport::expectTimeline(
            {
                {"it has sawn five strokes, down, up, down, up, down; the part slides", 1.8,
                 [&] {
                     // An odd number of strokes leaves the knife at the bottom: 193 below its
                     // target, so y 474 ends at 281. Parts that differ from before show that the
                     // slide has begun, not that it is over.
                     return near(cut->_knife->getPosition(), c.knifeTarget - Vec2(0, 193)) && partXs() != partsBefore;
                 }},
                {"the part is free", 2.1, [&] { return partXs() == c.partsAfter; }},
            },
            clock.startSeconds(), kTolerance);
        EXPECT_NEAR(sawSeconds(engine::AudioPlayer::Call::PlayEffect), 0.1, kTolerance) << "the saw is heard";
        // The saw outlasts the last stroke by the 0.3 s the part needs to slide, so sound and
        // slide end together at 2.1.
        EXPECT_NEAR(sawSeconds(engine::AudioPlayer::Call::StopEffect), 1.8 + 0.3, kTolerance);
        EXPECT_EQ(testsupport::countAudioCalls("loop " + std::string(kSaw)), 1);

        // Long enough for the next line's fade, which took 0.3 s in the entrance.
        testsupport::advance(0.4);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(line(i)->getOpacity(), i == c.nextLine ? 255 : 0) << "line " << i;
        EXPECT_EQ(knifeDrag()->isEnabled(), c.nextLine != 0);
        // Left out after the last cut, because the knife starts to leave 2.3 s after the drop and
        // is already moving here.
        if (c.nextLine != 0) {
            EXPECT_TRUE(near(cut->_knife->getPosition(), c.knifeTarget - Vec2(0, 193))) << "it waits where it stopped";
        }
        EXPECT_FALSE(cut->_topRightButton->isVisible()) << "next waits for the slice";
    }
}

TEST_F(IceCreamCutTest, AfterTheLastCutTheKnifeLeavesASliceTakesTheBlocksPlaceAndThenNextComesOut) {
    runReadyCut();
    makeThreeCuts();
    // The third cut began 2.2 s ago: sawn through at 1.8, the knife waits 0.5 s and leaves in 0.3 s.
    testsupport::expectTimeline(
        {
            {"the knife is gone", 2.6, [&] { return cut->_knife->getPositionX() == 640 + 100; }},
            {"the slice has faded in", 3.2,
             [&] {
                 // The slice does not exist in the early frames, so the pointer is tested before
                 // its opacity is read.
                 engine::Sprite* slice = childShowing(cut, "ice_cream1.png");
                 return slice && slice->getOpacity() == 255;
             }},
            {"next comes out", 3.2, [&] { return cut->_topRightButton->isVisible(); }},
        },
        clock.startSeconds(), kTolerance, [&] { EXPECT_FALSE(cut->_topRightButton->isVisible()); });

    engine::Sprite* slice = childShowing(cut, "ice_cream1.png");
    EXPECT_EQ(slice->getPosition(), Vec2(320, kBlockY));
    // One above the block's z of 3, so the slice covers the block while the two cross-fade.
    EXPECT_EQ(slice->getLocalZOrder(), 4);
    EXPECT_EQ(cut->_iceCreamParts->getOpacity(), 0) << "the cut block has faded away";
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
    EXPECT_EQ(testsupport::particlesOn(cut).size(), 1u);
    // The button is visible from 3.2 on but still growing; this waits until it has its full size.
    testsupport::advance(0.55);
    EXPECT_EQ(cut->_topRightButton->getScale(), 1.0f);
    EXPECT_FALSE(knifeDrag()->isEnabled()) << "the knife is done with";
}

// The fixture cuts cream 6, so a slice picture that followed the chosen cream would be
// ice_cream6.png.
TEST_F(IceCreamCutTest, TheSliceIsTheFirstCreamsWhicheverCreamWasCut) {
    runReadyCut();
    makeThreeCuts();
    // 2.2 s have passed since the last drop, so this reaches 3.7, past the slice's full opacity at
    // 3.2.
    testsupport::advance(1.5);
    EXPECT_NE(childShowing(cut, "ice_cream1.png"), nullptr);
    EXPECT_EQ(childShowing(cut, "ice_cream6.png"), nullptr);
}

// The first cut's stop is due at 2.1 on its own clock. The second drop comes at 1.9 and its saw
// starts 0.1 s later, at 2.0, so that start falls just before the stop.
TEST_F(IceCreamCutTest, AKnifeDroppedAgainWhileTheSawStillSoundsResumesItAndTheEarlierStopSilencesThatCut) {
    runReadyCut();
    clock.restart();
    dropKnifeAt({400, kBlockY});
    clock.advanceTo(1.8 + 0.1);  // sawn through; the saw goes on until 2.1
    clock.restart();
    dropKnifeAt({300, kBlockY});
    clock.advanceTo(0.5);
    // The second cut's start resumed the loop still playing, and the first cut's stop ended it.
    const std::vector<std::string> calls = testsupport::audioCalls();
    // Guards the index arithmetic below: with fewer than three calls the unsigned subtraction
    // would wrap around.
    ASSERT_GE(calls.size(), 3u);
    const std::string& loop = calls[calls.size() - 3];
    // A search from the end limited to position 0 is a test for a prefix. The number after the
    // hash names the playing loop, and the next two calls must carry the same one.
    ASSERT_EQ(loop.rfind("loop " + std::string(kSaw) + " #", 0), 0u) << loop;
    const std::string id = loop.substr(loop.find('#'));
    EXPECT_EQ(calls[calls.size() - 2], "resume " + id);
    EXPECT_EQ(calls.back(), "stop " + id);
    // The second cut's own stop is due 2.1 s after its drop, so by now it has had its turn.
    clock.advanceTo(2.2);
    EXPECT_EQ(testsupport::countAudioCalls("stop"), 1) << "the second cut's own stop finds no loop";
    EXPECT_EQ(partXs(), (std::vector<float>{-123, -63.5f, 42, 152})) << "both cuts are made";
}

// Steps 2 to 4 are the cuts; 1 and 5 are their nearest neighbours on either side.
TEST_F(IceCreamCutTest, AStepThatIsNoCutDoesNothing) {
    runReadyCut();
    const Vec2 knifeHome = cut->_knife->getPosition();
    for (int step : {1, 5}) {
        SCOPED_TRACE(step);
        cut->endMoveKnife(step);
        // Longer than a whole cut, which takes 2.1 s, so that a movement or sound that starts late
        // would still be noticed.
        testsupport::advance(2.5);
        EXPECT_EQ(cut->_knife->getPosition(), knifeHome);
        EXPECT_EQ(partXs(), (std::vector<float>{-123, -63.5f, 2, 92}));
        EXPECT_TRUE(testsupport::audioCalls().empty());
        EXPECT_TRUE(knifeDrag()->isEnabled()) << "the first cut still waits";
    }
}

TEST_F(IceCreamCutTest, NextLeadsToTheAssemblingStep) {
    runReadyCut();
    makeThreeCuts();
    // The clock stands at 2.2 after the cuts, so this reaches 3.8: next appears at 3.2 and has
    // grown to full size by 3.75.
    testsupport::advance(1.6);
    testsupport::tap(testsupport::centreOf(cut->_topRightButton));
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    testsupport::advance(0.6);
    // From here on the scene is asked for anew, since the step behind the fixture's pointer has
    // been replaced.
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(dynamic_cast<IceCreamCreate*>(running->getChildren().front()), nullptr);
}

}  // namespace
