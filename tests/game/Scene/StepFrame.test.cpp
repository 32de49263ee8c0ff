/*
 * Checks what the step scenes share: corner buttons, the move to the next step, the reset
 * question, the finishing burst and the eating screen. One table opens each listed step scene and
 * compares what its set-up leaves; the other tests run TestStep, a minimal step, and call
 * StepFrame on it directly. Time moves only by step and advance, so a check just before and
 * another just after a moment pin down a duration. Tests with several rows restart the fixture for
 * each, because the audio log and the scene manager are shared and one row's traces would upset
 * the next row's counts.
 */
#include "Scene/StepFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "App/AppManager.h"
#include "Layer/IcePopBgLayer.h"
#include "Scene/EatScene.h"
#include "Scene/IceCreamChooseCookie.h"
#include "Scene/IceCreamChooseCream.h"
#include "Scene/IceCreamCreate.h"
#include "Scene/IceCreamCut.h"
#include "Scene/IceCreamDecoration.h"
#include "Scene/IcePopChooseCup.h"
#include "Scene/IcePopChooseFlavor.h"
#include "Scene/IcePopDecoration.h"
#include "Scene/IcePopFroozen.h"
#include "Scene/IcePopMakeJuice.h"
#include "Scene/IcePopMixJuice.h"
#include "Scene/SlushyChooseCup.h"
#include "Scene/SlushyChooseCupCover.h"
#include "Scene/SlushyCreate.h"
#include "Scene/SlushyDecoration.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/events/PlatformInput.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/PictureFinder.h"
#include "game/AdLoadingLookup.h"
#include "game/DialogLookup.h"
#include "game/GameSceneFixture.h"
#include "game/NodeLookup.h"
#include "game/Model/ComponentFixture.h"
#include "support/AudioCalls.h"
#include "support/FrameClock.h"
#include "support/TouchInput.h"

namespace {

using engine::ImageButton;
using engine::Node;
using engine::Vec2;
using Start = StepFrame::ButtonStart;
using ShowWhen = StepFrame::ShowWhen;

// The seven corner slots of a step scene T, in slot order, in view.
template <typename T>
class SlotsProbe : public T {
public:
    // The explicit this-> is required because T is a template parameter, and plain names are not
    // looked up in such a base. The order is a contract with kNextSlot, kResetSlot, kBackSlot and
    // kSlotPositions, which index this array: position 2 must remain _topRightButton.
    std::array<ImageButton*, 7> slots() const {
        return {this->_topLeftButton,    this->_topLeftButton2,    this->_topRightButton, this->_topRightButton2,
                this->_bottomLeftButton, this->_bottomLeftButton2, this->_bottomRightButton};
    }
};

// A step made for the frame's own tests: a next button that counts its presses, and a mark of
// the step's progress that a visit to the eating screen must not lose.
class TestStep : public BaseScene {
public:
    // The base set-up runs first, and its failure is passed on before a button is touched. The
    // positions are refreshed last because they depend on the size of the pictures loaded just
    // before. Next starts in view and reset at scale 0, which gives the tests one button of each
    // kind.
    bool init() override {
        if (!BaseScene::init()) return false;
        StepFrame::setupCornerButton(_topRightButton, "btn_next.png", Start::Shown, [this] { ++nextPresses; });
        StepFrame::setupCornerButton(_topRightButton2, "btn_reset.png", Start::ScaledOut, [] {});
        refreshButtonsPosition();
        return true;
    }
    ImageButton* next() const { return _topRightButton; }
    ImageButton* reset() const { return _topRightButton2; }

    int nextPresses = 0;
    int progress = 0;
};

class StepFrameTest : public testsupport::GameSceneFixture {
protected:
    // The test step, running after one frame.
    TestStep* runTestStep() {
        engine::Scene* scene = BaseScene::createScene<TestStep>(false);
        runScene(scene);
        // The layer is the scene's first child, which front() relies on. The cast needs no check,
        // as the type was fixed when the scene was created above.
        return static_cast<TestStep*>(scene->getChildren().front());
    }
    // A fresh start, for tables that open a scene per row.
    void restart() {
        // The same order that gtest keeps between two tests. A step, button or dialog fetched
        // before this call belongs to the scene that is torn down, so each row has to fetch its
        // nodes again.
        TearDown();
        SetUp();
    }
    static bool shows(const ImageButton* button, const std::string& picture) {
        return engine::PictureFinder::shows(button->getShownImage(), picture);
    }
};

// --- Every step scene as its set-up leaves it -------------------------------------------------

// How one corner slot of a step looks after its set-up; no picture: the slot is not used.
struct SlotLook {
    // Null is the default, so an empty {} in the table means an unused slot, and its start value
    // is then not read.
    const char* picture = nullptr;
    Start start = Start::Shown;
};

// One step scene of the treat flows. A new step adds its row here.
struct StepRow {
    const char* scene;
    std::function<Node*()> makeLayer;  // the step's layer in a new scene, set up
    SlotLook next;                     // _topRightButton
    SlotLook reset;                    // _topRightButton2
    SlotLook back;                     // _topLeftButton
    bool defaultBackground;            // the animated outdoor backdrop at z 1
    bool startsMusic;                  // the first step of its flow starts "music_game.mp3"
    // Takes a plain Node because the rows of the table hold scenes of different types. Pass it
    // only the layer that the same row's makeLayer returned, since it casts back without a check.
    std::function<std::array<ImageButton*, 7>(Node*)> slotsOf;
};

template <typename T>
StepRow stepRow(const char* scene, SlotLook next, SlotLook reset, SlotLook back, bool defaultBackground,
                bool startsMusic) {
    // Both lambdas name the same SlotsProbe<T>, and this is what makes the static_cast in the
    // second one valid. The values follow the field order of StepRow. When a scene cannot be
    // created the first lambda returns null, so the test fails under the row's name instead of
    // following a null pointer.
    return {scene,
            []() -> Node* {
                engine::Scene* scene = BaseScene::createScene<SlotsProbe<T>>(false);
                return scene ? scene->getChildren().front() : nullptr;
            },
            next,
            reset,
            back,
            defaultBackground,
            startsMusic,
            [](Node* layer) { return static_cast<SlotsProbe<T>*>(layer)->slots(); }};
}

// The looks are given in the order next, reset, back, followed by the backdrop and music flags.
// The three decoration scenes are the ones with a back button, which starts invisible, and the
// ones whose next button is in view from the start. Three rows start the music, one for each flow.
const StepRow kSteps[] = {
    stepRow<IcePopChooseCup>("IcePopChooseCup", {"btn_next.png", Start::ScaledOut}, {}, {}, true, true),
    stepRow<IceCreamChooseCookie>("IceCreamChooseCookie", {"btn_next.png", Start::ScaledOut},
                                  {"btn_reset.png", Start::ScaledOut}, {}, true, true),
    stepRow<IcePopChooseFlavor>("IcePopChooseFlavor", {"btn_next.png", Start::ScaledOut},
                                {"btn_reset.png", Start::ScaledOut}, {}, true, false),
    stepRow<IcePopMakeJuice>("IcePopMakeJuice", {"btn_next.png", Start::Invisible}, {}, {}, true, false),
    stepRow<IceCreamChooseCream>("IceCreamChooseCream", {"btn_next.png", Start::ScaledOut}, {}, {}, false, false),
    stepRow<IceCreamCut>("IceCreamCut", {"btn_next.png", Start::Invisible}, {}, {}, false, false),
    stepRow<IceCreamCreate>("IceCreamCreate", {"btn_next.png", Start::ScaledOut}, {}, {}, false, false),
    stepRow<IceCreamDecoration>("IceCreamDecoration", {"btn_next.png", Start::Shown},
                                {"btn_reset.png", Start::ScaledOut}, {"btn_back.png", Start::Invisible}, false, false),
    stepRow<IcePopMixJuice>("IcePopMixJuice", {"btn_next.png", Start::Invisible}, {}, {}, true, false),
    stepRow<IcePopFroozen>("IcePopFroozen", {"btn_next.png", Start::Invisible}, {}, {}, true, false),
    stepRow<IcePopDecoration>("IcePopDecoration", {"btn_next.png", Start::Shown}, {"btn_reset.png", Start::ScaledOut},
                              {"btn_back.png", Start::Invisible}, true, false),
    stepRow<SlushyChooseCup>("SlushyChooseCup", {"btn_next.png", Start::ScaledOut}, {}, {}, false, true),
    stepRow<SlushyChooseCupCover>("SlushyChooseCupCover", {"btn_next.png", Start::ScaledOut}, {}, {}, false, false),
    stepRow<SlushyCreate>("SlushyCreate", {"btn_next.png", Start::ScaledOut}, {"btn_reset.png", Start::ScaledOut}, {},
                          false, false),
    stepRow<SlushyDecoration>("SlushyDecoration", {"btn_next.png", Start::Shown}, {"btn_reset.png", Start::ScaledOut},
                              {"btn_back.png", Start::Invisible}, false, false),
};

// Where the corner slots stand on a 640 x 960 screen with their 100 x 100 pictures.
constexpr int kNextSlot = 2;
constexpr int kResetSlot = 3;
constexpr int kBackSlot = 0;
// Half a picture is 50 points, so next at (570, 890) ends at 620 and 940, which leaves 20 points
// to the right and upper edges. Reset stands 120 lower, again with a gap of 20. The entry for slot
// 1 is a filler that keeps the indexes in step with slots(); no row uses that slot.
const Vec2 kSlotPositions[] = {{70, 890}, {0, 0}, {570, 890}, {570, 770}};

TEST_F(StepFrameTest, EveryStepSetsUpItsCornerButtonsBackdropAndMusicAsItsFlowSays) {
    for (const StepRow& row : kSteps) {
        SCOPED_TRACE(row.scene);
        restart();
        // The scene is created but not run, so the checks see the state right after set-up, before
        // frames could move an animation on.
        Node* layer = row.makeLayer();
        ASSERT_NE(layer, nullptr);
        const std::array<ImageButton*, 7> slots = row.slotsOf(layer);

        const std::pair<int, SlotLook> used[] = {{kNextSlot, row.next}, {kResetSlot, row.reset}, {kBackSlot, row.back}};
        std::vector<int> usedSlots;
        for (const auto& [slot, look] : used) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            ImageButton* button = slots[slot];
            // A slot without a picture is not recorded as used and so falls to the loop below,
            // where it must be invisible. For IcePopChooseCup only slot 2 is recorded, and the
            // other six have to be hidden.
            if (!look.picture) continue;
            usedSlots.push_back(slot);
            EXPECT_TRUE(shows(button, look.picture));
            EXPECT_EQ(button->isVisible(), look.start != Start::Invisible);
            // The scale of an invisible button is left unchecked, because showInvisibleButton puts
            // it to 0 itself before the button grows.
            if (look.start != Start::Invisible) {
                EXPECT_EQ(button->getScale(), look.start == Start::Shown ? 1.0f : 0.0f);
            }
            EXPECT_EQ(button->getPosition(), kSlotPositions[slot]) << "placed after its picture was loaded";
        }
        for (int slot = 0; slot < 7; ++slot) {
            if (std::find(usedSlots.begin(), usedSlots.end(), slot) != usedSlots.end()) continue;
            EXPECT_FALSE(slots[slot]->isVisible()) << "slot " << slot << " is not used";
        }

        bool hasDefaultBackground = false;
        for (Node* child : layer->getChildren()) {
            auto* background = dynamic_cast<IcePopBgLayer*>(child);
            // Finding the layer type is not enough: SlushyDecoration has an IcePopBgLayer too, but
            // with its own picture under kCustomBgTag, and must count as having no default
            // backdrop.
            hasDefaultBackground |= background && background->getLocalZOrder() == 1 &&
                                    !background->getChildByTag(IcePopBgLayer::kCustomBgTag);
        }
        EXPECT_EQ(hasDefaultBackground, row.defaultBackground);
        EXPECT_EQ(testsupport::countAudioCalls("music music_game.mp3"), row.startsMusic ? 1 : 0);
    }
}

// --- Corner buttons ----------------------------------------------------------------------------

// Each check against a button still at 0, already at 1, or half-way through its own show: whether
// a new show starts, and that the button always ends at full size.
TEST_F(StepFrameTest, AScaledOutButtonShowsOnlyWhenItPassesItsScenesCheckAndAlwaysEndsAtFullSize) {
    enum class Before { AtZero, AtOne, HalfWay };
    const struct {
        ShowWhen when;
        Before before;
        bool startsShow;
    } cases[] = {
        {ShowWhen::ScaleBelowOne, Before::AtZero, true},    {ShowWhen::ScaleBelowOne, Before::AtOne, false},
        {ShowWhen::ScaleBelowOne, Before::HalfWay, true},   {ShowWhen::ScaleBelowTenth, Before::AtZero, true},
        {ShowWhen::ScaleBelowTenth, Before::AtOne, false},  {ShowWhen::ScaleBelowTenth, Before::HalfWay, false},
        {ShowWhen::ScaleIsZero, Before::AtZero, true},      {ShowWhen::ScaleIsZero, Before::AtOne, false},
        {ShowWhen::ScaleIsZero, Before::HalfWay, false},    {ShowWhen::Always, Before::AtZero, true},
        {ShowWhen::Always, Before::AtOne, true},            {ShowWhen::Always, Before::HalfWay, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE("check " + std::to_string(static_cast<int>(row.when)) + ", before " +
                     std::to_string(static_cast<int>(row.before)));
        restart();
        // The reset button is used because it starts at scale 0, so the AtZero rows need no
        // preparation.
        ImageButton* button = runTestStep()->reset();
        if (row.before == Before::AtOne) button->setScale(1.0f);
        if (row.before == Before::HalfWay) {
            StepFrame::showScaledOutButton(button, ShowWhen::Always);
            testsupport::advance(0.25);
            // These two bounds give the half-way rows their meaning. Only between 0.1 and 1 do the
            // checks differ: ScaleBelowOne starts a new show there, while ScaleBelowTenth and
            // ScaleIsZero do not.
            ASSERT_GT(button->getScale(), 0.1f);
            ASSERT_LT(button->getScale(), 1.0f);
        }
        const std::size_t actionsBefore = button->getNumberOfRunningActions();

        StepFrame::showScaledOutButton(button, row.when);
        // The difference is counted because a half-way button already has one action running. A
        // new show raises the count from 1 to 2, which also tells that the older one is not
        // stopped; a refused show leaves it at 1.
        EXPECT_EQ(button->getNumberOfRunningActions(), actionsBefore + (row.startsShow ? 1 : 0));
        testsupport::advance(0.25);
        EXPECT_LT(button->getScale(), 1.0f + 1e-6f) << "the exponential ease does not overshoot";
        // By now 0.55 s have passed since the call, enough for a new show to end. In the refused
        // half-way rows it is the earlier show that finishes and brings the button to full size.
        testsupport::advance(0.3);
        EXPECT_EQ(button->getScale(), 1.0f);
        EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(StepFrameTest, AnInvisibleButtonGrowsOutOfNothingAndAScaledOutOneShrinksBack) {
    TestStep* step = runTestStep();
    ImageButton* button = step->next();
    // TestStep's next button starts in view at full size, so it is hidden by hand to stand for one
    // that starts invisible.
    button->setVisible(false);
    StepFrame::showInvisibleButton(button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getScale(), 0.0f);
    testsupport::advance(0.25);
    // An ease in and out is steepest in the middle, where one frame changes the scale a good deal,
    // so anything from 0.3 to 0.7 is accepted.
    EXPECT_NEAR(button->getScale(), 0.5f, 0.2f) << "half-way, eased in and out";
    testsupport::advance(0.3);
    EXPECT_EQ(button->getScale(), 1.0f);

    StepFrame::hideScaledOutButton(button);
    testsupport::advance(0.25);
    EXPECT_NEAR(button->getScale(), 0.5f, 0.2f);
    testsupport::advance(0.3);
    EXPECT_EQ(button->getScale(), 0.0f);
    EXPECT_TRUE(button->isVisible()) << "scaled out, ready to show again";
}

TEST_F(StepFrameTest, ACornerButtonActsOnlyWhenATouchEndsOnIt) {
    TestStep* step = runTestStep();
    const Vec2 next = testsupport::centreOf(step->next());

    // The touch begins on the button at (570, 890) and ends at (270, 590), far outside its 100 x
    // 100 picture. The 5-point move further down stays on the button, so that release does count.
    testsupport::drag(next, next + Vec2(-300, -300));
    EXPECT_EQ(step->nextPresses, 0) << "released off the button";
    engine::PlatformInput::touchBegan(0, next);
    engine::PlatformInput::touchCancelled(0, next);
    EXPECT_EQ(step->nextPresses, 0) << "cancelled";
    engine::PlatformInput::touchBegan(0, next);
    engine::PlatformInput::touchMoved(0, next + Vec2(5, 0));
    EXPECT_EQ(step->nextPresses, 0) << "still held";
    engine::PlatformInput::touchEnded(0, next + Vec2(5, 0));
    EXPECT_EQ(step->nextPresses, 1);
}

// --- Moving on ---------------------------------------------------------------------------------

TEST_F(StepFrameTest, TheStepForwardPlaysItsSoundThenFadesToTheNextStep) {
    runTestStep();
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    engine::Scene* stepScene = manager->getRunningScene();

    StepFrame::goForward<IcePopChooseCup>();
    const std::vector<std::string> calls = testsupport::audioCalls();
    ASSERT_EQ(calls.size(), 2u);
    // rfind with start 0 is a prefix test: the log entry of an effect goes on after the file name,
    // and the rest does not matter here.
    EXPECT_EQ(calls[0].rfind("effect next page.mp3", 0), 0u) << "before the next step is made";
    EXPECT_EQ(calls[1], "music music_game.mp3") << "the next step's own set-up";
    // The new scene takes over with the next frame, so one step is needed before the comparison.
    // From here on the old scene's pointer is only compared and not followed, since the scene has
    // been replaced.
    testsupport::step();
    ASSERT_NE(manager->getRunningScene(), stepScene);
    EXPECT_NE(dynamic_cast<IcePopChooseCup*>(manager->getRunningScene()->getChildren().front()), nullptr);
    EXPECT_TRUE(manager->isTransitionRunning());
    // The fade still runs after 0.45 s and is over after 0.55 s, which pins it to about half a
    // second.
    testsupport::advance(0.45);
    EXPECT_TRUE(manager->isTransitionRunning());
    testsupport::advance(0.1);
    EXPECT_FALSE(manager->isTransitionRunning());
    EXPECT_EQ(manager->getSceneStack().size(), 1u) << "replaced, not pushed";
}

TEST_F(StepFrameTest, AStepWithoutItsNextSceneOnlyPlaysTheSoundAndStays) {
    runTestStep();
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    engine::Scene* stepScene = manager->getRunningScene();
    // The two ways to have no next scene: no maker at all, and a maker that returns null. Each
    // call still plays the sound, hence the count of 2, and neither replaces the running scene.
    StepFrame::goForward(nullptr);
    StepFrame::goForward([]() -> engine::Scene* { return nullptr; });
    EXPECT_EQ(testsupport::countAudioCalls("effect next page.mp3"), 2);
    testsupport::step();
    EXPECT_EQ(manager->getRunningScene(), stepScene);
    EXPECT_FALSE(manager->isTransitionRunning());
}

// --- The reset question ------------------------------------------------------------------------

TEST_F(StepFrameTest, YesToTheResetQuestionResetsOnceAfterTheBoardHasShrunkAndNoChangesNothing) {
    const struct {
        const char* answer;
        int resets;
    } answers[] = {{"btn_yes.png", 1}, {"btn_no.png", 0}};
    for (const auto& row : answers) {
        SCOPED_TRACE(row.answer);
        restart();
        TestStep* step = runTestStep();
        step->reset()->setScale(1.0f);
        int resets = 0;

        // The callback holds a reference to a counter that lives for one row. That is enough
        // because the dialog is checked to be gone before the row ends.
        EXPECT_TRUE(StepFrame::askReset(step, [&resets] { ++resets; }));
        EXPECT_EQ(testsupport::audioCalls().size(), 1u);
        EXPECT_EQ(testsupport::countAudioCalls("effect reset.mp3"), 1);
        DialogLayer* dialog = testsupport::dialogOn(step);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), 100);
        EXPECT_EQ(testsupport::messageLabelOf(dialog)->getString(), "Do you want to\n reset?");

        // The board gets 0.6 s to open before its answer is tapped. The checks after the tap place
        // the effect between 0.25 and 0.35 s later, once for yes and not at all for no.
        testsupport::advance(0.6);
        testsupport::tap(testsupport::centreOf(testsupport::answerButtonOf(dialog, row.answer)));
        EXPECT_EQ(resets, 0) << "the board shrinks first";
        testsupport::advance(0.25);
        EXPECT_EQ(resets, 0);
        testsupport::advance(0.1);
        EXPECT_EQ(resets, row.resets);
        EXPECT_EQ(testsupport::dialogsOn(step), 0);
        // One more second would bring out a callback that fires a second time.
        testsupport::advance(1.0);
        EXPECT_EQ(resets, row.resets) << "once";
        EXPECT_EQ(step->reset()->getScale(), 1.0f) << "the frame leaves the buttons to the step's own reset";
    }
}

TEST_F(StepFrameTest, TheResetQuestionCanBeAskedWithoutItsSound) {
    TestStep* step = runTestStep();
    EXPECT_TRUE(StepFrame::askReset(step, [] {}, false));
    // No file name is given, so this covers other effects as well: a different sound in place of
    // reset.mp3 would fail too.
    EXPECT_EQ(testsupport::countAudioCalls("effect"), 0);
    EXPECT_EQ(testsupport::dialogsOn(step), 1);
}

TEST_F(StepFrameTest, AResetQuestionWithNowhereToOpenSaysSo) {
    runTestStep();
    int resets = 0;
    EXPECT_FALSE(StepFrame::askReset(nullptr, [&resets] { ++resets; }));
    EXPECT_TRUE(log.contains("container must not be nil!"));
    // The wait rules out a callback that fires late, after the call has already returned false.
    testsupport::advance(1.0);
    EXPECT_EQ(resets, 0);
}

// --- A finished step ---------------------------------------------------------------------------

TEST_F(StepFrameTest, AFinishedStepPlaysItsSoundAndSparklesInTheMiddleOverEverything) {
    const struct {
        const char* sound;
        // A function object rather than a pointer to celebrateStepDone, since the first row relies
        // on the default sound and a function pointer carries no default arguments.
        std::function<void(Node*)> celebrate;
    } cases[] = {
        {"suffix.mp3", [](Node* scene) { StepFrame::celebrateStepDone(scene); }},
        {"yanhua.mp3", [](Node* scene) { StepFrame::celebrateStepDone(scene, "yanhua.mp3"); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.sound);
        restart();
        // Set after the restart and before the step is made, so that the step is laid out for this
        // screen. The width of 720 maps to 640, so the height becomes 1280 * 640 / 720, rounded to
        // 1138, and the middle lies at 569.
        useScreen({720, 1280});
        TestStep* step = runTestStep();
        const std::size_t childrenBefore = step->getChildrenCount();
        row.celebrate(step);
        EXPECT_EQ(testsupport::audioCalls().size(), 1u);
        EXPECT_EQ(testsupport::countAudioCalls(std::string("effect ") + row.sound), 1);
        ASSERT_EQ(step->getChildrenCount(), childrenBefore + 1);
        ASSERT_EQ(testsupport::particlesOn(step).size(), 1u);
        engine::ParticleSystem* sparkles = testsupport::particlesOn(step)[0];
        EXPECT_EQ(sparkles->getFileName(), "finish.plist");
        EXPECT_EQ(sparkles->getPosition(), Vec2(320, 569)) << "the middle of a 640 x 1138 screen";
        EXPECT_EQ(sparkles->getLocalZOrder(), 20);
        testsupport::advance(2.0);
        EXPECT_EQ(step->getChildrenCount(), childrenBefore) << "the burst removes itself";
    }
}

// --- The eating screen -------------------------------------------------------------------------

// Each treat served from a step: the eating screen fades in over the step with its treat, and its
// back button brings back the very same step as it was.
TEST_F(StepFrameTest, TheEndOfAFlowPushesTheEatingScreenForItsTreatAndBackReturnsToTheStep) {
    using FoodType = EatScene::FoodType;
    // Ice pop and ice cream share the component name "eat", so the trace adds the number of the
    // type, and the stick, looked up by its tag, tells the two treats apart.
    const struct {
        FoodType type;
        const char* component;
        bool stick;
    } treats[] = {{FoodType::IcePop, "eat", true}, {FoodType::IceCream, "eat", false}, {FoodType::Slushy, "drink", false}};
    for (const auto& row : treats) {
        SCOPED_TRACE(row.component + std::to_string(static_cast<int>(row.type)));
        restart();
        AppManager* app = AppManager::getInstance();
        // All three sprites are set in each row, so only the type passed to pushEatScene can
        // decide which treat appears.
        app->setIcePopEatSprite(testsupport::solidSprite(420, 520));
        app->setIceCreamEatSprite(testsupport::solidSprite(500, 500));
        app->setSlushyEatSprite(testsupport::solidSprite(320, 499));
        TestStep* step = runTestStep();
        engine::SceneManager* manager = engine::SceneManager::getInstance();
        engine::Scene* stepScene = manager->getRunningScene();
        // A newly made step would hold 0, so finding 7 after the return shows that the step was
        // kept and not built again.
        step->progress = 7;
        const std::size_t stepChildren = step->getChildrenCount();

        EatScene* eat = StepFrame::pushEatScene(row.type);
        ASSERT_NE(eat, nullptr);
        testsupport::step();
        // pushEatScene returns the layer, while the scene manager deals in scenes, hence the
        // comparison with the layer's parent.
        ASSERT_EQ(manager->getRunningScene(), eat->getParent());
        EXPECT_TRUE(manager->isTransitionRunning());
        EXPECT_EQ(manager->getSceneStack().size(), 2u) << "pushed over the step";
        Node* food = nullptr;
        for (Node* child : eat->getChildren())
            if (child->getComponent(row.component)) food = child;
        EXPECT_NE(food, nullptr) << "the treat of its type";
        EXPECT_EQ(eat->getChildByTag(123) != nullptr, row.stick);
        testsupport::advance(0.5);
        EXPECT_FALSE(manager->isTransitionRunning()) << "a fade of 0.5 s";

        testsupport::advance(2.0);  // the hint has gone
        // The screen's cross-promotion ad: without a Java side none comes, and the buttons listen.
        testsupport::refuseAd(ADS_TYPE_CROSSPROMO);
        // The eating screen's back button stands in the same slot as a step's, at (70, 890).
        // Unlike the way in, the way back has no fade: one frame later the step runs again with no
        // transition. The old step pointer is still valid because its scene stayed on the stack
        // underneath.
        testsupport::tap(kSlotPositions[kBackSlot]);
        testsupport::step();
        EXPECT_EQ(manager->getRunningScene(), stepScene);
        EXPECT_FALSE(manager->isTransitionRunning());
        EXPECT_EQ(step->progress, 7);
        EXPECT_EQ(step->getChildrenCount(), stepChildren);
        EXPECT_EQ(step->next()->getScale(), 1.0f);
    }
}

}  // namespace
