#include "Scene/IcePopMakeJuice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Widget/FingerGuideSprite.h"
#include "Widget/IcePopDrinkMachine.h"
#include "Widget/IcePopJuiceMachine.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::PictureFinder;

// The juicing step with its fields in view.
class ProbeMakeJuice : public IcePopMakeJuice {
public:
    using BaseScene::_isBusy;
    using BaseScene::_topRightButton;
    using IcePopMakeJuice::_bowlHint;
    using IcePopMakeJuice::_drinkMachine;
    using IcePopMakeJuice::_fingerGuide;
    using IcePopMakeJuice::_flavorBowl1;
    using IcePopMakeJuice::_flavorBowl2;
    using IcePopMakeJuice::_juiceContainer;
    using IcePopMakeJuice::_juiceMachine;
    using IcePopMakeJuice::cupJuice;
};

// Blended fruits and drink fruits (1, 3 and 8 go to the dispenser).
constexpr int kBlended = 2;
constexpr int kOtherBlended = 5;
constexpr int kDrink = 3;
constexpr int kOtherDrink = 8;

class IcePopMakeJuiceTest : public testsupport::GameSceneFixture {
protected:
    // The step with fruits `first` and `second` chosen before, once both bowls stand on the table.
    ProbeMakeJuice* runStep(int first, int second) {
        AppManager::getInstance()->setIcePopFlavor1(first);
        AppManager::getInstance()->setIcePopFlavor2(second);
        engine::Scene* scene = BaseScene::createScene<ProbeMakeJuice>(false);
        runScene(scene);
        step = static_cast<ProbeMakeJuice*>(scene->getChildren().front());
        testsupport::advance(1.7);
        engine::AudioPlayer::getInstance()->clearRecords();
        return step;
    }
    // A tap on the bowl's fruit, in the middle of the bowl.
    static void tapBowl(const Node* bowl) { testsupport::tap(bowl->getPosition()); }
    // The drop area over the blender's mouth, in the scene (a 640 x 960 screen: no offset).
    static Vec2 dropPoint() { return {230, 810}; }

    // A tapped blended bowl taken through the whole blender road, until its cup is full.
    void juiceBlended(Node* bowl) {
        tapBowl(bowl);
        testsupport::advance(1.1);  // at the drop point, the blender in
        testsupport::drag(bowl->getPosition(), dropPoint(), 5, 1);
        testsupport::advance(2.8);  // poured in, the cup under the blender
        ASSERT_FALSE(step->_juiceMachine->getIsRunning()) << "the switch is unlocked";
        pressButton(step->_juiceMachine->getChildByName("onoff"));
        testsupport::advance(8.7);
    }
    // A tapped drink bowl taken to the dispenser, until its cup is full.
    void juiceDrink(Node* bowl) {
        tapBowl(bowl);
        testsupport::advance(1.6);  // the dispenser in, its cup under it
        pressDispenser();
        testsupport::advance(2.7);
    }
    void juice(int flavor, Node* bowl) {
        if (flavor == kDrink || flavor == kOtherDrink) {
            juiceDrink(bowl);
        } else {
            juiceBlended(bowl);
        }
    }
    static void pressButton(const Node* button) { testsupport::tap(testsupport::centreOf(button)); }
    void pressDispenser() const {
        for (Node* child : step->_drinkMachine->getChildren())
            if (dynamic_cast<engine::ImageButton*>(child)) pressButton(child);
    }
    template <typename T>
    int countOf() const {
        int count = 0;
        for (Node* child : step->getChildren()) count += dynamic_cast<T*>(child) != nullptr;
        return count;
    }

    ProbeMakeJuice* step = nullptr;
};

TEST_F(IcePopMakeJuiceTest, TheBowlsOfTheChosenFruitsSlideOntoTheTableWhileTheStepIsBusy) {
    AppManager::getInstance()->setIcePopFlavor1(kBlended);
    AppManager::getInstance()->setIcePopFlavor2(kDrink);
    engine::Scene* scene = BaseScene::createScene<ProbeMakeJuice>(false);
    runScene(scene);
    step = static_cast<ProbeMakeJuice*>(scene->getChildren().front());
    EXPECT_TRUE(step->_isBusy);
    EXPECT_EQ(step->_flavorBowl1->getTag(), kBlended);
    EXPECT_EQ(step->_flavorBowl2->getTag(), kDrink);
    EXPECT_EQ(step->_flavorBowl1->getLocalZOrder(), 12);
    EXPECT_EQ(step->_flavorBowl1->getContentSize(), engine::Size(240, 150));
    EXPECT_TRUE(PictureFinder::shows(step->_flavorBowl1->getChildByName("fruit"), "fruit2.png"));
    EXPECT_NE(step->_flavorBowl1->getChildByName("bowl_shadow"), nullptr);
    EXPECT_FALSE(step->_flavorBowl1->getComponent("move")->isEnabled());
    EXPECT_TRUE(step->_flavorBowl1->getComponent("touch")->isEnabled());

    tapBowl(step->_flavorBowl1);  // the table is still landing
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 0);
    testsupport::advance(1.75);
    EXPECT_FALSE(step->_isBusy);
    EXPECT_EQ(step->_flavorBowl1->getPosition(), Vec2(170, 358));
    EXPECT_EQ(step->_flavorBowl2->getPosition(), Vec2(470, 358));
    EXPECT_EQ(step->_bowlHint->getPosition(), Vec2(320, 960 - 66));
    EXPECT_TRUE(IcePopMakeJuice::isDrinkFlavor("fruit8.png"));
    EXPECT_FALSE(IcePopMakeJuice::isDrinkFlavor("fruit18.png"));

    tapBowl(step->_flavorBowl1);
    EXPECT_EQ(testsupport::countAudioCalls("effect select.mp3"), 1);
    EXPECT_EQ(step->_bowlHint, nullptr) << "the text hint leaves at the first tap";
}

// Each order of the two kinds of fruit, through to the second full cup.
TEST_F(IcePopMakeJuiceTest, BothFruitsInAnyOrderFillTheCupAndOnlyThenBringOutNext) {
    const struct {
        const char* order;
        int first;
        int second;
    } orders[] = {
        {"blended, blended", kBlended, kOtherBlended},
        {"drink, drink", kDrink, kOtherDrink},
        {"blended, drink", kBlended, kDrink},
        {"drink, blended", kDrink, kBlended},
    };
    for (const auto& row : orders) {
        SCOPED_TRACE(row.order);
        TearDown();
        SetUp();
        runStep(row.first, row.second);

        juice(row.first, step->_flavorBowl1);
        EXPECT_FALSE(step->_flavorBowl1->isVisible());
        EXPECT_TRUE(step->_flavorBowl2->isVisible());
        EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
        EXPECT_FALSE(step->_topRightButton->isVisible()) << "one cup is not enough";
        testsupport::advance(2.0);  // the machine and cup leave, the other bowl comes forward
        EXPECT_EQ(step->_flavorBowl2->getPositionX(), 320);
        EXPECT_FALSE(step->_isBusy);

        juice(row.second, step->_flavorBowl2);
        EXPECT_FALSE(step->_flavorBowl2->isVisible());
        EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 2);
        testsupport::advance(0.6);
        EXPECT_TRUE(step->_topRightButton->isVisible());
        EXPECT_EQ(step->_topRightButton->getScale(), 1.0f);
        EXPECT_TRUE(PictureFinder::shows(step->cupJuice(), "cup_juice" + std::to_string(row.second) + ".png"));
        EXPECT_EQ(step->cupJuice()->getPosition(), Vec2(0, -50)) << "risen 110 into the cup";
        EXPECT_LE(countOf<IcePopJuiceMachine>(), 1);
        EXPECT_LE(countOf<IcePopDrinkMachine>(), 1);
    }
}

TEST_F(IcePopMakeJuiceTest, ABowlDroppedOffTheBlenderGlidesBackWithItsShadowAndTheHintsGoAtTheNextTouch) {
    runStep(kBlended, kDrink);
    Node* bowl = step->_flavorBowl1;
    Node* shadow = bowl->getChildByName("bowl_shadow");
    tapBowl(bowl);
    testsupport::advance(1.1);
    ASSERT_NE(step->_fingerGuide, nullptr);
    EXPECT_EQ(step->_fingerGuide->getParent(), step);
    const Vec2 dropStart = bowl->getPosition();
    EXPECT_EQ(dropStart, Vec2(511, 358));

    engine::PlatformInput::touchBegan(0, dropStart);
    EXPECT_EQ(step->_fingerGuide, nullptr) << "the first touch takes the drag hint away";
    engine::PlatformInput::touchMoved(0, {300, 200});
    EXPECT_FALSE(shadow->isVisible()) << "lifted";
    engine::PlatformInput::touchEnded(0, {300, 200});
    testsupport::advance(0.6);
    EXPECT_EQ(bowl->getPosition(), dropStart);
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_TRUE(step->_flavorBowl2->isVisible());

    // Dropped on the blender this time; the switch hint waits for the next touch.
    testsupport::drag(bowl->getPosition(), dropPoint(), 5, 1);
    testsupport::advance(2.8);
    ASSERT_NE(step->getChildByName("switchfinger"), nullptr);
    testsupport::tap({600, 100});
    EXPECT_EQ(step->getChildByName("switchfinger"), nullptr);
    EXPECT_FALSE(step->_juiceMachine->getIsRunning());
}

TEST_F(IcePopMakeJuiceTest, ADrinkBowlIsNeverDragged) {
    runStep(kDrink, kBlended);
    Node* bowl = step->_flavorBowl1;
    tapBowl(bowl);
    testsupport::advance(0.3);
    testsupport::drag(bowl->getPosition(), dropPoint(), 5, 1);
    EXPECT_FALSE(bowl->getComponent("move")->isEnabled());
    EXPECT_NE(bowl->getPosition(), dropPoint());
}

// The dispenser's button counts only once its cup stands under it: a press while the dispenser
// slides in does nothing, whether its fruit comes first (no cup made yet) or second (the full cup
// of the first fruit waiting off-screen).
TEST_F(IcePopMakeJuiceTest, APressWhileTheDispenserSlidesInDoesNothing) {
    for (const bool drinkFirst : {true, false}) {
        SCOPED_TRACE(drinkFirst ? "drink fruit first" : "drink fruit second");
        TearDown();
        SetUp();
        runStep(drinkFirst ? kDrink : kBlended, drinkFirst ? kBlended : kDrink);
        if (!drinkFirst) {
            juiceBlended(step->_flavorBowl1);
            testsupport::advance(2.0);
        }
        Node* bowl = drinkFirst ? step->_flavorBowl1 : step->_flavorBowl2;
        engine::AudioPlayer::getInstance()->clearRecords();

        tapBowl(bowl);
        testsupport::advance(0.5);  // the bowls have left, the dispenser sets off
        ASSERT_NE(step->_drinkMachine, nullptr);
        int frames = 0;
        while (step->_drinkMachine->getPositionX() < 150 && ++frames < 30) testsupport::step();
        ASSERT_LT(frames, 30) << "on screen, to be pressed, before it has arrived";
        pressDispenser();
        testsupport::advance(0.6 - frames / 60.0);
        ASSERT_NE(step->_juiceContainer->getNumberOfRunningActions(), 0u) << "the cup on its way in";
        pressDispenser();
        EXPECT_EQ(testsupport::countAudioCalls("effect start.mp3"), 0);
        EXPECT_TRUE(step->_isBusy);

        testsupport::advance(0.5);  // the cup has arrived
        EXPECT_FALSE(step->_isBusy);
        EXPECT_FALSE(bowl->isVisible());
        EXPECT_EQ(step->cupJuice()->getPosition(), Vec2(0, -160)) << "an empty cup";
        EXPECT_TRUE(PictureFinder::shows(step->cupJuice(), "cup_juice" + std::to_string(kDrink) + ".png"));
        pressDispenser();
        EXPECT_EQ(testsupport::countAudioCalls("effect start.mp3"), 1);
        testsupport::advance(2.7);
        EXPECT_EQ(step->cupJuice()->getPosition(), Vec2(0, -50));
        EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
    }
}

}  // namespace
