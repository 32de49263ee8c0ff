/*
 * Follows the mould chooser from its set-up through its timed entrance to a choice and on to the
 * fruits. runChooser starts the scene and notes the time; runReadyChooser also waits until the
 * moulds take touches and forgets the sounds so far. A tap on a mould sends a copy of its picture
 * to the table, stores its number in AppManager and keeps the scene busy until it lands. Tests
 * therefore wait about 0.8 s after a choice before they look at the result or go on. Moulds are
 * numbered from 1 throughout.
 */
#include "Scene/IcePopChooseCup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Scene/IcePopChooseFlavor.h"
#include "Widget/IcePopCupButton.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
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

// The mould chooser with its fields in view.
class ProbeChooseCup : public IcePopChooseCup {
public:
    using BaseScene::_isBusy;
    using BaseScene::_topRightButton;
    using IcePopChooseCup::_listView;
    using IcePopChooseCup::_selectedButton;
    using IcePopChooseCup::_titleSprite;
};

using engine::PictureFinder;

// Each test gets its own scene; chooser and startSeconds are valid only after runChooser, and all
// timing helpers measure from startSeconds.
class IcePopChooseCupTest : public testsupport::GameSceneFixture {
protected:
    // The chooser, running after one frame; the clock of its timeline starts here.
    ProbeChooseCup* runChooser() {
        engine::Scene* scene = BaseScene::createScene<ProbeChooseCup>(false);
        runScene(scene);
        // Taken after the first frame has run, so the times in the tests do not include loading
        // the scene.
        startSeconds = engine::SceneManager::getInstance()->getTotalTimeSeconds();
        chooser = static_cast<ProbeChooseCup*>(scene->getChildren().front());
        return chooser;
    }
    // The chooser once its entrance is over and every mould has flipped: the moulds take touches.
    ProbeChooseCup* runReadyChooser() {
        runChooser();
        // The title is in and touches are on at 2.6; the last mould starts its flip at 2.4. By 3.1
        // both are over, and the next flip is not due before 6.
        advanceTo(3.1);
        engine::AudioPlayer::getInstance()->clearRecords();
        return chooser;
    }
    double now() const { return engine::SceneManager::getInstance()->getTotalTimeSeconds() - startSeconds; }
    // The time given is absolute, so waits do not add up their rounding errors. It must not lie
    // before now().
    void advanceTo(double seconds) { testsupport::advance(seconds - now()); }

    // Mould i's button, i from 1.
    IcePopCupButton* mould(int i) const { return static_cast<IcePopCupButton*>(chooser->_listView->getItem(i - 1)); }
    void tapMould(int i) const { testsupport::tap(testsupport::centreOf(mould(i))); }
    // A drag along the row to its right end, where the last moulds show.
    void scrollToLastMoulds() const {
        // The list's position is its lower edge and its height is 220, so 110 more is the middle
        // of the row.
        const float y = chooser->_listView->getPositionY() + 110;
        // 540 points to the left in six steps. Six moulds are wider than the screen, so the sixth
        // can only be tapped after this.
        testsupport::drag({600, y}, {60, y}, 6);
        testsupport::step();
    }
    // The sprite of the scene itself showing that picture, or null.
    engine::Sprite* pieceShowing(const std::string& picture) const {
        // Looks at direct children only, so the pictures inside the list's buttons are never taken
        // for pieces of the scene.
        for (Node* child : chooser->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (PictureFinder::shows(sprite, picture)) return sprite;
        }
        return nullptr;
    }
    // The moulds that have flown to the table: the scene's sprites at z 6.
    std::vector<engine::Sprite*> mouldsOnTable() const {
        std::vector<engine::Sprite*> moulds;
        for (Node* child : chooser->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Z 6 tells the flown moulds apart: the rope is at 4, table and list at 5 and the
            // title at 20. Another sprite placed at 6 would be counted as a mould.
            if (sprite && sprite->getLocalZOrder() == 6) moulds.push_back(sprite);
        }
        return moulds;
    }
    static bool buttonShows(const IcePopCupButton* button, const std::string& picture) {
        return PictureFinder::shows(button->getShownImage(), picture);
    }

    ProbeChooseCup* chooser = nullptr;
    double startSeconds = 0.0;
};

TEST_F(IcePopChooseCupTest, TheSetUpLaysOutTheTableTheRopeAndTheRowOfSixMouldsOffScreen) {
    useScreen({720, 1280});  // 640 x 1138, the design area 89 up
    runChooser();

    engine::Sprite* table = pieceShowing("table.png");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getLocalZOrder(), 5);
    EXPECT_EQ(table->getPositionX(), 320);
    // The waiting height has no design offset in it, unlike the rope's, because it is measured
    // from the bottom edge of the screen.
    EXPECT_NEAR(table->getPositionY(), -165, 0.5) << "still waiting below the bottom edge";
    engine::Sprite* rope = pieceShowing("rope1.png");
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->getLocalZOrder(), 4);
    EXPECT_EQ(rope->getPosition(), Vec2(320, 89 + 720));

    engine::ListView* list = chooser->_listView;
    EXPECT_EQ(list->getLocalZOrder(), 5);
    EXPECT_EQ(list->getDirection(), engine::ListView::Direction::Horizontal);
    EXPECT_EQ(list->getContentSize(), engine::Size(640, 220));
    EXPECT_EQ(list->getPosition(), Vec2(640, 89 + 610)) << "just beyond the right edge";
    EXPECT_EQ(list->getItemsMargin(), 30);
    EXPECT_TRUE(list->isBounceEnabled());
    // The moulds themselves already take touches; it is the disabled list that holds them back
    // until the entrance ends.
    EXPECT_FALSE(list->isEnabled());

    // The sixth mould hangs from the first one's clip.
    const char* clips[] = {"clip_1.png", "clip_2.png", "clip_3.png", "clip_4.png", "clip_5.png", "clip_1.png"};
    ASSERT_EQ(list->getItems().size(), 6u);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE("mould " + std::to_string(i));
        const std::string number = std::to_string(i);
        // Frame 2 marks a mould that is not chosen; frame 1 replaces it at the choice.
        EXPECT_TRUE(buttonShows(mould(i), "model_frame2.png"));
        EXPECT_TRUE(mould(i)->isTouchEnabled());
        EXPECT_TRUE(PictureFinder::shows(mould(i)->getClip()->getImage(), clips[i - 1]));
        EXPECT_TRUE(PictureFinder::shows(mould(i)->getCupIcon()->getImage(), "icon_mould" + number + ".png"));
        EXPECT_EQ(mould(i)->getCupFile(), "model_" + number + ".png");
    }
    EXPECT_EQ(chooser->_titleSprite, nullptr);
    EXPECT_EQ(chooser->_selectedButton, nullptr);
    // Busy from the start; the entrance lifts this when the table has come up.
    EXPECT_TRUE(chooser->_isBusy);
}

// Each moment as the first frame at which it shows, in order.
TEST_F(IcePopChooseCupTest, TheEntranceRaisesTheTableSwingsTheRopeAndBringsInTheRowAndTheTitle) {
    runChooser();
    engine::Sprite* table = pieceShowing("table.png");
    engine::Sprite* rope = pieceShowing("rope1.png");
    engine::ListView* list = chooser->_listView;
    const float tableStartY = table->getPositionY();
    // Exactly one call counts, so a sound played twice would fail the moment as well.
    auto played = [](const std::string& sound) { return testsupport::countAudioCalls("effect " + sound) == 1; };
    // A flip narrows the button, so any horizontal scale below 1 means that one is under way.
    auto flipping = [this](int i) { return mould(i)->getScaleX() < 1.0f; };
    // Each hand-off from one step to the next waits for the next frame: up to three by the end.
    testsupport::expectTimeline(
        {
            {"the table starts rising", 0.5, [&] { return table->getPositionY() != tableStartY; }},
            {"the rope starts swinging with its sound", 0.5, [&] { return played("4_rope.mp3"); }},
            {"the rope shows its second frame", 0.6, [&] { return PictureFinder::shows(rope, "rope2.png"); }},
            {"the table is up, the chooser no longer busy", 1.1,
             [&] { return std::fabs(table->getPositionY() - 248) < 0.01f && !chooser->_isBusy; }},
            {"the rope has swung its six frames", 1.1, [&] { return PictureFinder::shows(rope, "rope6.png"); }},
            {"the row starts sliding in", 1.4, [&] { return list->getPositionX() < 640; }},
            {"the first mould flips", 1.4, [&] { return flipping(1); }},
            {"the row is in, the title starts with its sound", 2.1,
             [&] { return list->getPositionX() == 0 && played("5_shape.mp3") && chooser->_titleSprite; }},
            {"the last mould flips", 2.4, [&] { return flipping(6); }},
            {"the title is in and the moulds take touches", 2.6,
             [&] { return std::fabs(chooser->_titleSprite->getPositionX() - 320) < 0.01f && list->isEnabled(); }},
        },
        startSeconds, 3.5 / 60, [&] { EXPECT_FALSE(list->isEnabled()); });
    EXPECT_EQ(chooser->_titleSprite->getPositionY(), 960 - 66);
    EXPECT_EQ(chooser->_titleSprite->getLocalZOrder(), 20);
    EXPECT_EQ(chooser->_topRightButton->getScale(), 0.0f) << "next waits for a choice";
}

TEST_F(IcePopChooseCupTest, AMouldFliesToTheTableAndAnotherChoiceReplacesIt) {
    runChooser();
    AppManager* app = AppManager::getInstance();
    engine::ImageButton* next = chooser->_topRightButton;

    // The row is in, the title still coming: the moulds take no touches yet.
    advanceTo(2.3);
    engine::AudioPlayer::getInstance()->clearRecords();
    // The row is in at 2.1 and touches come on at 2.6, so this tap hits a mould that is in place
    // but not yet active.
    tapMould(3);
    EXPECT_EQ(app->getIcePopCup(), 5) << "the default, untouched";
    EXPECT_TRUE(testsupport::audioCalls().empty());
    EXPECT_TRUE(mouldsOnTable().empty());

    advanceTo(3.1);
    tapMould(3);
    // The number is stored with the tap and not at the landing, so it is right even while the
    // mould is still in the air.
    EXPECT_EQ(app->getIcePopCup(), 3) << "kept at the choice";
    EXPECT_EQ(testsupport::audioCalls().size(), 1u);
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
    EXPECT_TRUE(chooser->_isBusy);
    ASSERT_EQ(testsupport::particlesOn(mould(3)).size(), 1u);
    EXPECT_EQ(testsupport::particlesOn(mould(3))[0]->getFileName(), "005small.plist");
    EXPECT_EQ(testsupport::particlesOn(mould(3))[0]->getPosition(), Vec2(75, 85));
    EXPECT_TRUE(buttonShows(mould(3), "model_frame1.png"));
    // The two checks differ on purpose: touches are off so that the same mould cannot be chosen
    // twice, yet the button stays enabled.
    EXPECT_FALSE(mould(3)->isTouchEnabled());
    EXPECT_TRUE(mould(3)->isEnabled()) << "it only stops taking touches, keeping its chosen frame";
    EXPECT_TRUE(chooser->_listView->isEnabled()) << "the other moulds can still be chosen";
    EXPECT_EQ(chooser->_selectedButton, mould(3));
    std::vector<engine::Sprite*> moulds = mouldsOnTable();
    ASSERT_EQ(moulds.size(), 1u);
    EXPECT_TRUE(PictureFinder::shows(moulds[0], "model_3.png"));
    // The mould starts small, at the size it has in the list, and grows to full size on its way.
    EXPECT_EQ(moulds[0]->getScale(), 0.33f);
    EXPECT_EQ(mould(3)->getCupSprite(), moulds[0]);

    // A second choice while the mould is in the air is refused.
    testsupport::advance(0.3);
    // The list is still enabled, so it is the busy state that turns this tap away.
    tapMould(2);
    EXPECT_EQ(app->getIcePopCup(), 3);
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
    EXPECT_EQ(mouldsOnTable().size(), 1u);

    // Adds up to 0.75 s after the choice, when the flight is over and the scene is free again.
    testsupport::advance(0.45);
    EXPECT_FALSE(chooser->_isBusy) << "landed";
    EXPECT_EQ(moulds[0]->getPosition(), Vec2(320, 392));
    EXPECT_EQ(moulds[0]->getScale(), 1.0f);
    ASSERT_EQ(testsupport::particlesOn(moulds[0]).size(), 1u);
    EXPECT_EQ(testsupport::particlesOn(moulds[0])[0]->getFileName(), "010write.plist");
    EXPECT_EQ(testsupport::particlesOn(moulds[0])[0]->getPosition(), Vec2(130, 150));
    EXPECT_EQ(next->getScale(), 1.0f) << "next came out with the first choice";
    // The title's resting place is 320, so 1040 puts it 400 beyond the right edge.
    const float titleGoneX = 640 + 400;
    EXPECT_EQ(chooser->_titleSprite->getPositionX(), titleGoneX) << "gone off the right edge";

    scrollToLastMoulds();
    tapMould(6);
    EXPECT_EQ(app->getIcePopCup(), 6);
    testsupport::advance(0.8);
    // Fetched anew, because the sprite the old list points to has been taken off the table.
    moulds = mouldsOnTable();
    ASSERT_EQ(moulds.size(), 1u) << "one mould on the table";
    EXPECT_TRUE(PictureFinder::shows(moulds[0], "model_6.png"));
    EXPECT_EQ(moulds[0]->getPosition(), Vec2(320, 392));
    // The earlier choice is undone in full: no sprite on the table, the open frame, touches on and
    // the icon opaque again.
    EXPECT_EQ(mould(3)->getCupSprite(), nullptr);
    EXPECT_TRUE(buttonShows(mould(3), "model_frame2.png")) << "mould 3 is back in the list";
    EXPECT_TRUE(mould(3)->isTouchEnabled());
    EXPECT_EQ(mould(3)->getCupIcon()->getOpacity(), 255);
    EXPECT_EQ(chooser->_selectedButton, mould(6));
    EXPECT_EQ(next->getScale(), 1.0f);
    // A scale of 1 alone could also be the end of a second appearance, so running actions are
    // ruled out too.
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u) << "already out: no second show";
    EXPECT_EQ(chooser->_titleSprite->getPositionX(), titleGoneX) << "the title does not come back";

    // The chosen mould once more: nothing.
    engine::AudioPlayer::getInstance()->clearRecords();
    tapMould(6);
    EXPECT_TRUE(testsupport::audioCalls().empty());
    // Never becoming busy shows that no new flight has started, and the table still holds a single
    // mould.
    EXPECT_FALSE(chooser->_isBusy);
    EXPECT_EQ(app->getIcePopCup(), 6);
    EXPECT_EQ(mouldsOnTable().size(), 1u);
}

// The chooser never listens to raw touches, so taps do not put the flips off; a choice ends them.
TEST_F(IcePopChooseCupTest, TheMouldsFlipEverySixthSecondUntilOneIsChosen) {
    const struct {
        bool choose;
        std::vector<double> flips;
    } cases[] = {{false, {6.0, 12.0}}, {true, {}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.choose ? "a mould chosen" : "no choice");
        // Both cases share one test, so the fixture is torn down and set up again for a fresh
        // scene. The pairs still match: this ends the set-up made by the framework or the round
        // before, and the framework ends the last one.
        TearDown();
        SetUp();
        runReadyChooser();
        if (row.choose) tapMould(2);
        std::vector<double> flipStarts;
        bool wasFlipping = false;
        // The loop runs from 3.1 to 13, which takes in the flips at 6 and 12 but neither the
        // entrance's at 1.4 nor one at 18.
        while (now() < 13.0) {
            // True for about one frame in each second, which gives a steady tap on a spot away
            // from the moulds.
            if (std::fmod(now(), 1.0) < 1.0 / 60) testsupport::tap({320, 100});  // on the table
            testsupport::step();
            const bool flipping = mould(1)->getScaleX() < 1.0f;
            // Records only the change from still to flipping; otherwise every frame of one flip
            // would be counted.
            if (flipping && !wasFlipping) flipStarts.push_back(now());
            wasFlipping = flipping;
            // The condition on the choice is part of the loop's test, so the case without a choice
            // skips it. Mould 1 is covered by the list of flips, which has to stay empty.
            for (int i = 2; i <= 6 && row.choose; ++i) EXPECT_EQ(mould(i)->getScaleX(), 1.0f);
        }
        // Asserted first, because the loop below reads both lists with the same index.
        ASSERT_EQ(flipStarts.size(), row.flips.size());
        for (std::size_t k = 0; k < flipStarts.size(); ++k) EXPECT_NEAR(flipStarts[k], row.flips[k], 2.5 / 60);
    }
}

// The two heights are measured differently: 392 is the same as on the 960 screen, while the table
// moves up by the offset to about 337.
TEST_F(IcePopChooseCupTest, OnATallScreenTheMouldLandsAt392WhileTheTableStandsOnTheDesignArea) {
    useScreen({720, 1280});  // the design area 89 up
    runReadyChooser();
    tapMould(1);
    testsupport::advance(0.8);
    ASSERT_EQ(mouldsOnTable().size(), 1u);
    EXPECT_EQ(mouldsOnTable()[0]->getPosition(), Vec2(320, 392));
    EXPECT_NEAR(pieceShowing("table.png")->getPositionY(), 89 + 248, 0.5);
    EXPECT_EQ(AppManager::getInstance()->getIcePopCup(), 1);
}

TEST_F(IcePopChooseCupTest, NextLeadsOnToTheFruitsOnceAMouldIsChosen) {
    runReadyChooser();
    tapMould(4);
    // Gives the mould time to land and next time to reach its full size, so that the tap finds it.
    testsupport::advance(0.8);
    engine::AudioPlayer::getInstance()->clearRecords();
    testsupport::tap(testsupport::centreOf(chooser->_topRightButton));
    EXPECT_EQ(testsupport::audioCalls().size(), 1u);
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    // One frame is enough for the change of scene to take effect.
    testsupport::step();
    engine::Scene* running = engine::SceneManager::getInstance()->getRunningScene();
    EXPECT_NE(dynamic_cast<IcePopChooseFlavor*>(running->getChildren().front()), nullptr);
    EXPECT_EQ(AppManager::getInstance()->getIcePopCup(), 4) << "carried on in AppManager";
}

}  // namespace
