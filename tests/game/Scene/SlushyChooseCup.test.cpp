/*
 * Runs the cup chooser scene in the engine frame by frame, taps it as a player would, and checks
 * its nodes, the recorded audio calls and the cup number kept in AppManager. The fixture starts
 * the scene either fresh after one frame or with its opening animation over. The tests then follow
 * the scene's life: layout, opening timeline, the flight of a chosen cup onto the table, and the
 * change to the lid chooser. The fixture's other helpers read the chooser pointer, so a run method
 * has to come before them.
 */
#include "Scene/SlushyChooseCup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Scene/SlushyChooseCupCover.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ListView.h"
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

// Lifts inherited members into public view for the tests and adds nothing of its own. createScene
// is given this type, so the scene's first child really is a probe and the static_cast in
// runChooser holds.
class ProbeChooseCup : public SlushyChooseCup {
public:
    using BaseScene::_isBusy;
    using BaseScene::_topRightButton;
    using SlushyChooseCup::_chosenCupSprite;
    using SlushyChooseCup::_listView;
    using SlushyChooseCup::_selectedCupButton;
};

std::string cupPicture(int i) { return "cup_down" + std::to_string(i) + ".png"; }

class SlushyChooseCupTest : public testsupport::GameSceneFixture {
protected:
    // The chooser, running after one frame; the clock of its timeline starts here.
    ProbeChooseCup* runChooser() {
        engine::Scene* scene = BaseScene::createScene<ProbeChooseCup>(false);
        runScene(scene);
        clock.restart();
        chooser = static_cast<ProbeChooseCup*>(scene->getChildren().front());
        return chooser;
    }
    // The chooser once every cup is in and the row has stopped sliding.
    ProbeChooseCup* runReadyChooser() {
        runChooser();
        // The last cup is grown at 7.0 s, so this is just past the whole opening. Clearing the
        // records afterwards drops the opening's music and pop sounds, which lets a test expect
        // exactly one call after a tap.
        clock.advanceTo(7.1);
        engine::AudioPlayer::getInstance()->clearRecords();
        return chooser;
    }

    engine::ImageButton* cup(int i) const {
        // Cups count from 1 and list items from 0, so cup(20) reads item 19.
        return static_cast<engine::ImageButton*>(chooser->_listView->getItem(static_cast<std::size_t>(i - 1)));
    }
    // Slides the row so that cup i is in view (cups stand 250 apart, the first centred at 150),
    // then taps it.
    void tapCup(int i) const {
        // The offset that puts the cup in the middle of the 495 wide list, 247.5 from its left
        // edge: cup 7 is centred at 150 + 1500 = 1650, which gives -1402.5.
        const float centred = 247.5f - (150 + 250 * static_cast<float>(i - 1));
        // Keeps the 5050 wide row covering the list, so x stays between -4555 and 0. Cup 1 would
        // ask for 97.5 and gets 0; cup 20 would ask for -4652.5 and gets -4555, which leaves it at
        // 345, off the middle but still in view.
        chooser->_listView->getInnerContainer()->setPositionX(std::clamp(centred, 495.0f - 5050.0f, 0.0f));
        testsupport::tap(testsupport::centreOf(cup(i)));
    }
    // The cups the scene shows over the table (z 10).
    std::vector<engine::Sprite*> cupsOnTable() const {
        // The parent check leaves out sprites deeper in the tree, so a match is a cup that flies
        // or has landed, not one in the row.
        return testsupport::nodesUnder<engine::Sprite>(
            chooser, [this](const engine::Sprite* s) { return s->getParent() == chooser && s->getLocalZOrder() == 10; });
    }

    ProbeChooseCup* chooser = nullptr;
    testsupport::SceneClock clock;
};

TEST_F(SlushyChooseCupTest, TheSetUpPlacesTheTableBelowTheBoardAboveAndTwentyCupsNotYetGrown) {
    // 1280 is scaled by 640 / 720 to about 1138. The 178 beyond the design height of 960 is split
    // evenly, hence the 89 in the positions below.
    useScreen({720, 1280});  // 640 x 1138, the design area 89 up
    runChooser();
    const struct {
        const char* picture;
        Vec2 position;
        int zOrder;
    } pieces[] = {
        {"bg_slushy.jpg", {320, 569}, 1},
        {"floor.png", {320, 89 + 190}, 2},
        {"table_slushy.png", {300, -100}, 3},  // just below the bottom edge, left of the middle
        {"board.png", {320, 1138 + 165}, 4},   // just above the top edge
    };
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.picture);
        engine::Sprite* sprite = testsupport::spriteShowing(chooser, piece.picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getPosition(), piece.position);
        EXPECT_EQ(sprite->getLocalZOrder(), piece.zOrder);
    }
    engine::ListView* list = chooser->_listView;
    EXPECT_EQ(list->getDirection(), engine::ListView::Direction::Horizontal);
    EXPECT_EQ(list->getContentSize(), engine::Size(495, 150));
    EXPECT_EQ(list->getPosition(), Vec2(71, 89 + 625));
    // A negative margin makes neighbours overlap: cups 300 wide stand 250 apart, and the row is 20
    // * 300 - 19 * 50 = 5050 wide, the width tapCup reckons with.
    EXPECT_EQ(list->getItemsMargin(), -50);
    EXPECT_EQ(list->getLocalZOrder(), 5);
    ASSERT_EQ(list->getItems().size(), 20u);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_TRUE(engine::PictureFinder::shows(cup(i)->getShownImage(), cupPicture(i))) << "cup " << i;
        EXPECT_EQ(cup(i)->getScale(), 0.0f);
    }
    EXPECT_EQ(chooser->_topRightButton->getScale(), 0.0f);
    EXPECT_EQ(testsupport::countAudioCalls("music music_game.mp3"), 1);
}

// Each moment as the first frame at which it shows; a hand-off waits for the next frame.
TEST_F(SlushyChooseCupTest, TheTableRisesTheBoardDropsAndTheCupsPopInWhileTheRowSlidesAlongOnce) {
    runChooser();
    engine::Sprite* table = testsupport::spriteShowing(chooser, "table_slushy.png");
    engine::Sprite* board = testsupport::spriteShowing(chooser, "board.png");
    Node* inner = chooser->_listView->getInnerContainer();
    const float boardStartY = board->getPositionY();
    std::set<int> sparkled;
    // A burst may be over long before the timeline ends, so the sparkles are gathered while it
    // runs. The set counts a cup once, however many frames show its burst.
    auto watchSparkles = [&] {
        for (int i = 1; i <= 20; ++i) {
            if (!testsupport::particlesOn(cup(i)).empty()) sparkled.insert(i);
        }
    };
    auto popSounds = [] { return testsupport::countAudioCalls("effect 20_cup.mp3"); };
    // The pops fit 1.0 + 0.3 * (i - 1) seconds for cup i: cup 6 at 2.5, cup 20 at 6.7. Growing
    // takes 0.3 s as well, so one cup is done as the next begins. The tolerance of 3.5 / 60 is
    // three and a half frames, room for the hand-offs between steps.
    testsupport::expectTimeline(
        {
            {"the table is up", 0.5, [&] { return table->getPositionY() == 100; }},
            {"the board starts dropping", 0.5, [&] { return board->getPositionY() != boardStartY; }},
            {"the first cup pops with its sound", 1.0, [&] { return cup(1)->getScale() > 0 && popSounds() == 1; }},
            {"the board is down", 1.0, [&] { return board->getPositionY() == 804; }},
            {"the row starts sliding", 1.3, [&] { return inner->getPositionX() < 0; }},
            {"the first cup is grown", 1.3, [&] { return cup(1)->getScale() == 0.45f; }},
            {"the sixth cup pops, the last with a sound", 2.5, [&] { return popSounds() == 6; }},
            {"the row has slid by its own width", 3.3, [&] { return inner->getPositionX() == -495; }},
            {"the last cup pops", 6.7, [&] { return cup(20)->getScale() > 0; }},
            {"the last cup is grown", 7.0, [&] { return cup(20)->getScale() == 0.45f; }},
        },
        clock.startSeconds(), 3.5 / 60, watchSparkles);
    EXPECT_EQ(popSounds(), 6) << "cups 7 to 20 pop quietly";
    EXPECT_EQ(sparkled.size(), 20u) << "every cup sparkles as it pops";
    testsupport::advance(1.0);
    EXPECT_EQ(inner->getPositionX(), -495) << "the row stays where it slid to";
}

TEST_F(SlushyChooseCupTest, AChosenCupFliesOntoTheTableAndNextComesOutAtTheFirstLanding) {
    runReadyChooser();
    AppManager* app = AppManager::getInstance();
    engine::ImageButton* next = chooser->_topRightButton;

    tapCup(7);
    // All of this holds before time is advanced: the index, the sound, the busy flag and the new
    // sprite come with the tap itself and do not wait for the landing.
    EXPECT_EQ(app->getSlushyCupIndex(), 7);
    EXPECT_EQ(testsupport::audioCalls().size(), 1u);
    EXPECT_EQ(testsupport::countAudioCalls("effect 21_cup1.mp3"), 1);
    EXPECT_TRUE(chooser->_isBusy);
    EXPECT_EQ(chooser->_selectedCupButton, cup(7));
    std::vector<engine::Sprite*> onTable = cupsOnTable();
    ASSERT_EQ(onTable.size(), 1u);
    EXPECT_EQ(onTable[0], chooser->_chosenCupSprite);
    EXPECT_TRUE(engine::PictureFinder::shows(onTable[0], cupPicture(7)));
    EXPECT_EQ(onTable[0]->getScale(), 0.45f);
    EXPECT_EQ(onTable[0]->getPosition(), testsupport::centreOf(cup(7))) << "leaves from its button";

    // A tap during the flight, on any cup, changes nothing.
    testsupport::advance(0.2);
    tapCup(3);
    EXPECT_EQ(app->getSlushyCupIndex(), 7);
    EXPECT_EQ(testsupport::audioCalls().size(), 1u);
    EXPECT_EQ(cupsOnTable().size(), 1u);
    EXPECT_EQ(next->getScale(), 0.0f) << "next waits for the landing";

    testsupport::advance(0.35);
    EXPECT_FALSE(chooser->_isBusy);
    EXPECT_EQ(onTable[0]->getPosition(), Vec2(320, 344));
    EXPECT_EQ(onTable[0]->getScale(), 0.85f);
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
    const std::vector<engine::ParticleSystem*> sparkles = testsupport::particlesOn(onTable[0]);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->getFileName(), "mix.plist");
    EXPECT_EQ(sparkles[0]->getPosition(), Vec2(150, 165));
    EXPECT_EQ(next->getNumberOfRunningActions(), 1u) << "next comes out";
    testsupport::advance(0.6);
    EXPECT_EQ(next->getScale(), 1.0f);

    // The cup on the table again: nothing. Another cup: the first goes at once, the new one flies.
    engine::AudioPlayer::getInstance()->clearRecords();
    tapCup(7);
    EXPECT_TRUE(testsupport::audioCalls().empty());
    EXPECT_FALSE(chooser->_isBusy);
    tapCup(20);
    EXPECT_EQ(app->getSlushyCupIndex(), 20);
    // Looked up afresh, because the sprite held from before left the scene when cup 20 was chosen.
    onTable = cupsOnTable();
    ASSERT_EQ(onTable.size(), 1u);
    EXPECT_TRUE(engine::PictureFinder::shows(onTable[0], cupPicture(20)));
    EXPECT_EQ(onTable[0]->getPosition(), testsupport::centreOf(cup(20)));
    testsupport::advance(0.6);
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u) << "next shows once";
    EXPECT_EQ(next->getScale(), 1.0f);

    tapCup(1);
    testsupport::advance(0.6);
    EXPECT_EQ(app->getSlushyCupIndex(), 1);
}

TEST_F(SlushyChooseCupTest, NextLeadsOnToTheLidsWithAFadeEvenDuringAFlight) {
    runReadyChooser();
    // The first flight has to land, as next comes out only then. The second is left in the air, so
    // that next is tapped while the chooser is busy.
    tapCup(5);
    testsupport::advance(0.6);
    tapCup(6);
    ASSERT_TRUE(chooser->_isBusy);
    engine::AudioPlayer::getInstance()->clearRecords();
    testsupport::tap(testsupport::centreOf(chooser->_topRightButton));
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    // The change of scene shows a frame after the tap. The manager then already names the new
    // scene as running, and the chooser is asked for its parent here, before the fade has ended.
    testsupport::step();
    ASSERT_NE(manager->getRunningScene(), chooser->getParent());
    EXPECT_NE(dynamic_cast<SlushyChooseCupCover*>(manager->getRunningScene()->getChildren().front()), nullptr);
    EXPECT_TRUE(manager->isTransitionRunning());
    testsupport::advance(0.5);
    EXPECT_FALSE(manager->isTransitionRunning());
    EXPECT_EQ(AppManager::getInstance()->getSlushyCupIndex(), 6) << "stored at the choice";
}

}  // namespace
