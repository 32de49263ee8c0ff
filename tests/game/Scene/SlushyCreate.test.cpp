/*
 * Works the slush machine with a finger held on its lever and checks the cup's layers, the
 * buttons, the sounds and the slush sprite kept in AppManager. The tests choose a flavour through
 * the picker and then hold the lever to pour. When the cup is full the lever springs back, and
 * once it is up the slush is stored and the next and reset buttons come out. Further tests cover
 * an early release, a change of flavour during a pour, the reset question and the way on to the
 * decoration.
 */
#include "Scene/SlushyCreate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Layer/SlushyChooseFlavor.h"
#include "Scene/SlushyDecoration.h"
#include "Widget/SlushyCup.h"
#include "Widget/SlushyMachine.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/DialogLookup.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::PlatformInput;
using engine::Vec2;

class ProbeCreate : public SlushyCreate {
public:
    using BaseScene::_isBusy;
    using BaseScene::_topRightButton;
    using BaseScene::_topRightButton2;
    using SlushyCreate::_slushyCup;
    using SlushyCreate::_slushyMachine;
};

// The lever resting at (-12, -15) in the machine, which stands at (320, 734) on a 640 x 960 screen.
constexpr Vec2 kLever{308, 719};
// A finger number of its own, so the lever can stay held while other touches work the flavour
// button and the picker.
constexpr int kLeverTouch = 3;

class SlushyCreateTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Both numbers are stored before the scene is made, and they decide its pictures:
        // cup_down4.png and cup_on9_1.png.
        AppManager::getInstance()->setSlushyCupIndex(4);
        AppManager::getInstance()->setSlushyCoverIndex(9);
        engine::Scene* scene = BaseScene::createScene<ProbeCreate>(false);
        runScene(scene);
        step = static_cast<ProbeCreate*>(scene->getChildren().front());
    }
    // Flavour n through the machine's button and the picker.
    void chooseFlavor(int n) {
        testsupport::tap(testsupport::centreOf(flavorButton()));
        // The two waits let the picker open and then go. Together they take 4.1 + 1.2 = 5.3 s,
        // during which the slush keeps rising if the lever is held.
        testsupport::advance(4.1);
        SlushyChooseFlavor* picker = testsupport::nodesUnder<SlushyChooseFlavor>(step).at(0);
        testsupport::tap(testsupport::centreOf(testsupport::buttonShowing(picker, "taste_choose" + std::to_string(n) + ".png")));
        testsupport::advance(1.2);
        // A failure here leaves only this helper; the test that called it runs on, already marked
        // as failed.
        ASSERT_TRUE(testsupport::nodesUnder<SlushyChooseFlavor>(step).empty());
        engine::AudioPlayer::getInstance()->clearRecords();
    }
    // The machine's one button, whatever flavour it shows.
    engine::ImageButton* flavorButton() const {
        return testsupport::nodesUnder<engine::ImageButton>(step->_slushyMachine).at(0);
    }
    void pressLever() const { PlatformInput::touchBegan(kLeverTouch, kLever); }
    void releaseLever() const { PlatformInput::touchEnded(kLeverTouch, kLever); }
    // The lever sprite, found as the machine shows it.
    engine::Sprite* lever() const { return testsupport::spriteShowing(step->_slushyMachine, "switch_1.png"); }
    // The cup holds one clipping node for each stripe of slush, tagged with its flavour, so the
    // count gives the stripes and an empty list means an empty cup.
    std::vector<engine::ClippingNode*> layersOf(SlushyCup* cup) const {
        return testsupport::nodesUnder<engine::ClippingNode>(cup);
    }
    bool buttonsShown() const {
        // Only the full scale counts, so buttons still growing or shrinking are not yet, or no
        // longer, shown.
        return step->_topRightButton->getScale() == 1.0f && step->_topRightButton2->getScale() == 1.0f;
    }
    int celebrations() const {
        int bursts = 0;
        // The comparison adds 1 for a burst of finish.plist and 0 for other particles.
        for (engine::ParticleSystem* burst : testsupport::particlesOn(step)) bursts += burst->getFileName() == "finish.plist";
        return bursts;
    }

    ProbeCreate* step = nullptr;
};

TEST_F(SlushyCreateTest, TheMachineStandsOverAnEmptyCupOfTheChosenCupAndLid) {
    EXPECT_NE(testsupport::spriteShowing(step, "Slushy_bg.jpg"), nullptr);
    EXPECT_EQ(testsupport::spriteShowing(step, "bg_slushy.jpg"), nullptr);
    ASSERT_NE(step->_slushyCup, nullptr);
    EXPECT_EQ(step->_slushyCup->getPosition(), Vec2(320, 270));
    EXPECT_EQ(step->_slushyCup->getLocalZOrder(), 3);
    EXPECT_NE(testsupport::spriteShowing(step->_slushyCup, "cup_down4.png"), nullptr);
    EXPECT_NE(testsupport::spriteShowing(step->_slushyCup, "cup_on9_1.png"), nullptr);
    EXPECT_TRUE(layersOf(step->_slushyCup).empty());
    ASSERT_NE(step->_slushyMachine, nullptr);
    EXPECT_EQ(step->_slushyMachine->getPosition(), Vec2(320, 734));
    EXPECT_EQ(step->_slushyMachine->getLocalZOrder(), 2);
}

TEST_F(SlushyCreateTest, HeldUntilTheCupIsFullTheLeverSpringsBackAndTheStepIsDone) {
    AppManager* app = AppManager::getInstance();
    chooseFlavor(6);
    pressLever();
    testsupport::advance(0.35);
    EXPECT_EQ(layersOf(step->_slushyCup).size(), 1u) << "the slush pours once the lever is down";
    EXPECT_EQ(testsupport::countAudioCalls("loop 24_slushy machine.mp3"), 1);

    // Full after 7 s of rising, with the finger still down: the lever springs back by itself.
    const float leverDownY = lever()->getPositionY();
    const int frames = testsupport::advance(7.0);
    EXPECT_EQ(lever()->getPositionY(), leverDownY);
    int framesMore = 0;
    // Goes one frame at a time to catch the lever leaving its lowest place. The limit of 60 frames
    // ends the loop if it does not move, and the 10 frames allowed below are about 0.17 s.
    while (lever()->getPositionY() == leverDownY && framesMore < 60) {
        testsupport::step();
        ++framesMore;
    }
    EXPECT_LE(framesMore, 10) << "within a check of the cup being full";
    EXPECT_TRUE(step->_slushyCup->isFinish()) << "after " << frames + framesMore << " frames";
    EXPECT_EQ(app->getSlushySprite(), nullptr) << "not before the lever is up";
    EXPECT_FALSE(buttonsShown());

    testsupport::advance(0.3);
    engine::Sprite* slush = app->getSlushySprite();
    ASSERT_NE(slush, nullptr);
    EXPECT_EQ(slush->getContentSize(), engine::Size(320, 499)) << "the cup's box, drawn by the cup";
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
    EXPECT_EQ(celebrations(), 1);
    testsupport::advance(0.5);
    EXPECT_TRUE(buttonsShown());

    // The lever and the flavour button refuse touches now, and the step is done once.
    releaseLever();
    pressLever();
    testsupport::advance(0.5);
    releaseLever();
    // Shows that the button is still there with its flavour, so the tap below has a real target
    // and the picker stays away because the button refuses it.
    ASSERT_TRUE(engine::PictureFinder::shows(flavorButton()->getShownImage(), "taste_6.png"));
    testsupport::tap(testsupport::centreOf(flavorButton()));
    testsupport::advance(1.0);
    EXPECT_EQ(layersOf(step->_slushyCup).size(), 1u);
    EXPECT_TRUE(testsupport::nodesUnder<SlushyChooseFlavor>(step).empty());
    EXPECT_EQ(app->getSlushySprite(), slush);
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
}

TEST_F(SlushyCreateTest, AReleaseBeforeTheCupIsFullStoresAndShowsNothing) {
    chooseFlavor(2);
    pressLever();
    // 3 s of the 7 s that filling takes. The second press adds about 1 s more, so the cup ends
    // with two stripes and room to spare.
    testsupport::advance(3.0);
    releaseLever();
    testsupport::advance(1.0);
    EXPECT_FALSE(step->_slushyCup->isFinish());
    EXPECT_EQ(AppManager::getInstance()->getSlushySprite(), nullptr);
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 0);
    EXPECT_EQ(step->_topRightButton->getScale(), 0.0f);
    EXPECT_EQ(step->_topRightButton2->getScale(), 0.0f);

    // Another flavour goes on from the level reached, as a stripe.
    chooseFlavor(8);
    pressLever();
    testsupport::advance(1.0);
    releaseLever();
    testsupport::advance(0.5);
    EXPECT_EQ(layersOf(step->_slushyCup).size(), 2u);
}

// A flavour picked while the lever is held waits for the next press: the pour goes on under the
// picker with the flavour it began with, and the cup may fill meanwhile.
TEST_F(SlushyCreateTest, AFlavourPickedWhileTheLeverIsHeldLeavesThePourAsItWas) {
    chooseFlavor(6);
    pressLever();
    testsupport::advance(0.4);
    chooseFlavor(9);
    std::vector<engine::ClippingNode*> layers = layersOf(step->_slushyCup);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->getTag(), 6);
    EXPECT_FALSE(step->_slushyCup->isFinish());
    // The lever has been held for 0.4 + 5.3 = 5.7 s so far, short of the 7 s of rising. Two more
    // make 7.7 s, enough even with the moment the lever takes to go down.
    testsupport::advance(2.0);
    EXPECT_TRUE(step->_slushyCup->isFinish()) << "full with the first flavour alone";
    EXPECT_EQ(layersOf(step->_slushyCup).size(), 1u);
    testsupport::advance(0.4);
    EXPECT_NE(AppManager::getInstance()->getSlushySprite(), nullptr) << "the step is done";
    releaseLever();
}

TEST_F(SlushyCreateTest, ResetGivesAnEmptyCupAndTheLeverPoursAtOnceWithTheSameFlavour) {
    chooseFlavor(6);
    pressLever();
    // Covers the lever going down, 7 s of rising, the lever springing back and the buttons coming
    // out, which together take a little over 8 s.
    testsupport::advance(9.0);
    releaseLever();
    ASSERT_TRUE(buttonsShown());
    // Keeps the old cup alive through the reset. Without it the parent check below could read a
    // freed object, and a new cup might get the same address and pass for the old one.
    const engine::RefPtr<SlushyCup> fullCup(step->_slushyCup);
    engine::Sprite* slush = AppManager::getInstance()->getSlushySprite();

    engine::AudioPlayer::getInstance()->clearRecords();
    testsupport::tap(testsupport::centreOf(step->_topRightButton2));
    EXPECT_EQ(testsupport::audioCalls().size(), 1u);
    EXPECT_EQ(testsupport::countAudioCalls("effect reset.mp3"), 1);
    DialogLayer* dialog = testsupport::dialogOn(step);
    ASSERT_NE(dialog, nullptr);
    testsupport::advance(0.6);
    testsupport::tap(testsupport::centreOf(testsupport::answerButtonOf(dialog, "btn_yes.png")));
    testsupport::advance(0.3 + 2.0 / 60);  // the board shrinks, then the answer

    ASSERT_NE(step->_slushyCup, fullCup.get());
    EXPECT_EQ(fullCup->getParent(), nullptr);
    EXPECT_TRUE(layersOf(step->_slushyCup).empty());
    EXPECT_NE(testsupport::spriteShowing(step->_slushyCup, "cup_down4.png"), nullptr) << "the same cup and lid";
    EXPECT_TRUE(step->_isBusy);
    // Looks on both sides of the 0.5 s: at 0.4 s the step is still busy and the buttons are
    // shrinking, at 0.55 s both are over.
    testsupport::advance(0.4);
    EXPECT_TRUE(step->_isBusy);
    EXPECT_GT(step->_topRightButton->getScale(), 0.0f);
    testsupport::advance(0.15);
    EXPECT_FALSE(step->_isBusy) << "busy for the 0.5 s the buttons take to go";
    EXPECT_EQ(step->_topRightButton->getScale(), 0.0f);
    EXPECT_EQ(step->_topRightButton2->getScale(), 0.0f);
    EXPECT_EQ(AppManager::getInstance()->getSlushySprite(), slush) << "the last full cup's slush stays stored";

    // No flavour to choose again: the lever pours flavour 6 into the new cup, and it fills again.
    pressLever();
    testsupport::advance(0.4);
    const std::vector<engine::ClippingNode*> layers = layersOf(step->_slushyCup);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->getTag(), 6);
    testsupport::advance(9.0);
    releaseLever();
    EXPECT_TRUE(buttonsShown());
    EXPECT_NE(AppManager::getInstance()->getSlushySprite(), slush) << "a new full cup replaces it";
    // The records were cleared after the first fill, so this one sound belongs to the second.
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
}

TEST_F(SlushyCreateTest, NoToTheResetQuestionKeepsTheFullCupAndNextLeadsOnUnlessBusy) {
    chooseFlavor(1);
    pressLever();
    testsupport::advance(9.0);
    releaseLever();
    SlushyCup* fullCup = step->_slushyCup;
    testsupport::tap(testsupport::centreOf(step->_topRightButton2));
    testsupport::advance(0.6);
    testsupport::tap(testsupport::centreOf(testsupport::answerButtonOf(testsupport::dialogOn(step), "btn_no.png")));
    testsupport::advance(0.5);
    EXPECT_EQ(step->_slushyCup, fullCup);
    EXPECT_TRUE(buttonsShown());

    // Next leads on to the decoration, unless busy.
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    engine::Scene* running = manager->getRunningScene();
    engine::AudioPlayer::getInstance()->clearRecords();
    // Set by hand to try the refusal alone, with next at full size and otherwise ready to be
    // pressed.
    step->_isBusy = true;
    testsupport::tap(testsupport::centreOf(step->_topRightButton));
    // A change of scene shows a frame after the tap, so without this step an unchanged scene would
    // prove nothing.
    testsupport::step();
    EXPECT_TRUE(testsupport::audioCalls().empty()) << "ignored while busy";
    EXPECT_EQ(manager->getRunningScene(), running);
    step->_isBusy = false;
    testsupport::tap(testsupport::centreOf(step->_topRightButton));
    // A single call also shows that the tap made while busy was dropped and not acted on late.
    EXPECT_EQ(testsupport::audioCalls().size(), 1u);
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    testsupport::step();
    ASSERT_NE(manager->getRunningScene(), running);
    EXPECT_NE(dynamic_cast<SlushyDecoration*>(manager->getRunningScene()->getChildren().front()), nullptr);
    EXPECT_TRUE(manager->isTransitionRunning());
    testsupport::advance(0.5);
    EXPECT_FALSE(manager->isTransitionRunning()) << "a fade of 0.5 s";
}

}  // namespace
