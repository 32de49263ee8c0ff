/*
 * Checks the step that pours two juices into the mould, on a simulated clock with made-up
 * accelerometer samples and taps. One cup waits at a time; a tilt past the threshold or a tap on
 * that cup starts a pour, and the end of the pour hands the turn to the other cup. After four
 * pours the mould gets its stick and the next button appears. The tests read the step's fields
 * through a probe class and count pours by their sound.
 */
#include "Scene/IcePopMixJuice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Model/ComponentAcceleration.h"
#include "Model/ComponentClipping.h"
#include "Scene/IcePopFroozen.h"
#include "Widget/IcePopMould.h"
#include "engine/events/Device.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/GameSceneFixture.h"
#include "game/MouldLookup.h"
#include "game/NodeLookup.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::Node;
using engine::Vec2;
using Lines = std::vector<std::string>;
using engine::PictureFinder;

// The two cups get different fruits, so the order of the layers shows which cup poured each one.
constexpr int kFruit1 = 3;
constexpr int kFruit2 = 7;
// From the set-up until cup 1 waits for its pour.
constexpr double kEntrySeconds = 2.05;
// One pour: the cup turns, the juice runs for 5 s, the cup turns back.
constexpr double kPourSeconds = 5.65;

// The pouring step with its fields in view.
class MixProbe : public IcePopMixJuice {
public:
    using BaseScene::_isBusy;
    using BaseScene::_topRightButton;
    using IcePopMixJuice::_accelerationGuide;
    using IcePopMixJuice::_juiceCup1;
    using IcePopMixJuice::_juiceCup2;
    using IcePopMixJuice::_mould;
    using IcePopMixJuice::_pourStep;
};

// The step is opened on demand and not in SetUp, so a test can look at it before the cups arrive
// or open several in turn. The mix pointer is of use only after that.
class IcePopMixJuiceTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        AppManager* app = AppManager::getInstance();
        app->setIcePopCup(1);
        app->setIcePopFlavor1(kFruit1);
        app->setIcePopFlavor2(kFruit2);
    }

    // The step, running, with cup 1 waiting for the first pour; or just begun.
    MixProbe* openStep(bool waitForCupOne = true) {
        engine::Scene* scene = BaseScene::createScene<MixProbe>(false);
        runScene(scene);
        mix = static_cast<MixProbe*>(scene->getChildren().front());
        if (waitForCupOne) testsupport::advance(kEntrySeconds);
        return mix;
    }
    // Rebuilds the fixture inside a test, so that sound counts start from zero again. It leaves
    // mix pointing at the old step, so openStep has to follow before mix is used.
    void restart() {
        TearDown();
        SetUp();
    }

    static bool isWaiting(Node* cup) {
        return static_cast<ComponentAcceleration*>(cup->getComponent("acceleration"))->isAccelering();
    }
    static Node* juiceOf(Node* cup) {
        return static_cast<ComponentClipping*>(cup->getComponent("clipping"))->getClippedNode(1);
    }
    // Goes through the platform input, so it tests the wiring to the waiting cup as well. Positive
    // x leans cup 1 towards the mould, negative x cup 2.
    static void tilt(double x) { engine::PlatformInput::accelerate(x, 0, -1, 0); }
    int pours() const { return testsupport::countAudioCalls("effect 12_pour_new.mp3"); }

    MixProbe* mix = nullptr;
};

TEST_F(IcePopMixJuiceTest, TheMouldAndTheCupsSlideInThenCupOneWaits) {
    engine::Scene* scene = BaseScene::createScene<MixProbe>(false);
    runScene(scene);
    mix = static_cast<MixProbe*>(scene->getChildren().front());
    EXPECT_TRUE(mix->_isBusy);
    EXPECT_FALSE(mix->_topRightButton->isVisible());
    EXPECT_LT(mix->_juiceCup1->getPositionX(), 0);
    EXPECT_GT(mix->_juiceCup2->getPositionX(), 640);
    // Stops 0.1 s before the 2.05 s of the entry are over, so the checks tie the wait to the end
    // of the slide.
    testsupport::advance(1.95);
    EXPECT_FALSE(isWaiting(mix->_juiceCup1)) << "cup 1 is still sliding in";
    EXPECT_EQ(mix->_accelerationGuide, nullptr);

    testsupport::advance(0.1);
    EXPECT_EQ(mix->_mould->getPosition(), Vec2(320, 320));
    EXPECT_EQ(mix->_juiceCup1->getPosition(), Vec2(100, 614));
    EXPECT_EQ(mix->_juiceCup2->getPosition(), Vec2(540, 614));
    EXPECT_EQ(mix->_juiceCup2->getScaleX(), -1) << "mirrored";
    EXPECT_EQ(mix->_juiceCup1->getTag(), kFruit1);
    EXPECT_EQ(mix->_juiceCup2->getTag(), kFruit2);
    EXPECT_TRUE(PictureFinder::shows(juiceOf(mix->_juiceCup1), "pour1_juice3.png"));
    EXPECT_TRUE(PictureFinder::shows(juiceOf(mix->_juiceCup2), "pour1_juice7.png"));
    EXPECT_TRUE(isWaiting(mix->_juiceCup1));
    EXPECT_FALSE(isWaiting(mix->_juiceCup2));
    EXPECT_TRUE(engine::Device::isAccelerometerEnabled());
    ASSERT_NE(mix->_accelerationGuide, nullptr);
    EXPECT_TRUE(PictureFinder::shows(mix->_accelerationGuide, "incline_left.png"));
    EXPECT_EQ(mix->_accelerationGuide->getPosition(), mix->_juiceCup1->getPosition());
    EXPECT_FALSE(mix->_isBusy);
    EXPECT_TRUE(testsupport::juiceLayersOf(mix->_mould).empty());
}

TEST_F(IcePopMixJuiceTest, EachCupFollowsTheTiltTowardsTheMouldAndPoursPastTheThreshold) {
    // The angle is x times 90 degrees, held at a lean of 0.52: 0.3 gives 27, and 0.53 gives 46.8
    // instead of 47.7. Leaning away from the mould gives 0. At exactly 0.52 cup 1 ignores the
    // sample and stays at 27, while cup 2 still turns to -46.8. The juice turns against its cup to
    // stay level; cup 2 is mirrored, so there both angles have the same sign.
    const struct {
        bool rightCup;
        double x;
        float cupDegrees;
        float juiceDegrees;
        bool pours;
    } cases[] = {
        // Each sample follows a lean of 0.3 (27 degrees) towards the mould.
        {false, 0.0, 0, 0, false},
        {false, 0.3, 27, -27, false},
        {false, 0.52, 27, -27, false},  // exactly at the threshold: nothing at all
        {false, 0.53, 46.8f, -46.8f, true},
        {false, -0.1, 0, 0, false},
        {true, 0.0, 0, 0, false},
        {true, -0.3, -27, -27, false},
        {true, -0.52, -46.8f, -46.8f, false},  // still followed
        {true, -0.53, -46.8f, -46.8f, true},
        {true, 0.1, 0, 0, false},
    };
    // One step per cup, and a fresh one after a pour; the samples are handed in directly,
    // whichever cup waits.
    bool reusable = false;
    bool previousRight = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rightCup ? "cup 2" : "cup 1") + " at " + std::to_string(c.x));
        // A new step is needed at the start, on a change of cup and after a pour. The ten cases
        // use four steps: the first four share one, the case at -0.1 follows a pour, cup 2 begins
        // a third, and its last case follows another pour.
        if (!reusable || c.rightCup != previousRight) {
            restart();
            openStep(false);
        }
        reusable = !c.pours;
        previousRight = c.rightCup;
        Node* cup = c.rightCup ? mix->_juiceCup2 : mix->_juiceCup1;
        // This first sample leans the cup to 27 degrees. A final 0 then proves that the cup turned
        // back, and 27 at a lean of 0.52 that the second sample was ignored.
        mix->accelerationUpdate({c.rightCup ? -0.3 : 0.3, 0, -1, 0}, cup, c.rightCup);
        mix->accelerationUpdate({c.x, 0, -1, 0.1}, cup, c.rightCup);
        testsupport::advance(0.35);
        EXPECT_NEAR(cup->getRotation(), c.cupDegrees, 1e-3);
        EXPECT_NEAR(juiceOf(cup)->getRotation(), c.juiceDegrees, 1e-3);
        EXPECT_EQ(pours(), c.pours ? 1 : 0);
        EXPECT_EQ(testsupport::juiceLayersOf(mix->_mould).size(), c.pours ? 1u : 0u);
    }
}

TEST_F(IcePopMixJuiceTest, FourPoursLayerTheTwoFruitsAndThenTheStepIsDone) {
    openStep();
    const Vec2 cup1 = mix->_juiceCup1->getPosition();
    const Vec2 cup2 = mix->_juiceCup2->getPosition();
    // Cup 1 and cup 2 by tilting, then cup 1 and cup 2 by tapping.
    tilt(0.6);
    // Checked before the clock is advanced: the wait ends as the sample arrives, which keeps a
    // second trigger from starting another pour.
    EXPECT_FALSE(isWaiting(mix->_juiceCup1));
    EXPECT_EQ(mix->_accelerationGuide, nullptr);
    testsupport::advance(0.35);
    EXPECT_NEAR(juiceOf(mix->_juiceCup1)->getScaleX(), 1.4f, 1e-6) << "the juice runs out";
    // The stream is a child of the mould only during the pour, at index 1; when it goes, the count
    // falls from 4 to 3.
    ASSERT_EQ(mix->_mould->getChildrenCount(), 4u) << "and the stream falls into the mould";
    EXPECT_TRUE(dynamic_cast<engine::ParticleSystem*>(mix->_mould->getChildren()[1]));
    testsupport::advance(kPourSeconds - 0.35);
    EXPECT_EQ(mix->_mould->getChildrenCount(), 3u) << "the stream is gone";
    EXPECT_NEAR(mix->_juiceCup1->getRotation(), 0, 1e-4);
    EXPECT_NEAR(juiceOf(mix->_juiceCup1)->getScaleX(), 0.85f, 1e-6);
    EXPECT_TRUE(isWaiting(mix->_juiceCup2));
    EXPECT_EQ(mix->_pourStep, 2);
    ASSERT_NE(mix->_accelerationGuide, nullptr);
    EXPECT_TRUE(PictureFinder::shows(mix->_accelerationGuide, "incline_right.png"));
    EXPECT_EQ(mix->_accelerationGuide->getPosition(), mix->_juiceCup2->getPosition());

    tilt(-0.6);
    testsupport::advance(kPourSeconds);
    testsupport::tap(cup1);
    testsupport::advance(kPourSeconds);
    EXPECT_FALSE(mix->_topRightButton->isVisible()) << "not before the fourth pour has ended";
    testsupport::tap(cup2);
    // With the last 0.1 s held back the button must still be hidden, which ties it to the end of
    // the fourth pour and not to its start.
    testsupport::advance(kPourSeconds - 0.1);
    EXPECT_FALSE(mix->_topRightButton->isVisible());
    testsupport::advance(0.1);
    EXPECT_EQ(pours(), 4);

    // The reference is a second mould, filled in one go with the same cup and fruits. It is not
    // added to the step; only its list of layers is compared with the poured one.
    IcePopMould* rebuilt = BaseNode::create<IcePopMould>();
    rebuilt->setupWithMouldIndex(1, 4);
    rebuilt->showAllLayers(kFruit1, kFruit2);
    EXPECT_EQ(testsupport::juiceLayersOf(mix->_mould), testsupport::juiceLayersOf(rebuilt))
        << "fruits 1, 2, 1, 2 from the bottom, as the freezing step rebuilds them";
    EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
    EXPECT_FALSE(isWaiting(mix->_juiceCup1));
    EXPECT_FALSE(isWaiting(mix->_juiceCup2));
    EXPECT_EQ(mix->_accelerationGuide, nullptr);

    // The mould comes to the middle over the veil and gets its stick; next grows out.
    Node* veil = mix->getChildByName("masklayer");
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->getLocalZOrder(), 3);
    EXPECT_TRUE(mix->_topRightButton->isVisible());
    testsupport::advance(0.65);
    EXPECT_EQ(veil->getOpacity(), 200);
    EXPECT_EQ(mix->_mould->getPosition(), Vec2(320, 480));
    EXPECT_FLOAT_EQ(mix->_mould->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(mix->_topRightButton->getScale(), 1.0f);
    EXPECT_EQ(testsupport::countAudioCalls("effect 13_stick.mp3"), 1);
    EXPECT_EQ(testsupport::countAudioCalls("effect suffix.mp3"), 1);
    bool stickIn = false;
    for (Node* child : mix->_mould->getChildren()) stickIn = stickIn || PictureFinder::shows(child, "bangzi2.png");
    EXPECT_TRUE(stickIn);

    testsupport::tap(testsupport::centreOf(mix->_topRightButton));
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 1);
    testsupport::advance(0.6);
    engine::Scene* next = engine::SceneManager::getInstance()->getRunningScene();
    EXPECT_NE(dynamic_cast<IcePopFroozen*>(next->getChildren().front()), nullptr);
}

TEST_F(IcePopMixJuiceTest, ATiltAndATapTogetherStartOnePour) {
    // Tap and tilt reach the cup by different routes, so both orders are tried. The first trigger
    // must end the wait at once; otherwise the second would add another sound and another layer.
    for (bool tapFirst : {false, true}) {
        SCOPED_TRACE(tapFirst ? "tap, then tilt" : "tilt, then tap");
        restart();
        openStep();
        const Vec2 cup1 = mix->_juiceCup1->getPosition();
        if (tapFirst) testsupport::tap(cup1);
        tilt(0.6);
        if (!tapFirst) testsupport::tap(cup1);
        testsupport::advance(kPourSeconds);
        EXPECT_EQ(pours(), 1);
        EXPECT_EQ(testsupport::juiceLayersOf(mix->_mould).size(), 1u);
        EXPECT_EQ(mix->_pourStep, 2);
        EXPECT_TRUE(isWaiting(mix->_juiceCup2));
    }
}

TEST_F(IcePopMixJuiceTest, OnlyTheWaitingCupPoursOnATap) {
    openStep();
    testsupport::tap(mix->_juiceCup2->getPosition());
    testsupport::advance(0.5);
    EXPECT_EQ(pours(), 0) << "cup 2 is not the one waiting";
    EXPECT_TRUE(isWaiting(mix->_juiceCup1));

    testsupport::tap(mix->_juiceCup1->getPosition());
    testsupport::advance(0.5);
    // Both cups are tapped half a second into the pour. Neither tap may act now or be kept for
    // later: after the remaining 5.15 s there is still one sound, and the step stands at pour 2.
    testsupport::tap(mix->_juiceCup1->getPosition());
    testsupport::tap(mix->_juiceCup2->getPosition());
    testsupport::advance(kPourSeconds - 0.5);
    EXPECT_EQ(pours(), 1) << "no cup pours during a pour";
    EXPECT_EQ(mix->_pourStep, 2);
}

}  // namespace
