/*
 * Plays the treat chooser frame by frame with simulated touches and checks its layout, its
 * entrance, the music or ad at its start, the wiggle of the resting treats and the step a tapped
 * treat opens. A probe subclass opens up the busy flag, the list and the touch listener for
 * reading. Moments are given in seconds on a clock that runChooser restarts, so it has to come
 * before now and advanceTo mean anything. Tests that need a ready chooser use runReadyChooser,
 * which plays the entrance to its end and empties the sound records. Tests that need a fresh
 * chooser per row call TearDown and SetUp by hand.
 */
#include "Scene/ChooseScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Layer/IcePopBgLayer.h"
#include "Scene/IceCreamChooseCookie.h"
#include "Scene/IcePopChooseCup.h"
#include "Scene/SlushyChooseCup.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"
#include "game/AdLoadingLookup.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/Timeline.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::Vec2;

// The chooser with its list, busy flag and listener in view.
class ProbeChooseScene : public ChooseScene {
public:
    using ChooseScene::_listView;
    using BaseScene::_isBusy;
    using BaseScene::_touchListener;
};

// Some tests call TearDown and SetUp in a loop. Each pair ends with SetUp, so the TearDown that
// GoogleTest runs after the test body closes the last row.
class ChooseSceneTest : public testsupport::GameSceneFixture {
protected:
    // needShowCrossAds is static and outlives the scene. Clearing it here keeps a test that stops
    // early with the flag still set from turning the next chooser into one that comes from home.
    void TearDown() override {
        ChooseScene::needShowCrossAds = false;
        GameSceneFixture::TearDown();
    }

    // A chooser, running after one frame; the clock of its timeline starts here.
    ProbeChooseScene* runChooser() {
        // The scene is built around the probe type, and its layer is the scene's first child. The
        // unchecked cast at the end of this method rests on both.
        engine::Scene* scene = BaseScene::createScene<ProbeChooseScene>(false);
        runScene(scene);
        // Read after runScene, so that frame does not count towards the times used in the tests.
        startSeconds = engine::SceneManager::getInstance()->getTotalTimeSeconds();
        return static_cast<ProbeChooseScene*>(scene->getChildren().front());
    }
    // Seconds since runChooser returned.
    double now() const { return engine::SceneManager::getInstance()->getTotalTimeSeconds() - startSeconds; }
    // Runs frames until `seconds` after runChooser.
    void advanceTo(double seconds) { testsupport::advance(seconds - now()); }
    // A chooser whose entrance is over: the treats can be tapped.
    ProbeChooseScene* runReadyChooser() {
        ProbeChooseScene* chooser = runChooser();
        // The entrance test expects the chooser to be ready at 3.1 s and passes 4.5 / 60 s, 0.075
        // s, as its allowance. That makes 3.175 s at the latest, and 3.2 s lies just past it.
        advanceTo(3.2);
        // Drops the slide sound of the entrance, so that a test can count the sounds of its own
        // taps from zero.
        engine::AudioPlayer::getInstance()->clearRecords();
        return chooser;
    }

    // Total engine time at the end of runChooser. Until that has run, now() counts from zero of
    // the engine's own clock.
    double startSeconds = 0.0;
};

// Where the treats show on a 640 x 960 screen once the row has slid in: inside each button and on
// screen (the third one reaches past the right edge).
const Vec2 kTreatTapPoints[] = {{130, 485}, {420, 485}, {610, 485}};
// In the row's order from left to right, which starts with choose3. Index i here, in
// kTreatTapPoints and in the list's getItem(i) means the same treat.
constexpr const char* kTreatImages[] = {"choose3.png", "choose2.png", "choose1.png"};

// On a screen 1138 high the 960 high layout is centred, which lifts pieces by (1138 - 960) / 2 =
// 89. The expected heights below are written as 89 plus the place on a 960 screen.
TEST_F(ChooseSceneTest, TheSetUpLaysOutTheBackgroundTableTreeAndTheRowOffScreen) {
    useScreen({640, 1138});
    ProbeChooseScene* chooser = runChooser();
    const std::vector<Node*>& children = chooser->getChildren();

    std::vector<Node*> pieces;
    // Children at order 20 and above are left out, so the count of four covers the scene's own
    // picture and the indexes below stay fixed.
    for (Node* child : children)
        if (child->getLocalZOrder() < 20) pieces.push_back(child);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_NE(dynamic_cast<IcePopBgLayer*>(pieces[0]), nullptr);
    EXPECT_EQ(pieces[0]->getLocalZOrder(), 1);
    EXPECT_EQ(pieces[0]->getChildrenCount(), 6u) << "the animated scene";

    auto* tree = dynamic_cast<engine::Sprite*>(pieces[1]);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getTexture(), engine::TextureCache::getInstance()->load("choose_tree.png"));
    EXPECT_EQ(tree->getPosition(), Vec2(320, 89 + 682));
    EXPECT_EQ(tree->getLocalZOrder(), 2);

    // Table 720 x 330, just below the bottom edge; the list above it in arrival order.
    auto* table = dynamic_cast<engine::Sprite*>(pieces[2]);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getTexture(), engine::TextureCache::getInstance()->load("table.png"));
    EXPECT_EQ(table->getLocalZOrder(), 5);
    EXPECT_EQ(table->getPositionX(), 320);
    // Half of the height of 330, so the table's top edge lies on the screen's bottom edge at y 0.
    EXPECT_NEAR(table->getPositionY(), -165, 0.5) << "still waiting";

    engine::ListView* list = chooser->_listView;
    ASSERT_EQ(pieces[3], list);
    EXPECT_EQ(list->getLocalZOrder(), 5);
    EXPECT_EQ(list->getDirection(), engine::ListView::Direction::Horizontal);
    EXPECT_EQ(list->getContentSize(), engine::Size(640, 370));
    // x 1280 is two screen widths of 640, so the row waits a whole screen beyond the right edge.
    EXPECT_EQ(list->getPosition(), Vec2(1280, 89 + 300));
    EXPECT_EQ(list->getItemsMargin(), 30);
    EXPECT_TRUE(list->isBounceEnabled());
    ASSERT_EQ(list->getItems().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto* button = dynamic_cast<engine::ImageButton*>(list->getItem(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getShownImage()->getTexture(), engine::TextureCache::getInstance()->load(kTreatImages[i]));
    }

    EXPECT_TRUE(chooser->_isBusy);
    // Not registered even though the layer has a listener. The wiggle test further down relies on
    // this: touches do not reach the chooser itself, just its buttons and list.
    EXPECT_FALSE(chooser->_touchListener->isRegistered());
}

// Table up, row in, a run to the row's right end and back, then ready: each moment as the first
// frame at which it shows, in order.
TEST_F(ChooseSceneTest, TheEntranceRunsItsTimelineAndIsBusyUntilItEnds) {
    ProbeChooseScene* chooser = runChooser();
    // The third child is the table, after the background and the tree.
    Node* table = chooser->getChildren()[2];
    // The inner container's x tells how far the row is scrolled. The timeline expects -200 at the
    // right end, which is the view's 640 less the contents' width, so the contents are 840 wide.
    engine::ListView* list = chooser->_listView;
    // Taken while the table still waits, so that any later difference in height means the rise has
    // begun.
    const float tableStartY = table->getPositionY();
    // Looks through the records kept so far, so it stays true once the sound has played. It cannot
    // tell one play from two, which is why the count is checked after the timeline.
    auto slideSoundPlayed = [] {
        for (const auto& record : engine::AudioPlayer::getInstance()->getRecords())
            if (record.file == "3_slide.mp3") return true;
        return false;
    };
    // Each hand-off from one step to the next waits for the next frame: up to four by the end.
    testsupport::expectTimeline(
        {
            {"the table starts rising", 0.5, [&] { return table->getPositionY() != tableStartY; }},
            {"the table is up, the row slides in", 1.1,
             [&] { return slideSoundPlayed() && std::fabs(table->getPositionY() - 248) < 0.01f; }},
            {"the row is in", 1.4, [&] { return list->getPositionX() == 0 && list->getPositionY() == 300; }},
            {"the demo turns the buttons off", 1.9, [&] { return !list->isEnabled(); }},
            {"the row is at its right end", 2.2,
             [&] { return std::fabs(list->getInnerContainer()->getPositionX() + 200) < 0.01f; }},
            {"the row is back at its left end", 2.7,
             [&] { return std::fabs(list->getInnerContainer()->getPositionX()) < 0.01f; }},
            {"ready", 3.1, [&] { return list->isEnabled() && !chooser->_isBusy; }},
        },
        startSeconds, 4.5 / 60, [&] { EXPECT_TRUE(chooser->_isBusy); });
    EXPECT_EQ(testsupport::countAudioCalls("effect 3_slide.mp3"), 1);
}

TEST_F(ChooseSceneTest, TheMusicStartsOnlyWhenThePlayerDoesNotComeFromHome) {
    const struct {
        bool fromHome;
        std::vector<std::string> music;
    } cases[] = {{true, {}}, {false, {"music 1_music_start.mp3"}}};
    // Coming from home the chooser asks for a cross-promotion ad instead.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fromHome ? "from home" : "from elsewhere");
        // This clears the cross-promotion flag, so it has to come before the row sets it.
        TearDown();
        SetUp();
        ChooseScene::needShowCrossAds = row.fromHome;
        engine::Scene* scene = BaseScene::createScene<ProbeChooseScene>(false);
        EXPECT_EQ(ChooseScene::needShowCrossAds, row.fromHome) << "read once the scene runs";
        runScene(scene);
        // The flag is used up within this frame, whichever value it had. The ad's loading layer is
        // looked for one frame later.
        testsupport::step();
        EXPECT_FALSE(ChooseScene::needShowCrossAds);
        testsupport::step();
        EXPECT_EQ(testsupport::loadingLayer() != nullptr, row.fromHome) << "the cross-promotion ad's loading layer";
        EXPECT_TRUE(log.contains("KQ: set shown banner ads?1")) << "the chooser shows the banner";
        std::vector<std::string> music;
        // rfind with position 0 matches at the start alone, so this keeps the calls that begin
        // with "music" and drops the effects.
        for (const std::string& call : testsupport::audioCalls())
            if (call.rfind("music", 0) == 0) music.push_back(call);
        // Comparing whole lists also catches music that starts twice, or starts when the player
        // comes from home.
        EXPECT_EQ(music, row.music);
    }
}

// The seconds at which the first treat leaves a rest of at least a second to wiggle, watched
// frame by frame, with `player` touching the screen before each frame.
std::vector<double> wiggleStarts(Node* item, const std::function<double()>& now, double untilSeconds,
                                 const std::function<void(double)>& player) {
    std::vector<double> starts;
    // Holds the last moment the treat was seen turned. It starts at 0, so the time before the
    // first wiggle counts as rest.
    double straightSince = 0.0;
    while (now() < untilSeconds) {
        // The touches come before the step, so the frame that is then examined has already dealt
        // with them.
        player(now());
        testsupport::step();
        if (std::fabs(item->getRotation()) < 0.001f) continue;
        // A swing passes through 0 degrees too, but for far less than a second. With the last
        // turned frame at about 6.8 s, a turn at 12.0 s follows 5.2 s of rest and counts as a
        // start.
        if (now() - straightSince > 1.0) starts.push_back(now());
        straightSince = now();
    }
    return starts;
}

// The chooser never listens to raw touches, so taps and drags do not put off the wiggle.
TEST_F(ChooseSceneTest, TheTreatsWiggleAtSixTwelveAndEighteenSecondsWhateverThePlayerDoes) {
    ProbeChooseScene* chooser = runChooser();
    const std::vector<engine::Widget*> items = chooser->_listView->getItems();
    double lastTouchSeconds = 0.0;
    auto player = [&](double seconds) {
        // Touches begin once the entrance is over and then come about every 0.9 s. If they
        // restarted a wait of six seconds, the wiggles at 12 and 18 s would not come.
        if (seconds - lastTouchSeconds < 0.9 || seconds < 3.2) return;
        lastTouchSeconds = seconds;
        testsupport::tap({320, 900});                         // on the background
        testsupport::drag({300, 485}, {200, 485}, 4, 0, 1);  // along the row
    };
    // Watching until 19 s takes in the third wiggle and ends well before a fourth could follow at
    // 24 s.
    const std::vector<double> starts = wiggleStarts(items[0], [this] { return now(); }, 19.0, player);
    // An exact count, so an extra wiggle set off by a touch fails as well. It also guards the
    // indexes below.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0], 6.0, 2.5 / 60);
    EXPECT_NEAR(starts[1], 12.0, 2.5 / 60);
    EXPECT_NEAR(starts[2], 18.0, 2.5 / 60);
}

TEST_F(ChooseSceneTest, AWiggleTurnsEveryTreatTogetherAndBackToStraight) {
    ProbeChooseScene* chooser = runChooser();
    advanceTo(6.0);
    chooser->_listView->getItem(0)->setRotation(0);  // a clean start for the shape below
    const struct {
        double afterSeconds;
        float degrees;
    } shape[] = {{0.2, 10}, {0.6, -10}, {0.8, 0}, {5.5, 0}};
    // The points of the shape count from here, not from runChooser.
    const double start = now();
    for (const auto& point : shape) {
        // One frame is added so that the step due at the point has been drawn. The last point, 5.5
        // s after about 6.0 s, is still short of the next wiggle at 12 s.
        advanceTo(start + point.afterSeconds + 1.0 / 60);
        for (engine::Widget* item : chooser->_listView->getItems())
            EXPECT_NEAR(item->getRotation(), point.degrees, 0.8f) << "after " << point.afterSeconds << " s";
    }
}

// A treat sparkles on its button; a second later the treat's first step fades in.
TEST_F(ChooseSceneTest, EachTreatSparklesAndASecondLaterOpensItsFirstStep) {
    const struct {
        const char* treat;
        std::function<bool(const Node* layer)> isFirstStep;
    } treats[] = {
        {"choose3.png", [](const Node* layer) { return dynamic_cast<const IcePopChooseCup*>(layer) != nullptr; }},
        {"choose2.png",
         [](const Node* layer) { return dynamic_cast<const IceCreamChooseCookie*>(layer) != nullptr; }},
        {"choose1.png", [](const Node* layer) { return dynamic_cast<const SlushyChooseCup*>(layer) != nullptr; }},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(treats[i].treat);
        TearDown();
        SetUp();
        ProbeChooseScene* chooser = runReadyChooser();
        engine::SceneManager* manager = engine::SceneManager::getInstance();
        // Kept to compare addresses after the switch; the test does not read through it.
        engine::Scene* scene = manager->getRunningScene();
        engine::Widget* button = chooser->_listView->getItem(i);

        testsupport::tap(kTreatTapPoints[i]);
        EXPECT_EQ(testsupport::audioCalls().size(), 1u);
        EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 1);
        EXPECT_TRUE(chooser->_isBusy);
        const std::vector<engine::ParticleSystem*> sparkles = testsupport::particlesOn(button);
        ASSERT_EQ(sparkles.size(), 1u);
        EXPECT_EQ(sparkles[0]->getFileName(), "choose.plist");
        // In the button's own coordinates, since the sparkle is a child of the button and moves
        // with it.
        EXPECT_EQ(sparkles[0]->getPosition(), Vec2(130, 170));
        EXPECT_EQ(sparkles[0]->getLocalZOrder(), 2);
        EXPECT_TRUE(sparkles[0]->isAutoRemoveOnFinish());
        for (int other = 0; other < 3; ++other) {
            if (other == i) continue;
            EXPECT_TRUE(testsupport::particlesOn(chooser->_listView->getItem(other)).empty());
        }

        // 0.95 s and then 0.1 s more bracket the wait of one second: no switch yet at 0.95 s, and
        // the new scene by 1.05 s.
        testsupport::advance(0.95);
        EXPECT_TRUE(chooser->_isBusy);
        EXPECT_EQ(manager->getRunningScene(), scene);
        testsupport::advance(0.1);
        // Read while the fade still runs. The test does not touch the chooser after the fade has
        // ended.
        EXPECT_TRUE(chooser->_isBusy) << "the chooser is on its way out";
        ASSERT_NE(manager->getRunningScene(), scene);
        EXPECT_TRUE(treats[i].isFirstStep(manager->getRunningScene()->getChildren().front()));
        EXPECT_TRUE(manager->isTransitionRunning());
        // That makes 1.55 s since the tap, enough for the second's wait and the fade of 0.5 s.
        testsupport::advance(0.5);
        EXPECT_FALSE(manager->isTransitionRunning()) << "a fade of 0.5 s";
    }
}

TEST_F(ChooseSceneTest, ATapBeforeTheDemoOnlyPlaysItsSoundAndOneDuringTheDemoDoesNothing) {
    ProbeChooseScene* chooser = runChooser();
    // Between the row's arrival at 1.4 s and the demo at 1.9 s.
    advanceTo(1.6);  // the row is in and waits, its buttons on
    ASSERT_EQ(chooser->_listView->getPositionX(), 0);
    engine::AudioPlayer::getInstance()->clearRecords();
    testsupport::tap(kTreatTapPoints[0]);
    EXPECT_EQ(testsupport::audioCalls().size(), 1u);
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 1);
    // The chooser is still busy, so the tap gets its sound but no sparkle, and no treat is chosen.
    EXPECT_TRUE(testsupport::particlesOn(chooser->_listView->getItem(0)).empty());

    // Between the buttons going off at 1.9 s and the row reaching its right end at 2.2 s.
    advanceTo(2.0);  // the demo: buttons off
    ASSERT_FALSE(chooser->_listView->isEnabled());
    engine::AudioPlayer::getInstance()->clearRecords();
    testsupport::tap(kTreatTapPoints[0]);
    EXPECT_TRUE(testsupport::audioCalls().empty());
    EXPECT_TRUE(testsupport::particlesOn(chooser->_listView->getItem(0)).empty());

    // Neither tap left anything behind once the chooser is ready.
    advanceTo(3.2);
    // A tap that had been taken would keep the chooser busy until it switched scenes.
    EXPECT_FALSE(chooser->_isBusy);
}

TEST_F(ChooseSceneTest, OfTwoQuickTapsOnTwoTreatsOnlyTheFirstActs) {
    ProbeChooseScene* chooser = runReadyChooser();
    testsupport::tap(kTreatTapPoints[0]);
    testsupport::step();
    testsupport::tap(kTreatTapPoints[1]);
    // Both taps sound although the first has made the chooser busy: the sound does not depend on
    // the busy flag, whereas the sparkle and the choice do.
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 2);
    EXPECT_EQ(testsupport::particlesOn(chooser->_listView->getItem(0)).size(), 1u);
    EXPECT_TRUE(testsupport::particlesOn(chooser->_listView->getItem(1)).empty());
    EXPECT_TRUE(chooser->_isBusy);
}

}  // namespace
